#pragma once

#include "ads/HouseAds.h"
#include "ads/providers/AdsProviderBase.h"
#include "engine/base/RunStatic.h"

#include <vector>

class AdPlacementProviderWaterfall;

namespace LmAnalytics {
class AdSchema;
}

namespace LmAds {

/// Base of the system for one kind of ad. It stands on at most one provider and on the house ads, and may lack either.
/// Wherever a system says `isXPromoAd`, true means a house ad and false the provider's.
class AdSystemBase : public Engine::Tracked {
public:
    /// The mediator that house ads are reported under.
    static constexpr std::string_view LUMORA_XPROMO_ANALYTICS_NAME = "Lumora";

    /// True from the start of a full-screen ad until it has finished or failed.
    static bool IsAdShowing() { return *s_isAdShowing; }

    virtual void Initialise(Engine::Ref<AdsProviderBase> adsProvider, Engine::Ref<HouseAds> xPromoManager);
    virtual void CoreInitialisationCompleted() {}
    virtual void ProductsStateUpdated() {}
    virtual void SetAdsEnabled(bool enabled) { m_adsEnabled = enabled; }

    /// The names of the providers that the current settings offer this system, best first.
    std::vector<std::string> GetProvidersWaterfall() const;

protected:
    enum class AdInteraction { SHOWN, CLICKED, REWARDED, SKIPPED, CLOSED, FAILED };

    static constexpr bool HOUSE_AD = true;
    static constexpr bool NETWORK_AD = false;

    virtual std::vector<std::string>
    GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& adsPlacementProvider) const = 0;
    virtual void DealProviderAd() = 0;
    virtual std::unique_ptr<LmAnalytics::AdSchema> GetNewAdSchema(bool isXPromoAd) const = 0;
    virtual void SetAdUniqueIDToSchema(bool /*isXPromoAd*/, LmAnalytics::AdSchema& /*schema*/) const {}

    static void OnAdStarted() { *s_isAdShowing = true; }
    static void OnAdFinished() { *s_isAdShowing = false; }

    /// Names one showing of a house ad that stands in for the network's.
    static std::string GenerateUniqueAdId(std::string_view adId);

    /// A simulated house ad is reported to the analytics, but neither answers a request nor counts as shown.
    bool IsSimulated(bool isXPromoAd) const {
        return isXPromoAd && m_xPromoManager && m_xPromoManager->SimulationMode();
    }

    std::string GetMediatorName(bool isXPromoAd) const;
    void SendMiravelAdEvent(AdInteraction interaction, bool isXPromoAd) const;

    /// The callback to give with a show: it reports the ad as shown.
    Engine::Action ReportShown(bool isXPromoAd) const;

    /// A named event whose one parameter is the current location.
    void SendLocationEvent(std::string_view eventName) const;
    static void SendNoFillEvent(std::string_view adUnitType);

    bool m_adsEnabled = true;
    std::string m_currentAdLocation;
    Engine::Ref<AdsProviderBase> m_adsProvider;
    Engine::Ref<HouseAds> m_xPromoManager;

private:
    static void SetInteraction(AdInteraction interaction, LmAnalytics::AdSchema& schema);

    static inline Engine::RunStatic<bool> s_isAdShowing;
};

} // namespace LmAds
