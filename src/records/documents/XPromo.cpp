/*
 * Ties the house-ad records to the server's table keys and turns their text codes into
 * enumerators. Each AddMappings adds its class's keys to those of ServerObjectDocument, and the
 * inherited read and write calls work from that declaration. The lookup functions read the fields
 * as they stand and do not finish a parse that was put off, so a record parsed without
 * `populateNow` must be populated first. Until then a campaign's type, for example, is still empty
 * and gives DISABLED.
 */
#include "records/documents/XPromo.h"

#include "records/model/ServerObjectMappings.h"

#include <algorithm>
#include <array>

namespace {

/// The enumerator whose code this is; `codes` follows the enumeration's order.
template <class Enum>
Enum FromCode(std::string_view code, std::initializer_list<std::string_view> codes, Enum otherwise) {
    // The position in the list becomes the enumerator's value, so a code inserted in the middle
    // shifts those after it: "rv" is at index 1 in GetAdType's list and gives AdType::REWARD. The
    // match is exact and case-sensitive.
    const auto found = std::ranges::find(codes, code);
    return found == codes.end() ? otherwise : static_cast<Enum>(found - codes.begin());
}

} // namespace

void XPromoCampaign::AddMappings(ServerObjectMappings& keys) const {
    // Without this call the id and the time stamps would be neither read nor written.
    ServerObjectDocument::AddMappings(keys);
    keys.Add("xpromo_creative_id", &XPromoCampaign::creativeID).Named("creativeID");
    keys.Add("xpromo_campaign_id", &XPromoCampaign::campaignID).Named("campaignID");
    keys.Add("campaign_type", &XPromoCampaign::type).Named("type");
    keys.Add("click_url", &XPromoCampaign::clickUrl).Named("clickUrl");
    keys.Add("tenjin_campaign_name", &XPromoCampaign::tenjinCampaignName).Named("tenjinCampaignName");
    keys.Add("xpromo_campaign_impression_index", &XPromoCampaign::impressionIndex).Named("impressionIndex");
    keys.Add("probability", &XPromoCampaign::probability);
    keys.Add("min_ltv", &XPromoCampaign::minLtv).Named("minLtv");
    keys.Add("max_bid", &XPromoCampaign::bid).Named("bid");
}

void XPromoStruct::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("current_ltv", &XPromoStruct::currentLtv);
    keys.Add("max_impressions_per_session", &XPromoStruct::maxImpressionsPerSession);
    keys.Add("impression_cooldown_count", &XPromoStruct::cooldownCount);
    keys.Add("impression_cooldown_ms", &XPromoStruct::cooldownMs);
    keys.Add("ordered_campaigns", &XPromoStruct::orderedCampaigns);
    keys.Add("weighted_campaigns", &XPromoStruct::weightedCampaigns);
}

void XPromoCreative::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &XPromoCreative::name);
    keys.Add("ad_type", &XPromoCreative::adType).Named("adType");
    keys.Add("target_game_id", &XPromoCreative::targetGameID).Named("targetGameID");
    keys.Add("orientation", &XPromoCreative::orientation);
    keys.Add("stages", &XPromoCreative::stages);
}

void XPromoCreative::Timer::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("key", &Timer::key);
    keys.Add("value", &Timer::value);
}

void XPromoCreative::Stage::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("url", &Stage::url);
    keys.Add("asset_type", &Stage::assetType).Named("assetType");
    keys.Add("timers", &Stage::timers);
}

namespace XPromoCampaignExtensions {

CampaignType GetCampaignType(const XPromoCampaign& campaign) {
    // "ml" is at index 0 and gives ORDERED. The list stops short of DISABLED, so that value comes
    // from the fallback alone.
    return FromCode(campaign.type, {"ml", "testing", "boost"}, CampaignType::DISABLED);
}

Json::Table GetHashtable(XPromoCampaign& campaign) {
    // WriteTable finishes a put-off parse before it writes, which is why the campaign cannot be
    // const.
    return campaign.WriteTable(RecordForm::DUMP);
}

} // namespace XPromoCampaignExtensions

namespace XPromoCreativeExtensions {

AdType GetAdType(const XPromoCreative& creative) {
    return FromCode(creative.adType, {"int", "rv", "ban", "bigban"}, AdType::BANNER);
}

Orientation GetOrientation(const XPromoCreative& creative) {
    return creative.orientation == "landscape" ? Orientation::LANDSCAPE : Orientation::PORTRAIT;
}

AssetType GetAssetType(const XPromoCreative::Stage& stage) {
    return FromCode(stage.assetType, {"html5", "gif", "jpg", "mp4", "png"}, AssetType::HTML5);
}

int GetTimerValue(const XPromoCreative::Stage& stage, TimerType timerType) {
    constexpr std::array NAMES = {"close", "skip", "duration"};
    for (const auto& timer : stage.timers) {
        // NAMES follows the order of TimerType: SKIP is 1 and looks for "skip". The null check
        // comes first because a stage filled by hand may hold empty pointers.
        if (timer && timer->key == NAMES.at(static_cast<std::size_t>(timerType))) {
            return timer->value;
        }
    }
    // A timer that was read without a value gives 0, so a missing timer needs a different result.
    return -1;
}

Json::Table GetHashtable(XPromoCreative& creative) {
    return creative.WriteTable(RecordForm::DUMP);
}

} // namespace XPromoCreativeExtensions
