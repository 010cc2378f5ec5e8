/*
 * Fills in ad events at construction. Each constructor passes the event name to its base and then
 * stores its arguments under typed keys. SetIfGiven is used where a value may be missing,
 * SetDictValue where the key has to be there whatever the value is. Moving a field from one to the
 * other therefore changes which keys an event carries.
 */
#include "analytics/schema/AdSchemas.h"

namespace LmAnalytics {

AdSchema::AdSchema(std::string_view eventName, std::string_view mediator) : ClosedSchema(eventName) {
    SetDictValue(Key::AppAdContext, mediator);
}

// Delegates to the shorter constructor, so the mediator is already stored when the location is
// added. Both are written unconditionally.
AdSchema::AdSchema(std::string_view eventName, std::string_view mediator, std::string_view location)
    : AdSchema(eventName, mediator) {
    SetDictValue(Key::AppAdLocation, location);
}

AdNoFillSchema::AdNoFillSchema(std::string_view adUnitFormat) : ClosedSchema("no_fill") {
    SetIfGiven(Key::AppAdUnitFormat, adUnitFormat);
}

XPromoAdSchema::XPromoAdSchema(const Details& details) : ClosedSchema("xpromo_impression") {
    SetIfGiven(Key::AppAdType, details.adType);
    SetIfGiven(Key::AppAdUniqueID, details.adUniqueId);
    SetIfGiven(Key::AppCreativeID, details.creativeId);
    SetIfGiven(Key::AppCreativeTargetGameID, details.targetGameId);
    SetIfGiven(Key::AppCampaignID, details.campaignId);
    SetIfGiven(Key::AppCampaignType, details.campaignType);
    SetIfGiven(Key::AppCampaignTenjinCampaignName, details.attributionCampaignName);
    // From here on the numbers and flags are written even when they are 0 or false, so a field
    // that the caller left at its default looks the same as a measured zero.
    SetDictValue(Key::AppCampaignImpressionIndex, details.campaignImpressionIndex);
    SetDictValue(Key::AppAdImpressionsCount, details.impressionsCount);
    SetDictValue(Key::AppCampaignProbability, details.campaignProbability);
    SetDictValue(Key::AppCampaignLTV, details.campaignLtv);
    SetDictValue(Key::AppCampaignBid, details.campaignBid);
    SetDictValue(Key::AppUserLTV, details.userLtv);
    SetDictValue(Key::AppAdNoFill, details.noFill);
    SetDictValue(Key::AppAdSimulation, details.simulation);
}

AdTouchesSchema::AdTouchesSchema(std::string_view appAdId, std::string_view adUniqueId, std::string_view appAdData,
                                 int appAdStageIndex, int appAdPartitionIndex)
    : ClosedSchema("ad_touches") {
    SetIfGiven(Key::AppAdID, appAdId);
    SetIfGiven(Key::AppAdUniqueID, adUniqueId);
    SetIfGiven(Key::AppAdData, appAdData);
    // Index 0 is a valid position, so the indexes are stored without a test.
    SetDictValue(Key::AppAdStageIndex, appAdStageIndex);
    SetDictValue(Key::AppAdPartitionIndex, appAdPartitionIndex);
}

AdImpressionSchema::AdImpressionSchema(std::string_view eventName, const Details& details) : ClosedSchema(eventName) {
    SetIfGiven(Key::AppAdVersion, details.version);
    SetIfGiven(Key::AppAdUnitID, details.unitId);
    SetIfGiven(Key::AppAdUnitName, details.unitName);
    SetIfGiven(Key::AppAdUnitFormat, details.unitFormat);
    SetIfGiven(Key::AppAdImpressionID, details.impressionId);
    SetIfGiven(Key::AppAdCurrency, details.currency);
    // This one is optional: a revenue of 0.0 is present and gets written, while an absent one
    // leaves no key.
    SetIfGiven(Key::AppAdPublisherRevenue, details.publisherRevenue);
    SetIfGiven(Key::AppAdGroupID, details.groupId);
    SetIfGiven(Key::AppAdGroupName, details.groupName);
    SetIfGiven(Key::AppAdGroupType, details.groupType);
    SetIfGiven(Key::AppAdGroupPriority, details.groupPriority);
    SetIfGiven(Key::AppAdCountry, details.country);
    SetIfGiven(Key::AppAdPrecision, details.precision);
    SetIfGiven(Key::AppAdNetworkName, details.networkName);
    SetIfGiven(Key::AppAdNetworkPlacementID, details.networkPlacementId);
    // The field and its key have different names here; what is sent is the name in the key, with
    // the JSON as plain text.
    SetIfGiven(Key::AppAdMopubJson, details.mediatorJson);
    SetIfGiven(Key::AppAdUniqueID, details.uniqueId);
    SetIfGiven(Key::AppAdLoadTime, details.loadTime);
}

} // namespace LmAnalytics
