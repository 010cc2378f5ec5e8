#pragma once

#include "engine/base/RunStatic.h"
#include "records/documents/XPromo.h"

namespace LmXPromo {

using XPromoCampaignExtensions::CampaignType;
using XPromoCreativeExtensions::AdType;

/// One creative and the campaigns that it is shown under, one after another. A testing ad goes round them and keeps its
/// place across runs; any other goes through them once.
class XPromoAd {
public:
    using Campaigns = std::vector<std::shared_ptr<XPromoCampaign>>;

    /// Whether `a` bids less than `b`. An ad without a current campaign bids least.
    struct BidComparer {
        bool operator()(const XPromoAd& a, const XPromoAd& b) const;
    };

    /// Seconds for which a testing ad's campaign stays out of the draw once it has been shown.
    static inline Engine::RunStatic<int> s_campaignIndexResetTime;

    /// `campaigns` is not empty, and shares one campaign id.
    XPromoAd(std::shared_ptr<XPromoCreative> creative, Campaigns campaigns);

    XPromoCreative& Creative() const { return *m_creative; }
    AdType GetAdType() const { return XPromoCreativeExtensions::GetAdType(*m_creative); }
    CampaignType GetCampaignType() const { return XPromoCampaignExtensions::GetCampaignType(*m_campaigns.front()); }
    bool IsTesting() const;

    /// Null once they have all been shown.
    XPromoCampaign* Campaign() const;

    /// The current campaign's chance in the draw.
    float GetProbability() const;

    /// Counts the current campaign as shown, and moves on.
    void CampaignDisplayed();

    /// For debugging.
    Json::Table GenerateHashTable() const;

private:
    std::string TimestampKey(std::size_t index) const;

    std::shared_ptr<XPromoCreative> m_creative;
    Campaigns m_campaigns;
    std::string m_campaignID;
    std::size_t m_campaignIndex = 0;
    std::vector<std::int64_t> m_campaignIndexTimestamps; ///< When each was last shown, in epoch seconds.
};

} // namespace LmXPromo
