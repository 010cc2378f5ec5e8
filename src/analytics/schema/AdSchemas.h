/*
 * Declares the ad events, each as a type whose constructor fixes the event name and takes the
 * values it needs. Events of the mediation network share AdSchema, whose setters add details after
 * construction; impression reports share AdImpressionSchema and are filled from one Details
 * structure. The house ad, touch and no-fill events are complete once constructed. The offer
 * counter differs from them all: it is an open schema whose value is read back and raised while it
 * waits.
 */
#pragma once

#include "analytics/schema/BaseSchema.h"

// Events about ads.
namespace LmAnalytics {

/// Something happened to an ad of the mediation network.
class AdSchema : public ClosedSchema {
public:
    // These six setters write to the same key, so an event describes a single interaction. Call
    // one of them for each event.
    void SetInteractionShown() { SetDictValue(Key::AppAdType, "shown"); }
    void SetInteractionClicked() { SetDictValue(Key::AppAdType, "clicked"); }
    void SetInteractionClosed() { SetDictValue(Key::AppAdType, "closed"); }
    void SetInteractionSkipped() { SetDictValue(Key::AppAdType, "skipped"); }
    void SetInteractionFailed() { SetDictValue(Key::AppAdType, "failed"); }
    void SetInteractionRewarded() { SetDictValue(Key::AppAdType, "rewarded"); }

    void SetBidUSD(float bid) { SetDictValue(Key::AppAdBid, bid); }
    void SetAdProvider(std::string_view provider) { SetDictValue(Key::AppAdProvider, provider); }
    // Unlike the provider name above, an empty id is left out.
    void SetAdUniqueID(std::string_view id) { SetIfGiven(Key::AppAdUniqueID, id); }
    void SetSimulated(bool simulated) { SetDictValue(Key::AppAdSimulation, simulated); }
    void SetImpressionsCount(int count) { SetDictValue(Key::AppAdImpressionsCount, count); }

protected:
    // The constructors are protected so that an event name can come only from a derived type.
    AdSchema(std::string_view eventName, std::string_view mediator);
    AdSchema(std::string_view eventName, std::string_view mediator, std::string_view location);
};

// A banner has no location, so its events lack that key. Deriving as a struct makes the base
// public, which keeps the setters callable.
struct AdBannerSchema final : AdSchema {
    explicit AdBannerSchema(std::string_view adMediator) : AdSchema("ad_banner", adMediator) {}
};

struct AdInterstitialSchema final : AdSchema {
    AdInterstitialSchema(std::string_view mediator, std::string_view location)
        : AdSchema("ad_interstitial", mediator, location) {}
};

struct AdRewardSchema final : AdSchema {
    AdRewardSchema(std::string_view mediator, std::string_view location) : AdSchema("ad_reward", mediator, location) {}
};

/// There was no ad to show.
class AdNoFillSchema final : public ClosedSchema {
public:
    explicit AdNoFillSchema(std::string_view adUnitFormat);
};

/// Counts the offers of a rewarded video until the next pause or the quit, which sends it.
class RewardAdOfferedSchema final : public OpenSchema {
public:
    RewardAdOfferedSchema() : OpenSchema("ad_reward_offered") {}

    // The count is kept in the event's own values, not in a member, so raising it means reading it
    // here and storing the sum: after 2 offers, the next call is SetOfferedCount(3).
    int OfferedCount() const { return GetDictValue(Key::AppAdValue); }
    void SetOfferedCount(int count) { SetDictValue(Key::AppAdValue, count); }

    bool RequiresJoinKey() const override { return false; }
    // The key has no part that varies, so all objects of this type return the same one.
    std::string GetUniqueKeyForJoin() const override { return "LmAnalytics.Analytics.RewardAdOfferedSchema"; }
};

/// A house ad was shown.
class XPromoAdSchema final : public ClosedSchema {
public:
    /// Empty texts are left out.
    struct Details {
        std::string adType;
        std::string adUniqueId;
        std::string creativeId;
        std::string targetGameId;
        std::string campaignId;
        std::string campaignType;
        std::string attributionCampaignName;
        // The numbers and flags below have no absent state and are always sent, so fill in each
        // one that is known.
        int campaignImpressionIndex = 0;
        int impressionsCount = 0;
        float campaignProbability = 0;
        float campaignLtv = 0;
        float campaignBid = 0;
        float userLtv = 0;
        bool noFill = false;
        bool simulation = false;
    };

    explicit XPromoAdSchema(const Details& details);
};

/// Where the player touched one stage of a house ad.
class AdTouchesSchema final : public ClosedSchema {
public:
    // Three texts and then two integers stand side by side, so swapped arguments still compile.
    // Check their order at each call.
    AdTouchesSchema(std::string_view appAdId, std::string_view adUniqueId, std::string_view appAdData,
                    int appAdStageIndex, int appAdPartitionIndex);
};

/// What a mediation network reports of one impression.
class AdImpressionSchema : public ClosedSchema {
public:
    /// Empty texts and absent numbers are left out.
    struct Details {
        std::string version;
        std::string unitId;
        std::string unitName;
        std::string unitFormat;
        std::string impressionId;
        std::string currency;
        // Optional, so that a revenue of zero can be told from one that the network did not
        // report.
        std::optional<double> publisherRevenue;
        std::string groupId;
        std::string groupName;
        std::string groupType;
        std::optional<int> groupPriority;
        std::string country;
        std::string precision;
        std::string networkName;
        std::string networkPlacementId;
        std::string mediatorJson;
        std::string uniqueId;
        // Has 64 bits to match its key, AppAdLoadTime, which is a Long.
        std::optional<std::int64_t> loadTime;
    };

protected:
    AdImpressionSchema(std::string_view eventName, const Details& details);
};

// This type and the three after it carry the same fields and differ only in the event name, so a
// field added to Details reaches all four.
struct AdImpressionStandardSchema final : AdImpressionSchema {
    explicit AdImpressionStandardSchema(const Details& details) : AdImpressionSchema("ad_impression", details) {}
};

struct AdImpressionEarlySchema final : AdImpressionSchema {
    explicit AdImpressionEarlySchema(const Details& details) : AdImpressionSchema("ad_impression_early", details) {}
};

struct AdImpressionErrorSchema final : AdImpressionSchema {
    explicit AdImpressionErrorSchema(const Details& details) : AdImpressionSchema("ad_impression_error", details) {}
};

struct AdImpressionLoadedSchema final : AdImpressionSchema {
    explicit AdImpressionLoadedSchema(const Details& details) : AdImpressionSchema("ad_impression_loaded", details) {}
};

} // namespace LmAnalytics
