/*
 * Walks an ad through its campaigns in the order of impressionIndex, and saves a testing ad's
 * position and display times under the shared campaign id, so both outlast a restart. The
 * constructor reads back what CampaignDisplayed wrote, with the same keys, and GetProbability uses
 * the times to rest a campaign. Other ads save nothing and end with a null campaign.
 */
#include "ads/house/campaigns/XPromoAd.h"

#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "core/utils/TimeUtils.h"
#include "engine/base/Math.h"

#include <fmt/format.h>

namespace LmXPromo {

bool XPromoAd::BidComparer::operator()(const XPromoAd& a, const XPromoAd& b) const {
    // False when neither has a campaign, so the two rank as equal and a stable sort keeps their
    // order.
    return b.Campaign() && (!a.Campaign() || a.Campaign()->bid < b.Campaign()->bid);
}

XPromoAd::XPromoAd(std::shared_ptr<XPromoCreative> creative, Campaigns campaigns)
    : m_creative(std::move(creative)), m_campaigns(std::move(campaigns)), m_campaignID(m_campaigns.at(0)->campaignID),
      m_campaignIndexTimestamps(m_campaigns.size()) {
    // The position and the timestamp keys refer to this sorted order, not to the order of arrival.
    std::ranges::stable_sort(m_campaigns, {}, &XPromoCampaign::impressionIndex);
    if (!IsTesting()) {
        return;
    }
    const auto core = Vovaduva::Core();
    m_campaignIndex =
        static_cast<std::size_t>(std::max(0, core->GetInt(BucketXPromo::CAMPAIGN_INDEX, 0, m_campaignID)));
    for (std::size_t i = 0; i < m_campaigns.size(); ++i) {
        m_campaignIndexTimestamps[i] = core->GetLong(BucketXPromo::CAMPAIGN_INDEX_TIMESTAMP, 0, TimestampKey(i));
    }
}

bool XPromoAd::IsTesting() const {
    return GetCampaignType() == CampaignType::TESTING || GetCampaignType() == CampaignType::BOOST;
}

XPromoCampaign* XPromoAd::Campaign() const {
    return m_campaignIndex < m_campaigns.size() ? m_campaigns[m_campaignIndex].get() : nullptr;
}

float XPromoAd::GetProbability() const {
    if (!Campaign()) {
        return 0;
    }
    // With a reset time of 3600, a campaign shown at second 10000 gives 0 until second 13600. A
    // timestamp of 0, for one never shown, has long since rested.
    const std::int64_t rested =
        Engine::SaturatingSubtract(TimeUtils::GetEpochTimeSeconds(), m_campaignIndexTimestamps[m_campaignIndex]);
    return rested >= *s_campaignIndexResetTime ? Campaign()->probability : 0;
}

void XPromoAd::CampaignDisplayed() {
    if (!Campaign()) {
        return;
    }
    // A testing ad wraps: with three campaigns, position 2 goes back to 0. Any other ad runs past
    // the end, which makes Campaign() null.
    const std::size_t shown = m_campaignIndex++;
    if (IsTesting()) {
        m_campaignIndex %= m_campaigns.size();
        m_campaignIndexTimestamps[shown] = TimeUtils::GetEpochTimeSeconds();
        const auto core = Vovaduva::Core();
        core->SetLong(BucketXPromo::CAMPAIGN_INDEX_TIMESTAMP, m_campaignIndexTimestamps[shown], TimestampKey(shown));
        core->SetInt(BucketXPromo::CAMPAIGN_INDEX, static_cast<int>(m_campaignIndex), m_campaignID);
    }
}

Json::Table XPromoAd::GenerateHashTable() const {
    using XPromoCampaignExtensions::GetHashtable;

    Json::Table campaigns;
    Json::Table timestamps;
    for (std::size_t i = 0; i < m_campaigns.size(); ++i) {
        campaigns[fmt::format("index {}", m_campaigns[i]->impressionIndex)] = GetHashtable(*m_campaigns[i]);
        timestamps[fmt::format("timestamp {}", i)] = m_campaignIndexTimestamps[i];
    }
    return {{"campaign id", m_campaignID},
            {"campaigns", campaigns},
            {"index", static_cast<int>(m_campaignIndex)},
            {"index timestamps", timestamps},
            {"current campaign", Campaign() ? Json::Value(GetHashtable(*Campaign())) : Json::Value("none")},
            {"creative", XPromoCreativeExtensions::GetHashtable(*m_creative)}};
}

std::string XPromoAd::TimestampKey(std::size_t index) const {
    return fmt::format("{}_{}", m_campaignID, index);
}

} // namespace LmXPromo
