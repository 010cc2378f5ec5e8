#pragma once

#include "engine/base/Event.h"

#include <string>

namespace LmAds {

class AdsProviderBase;

/// What the ad systems ask of the house-ad manager. It answers a show through LmXPromo::XPromoEvents, and may do so
/// inside the call.
class HouseAds : public Engine::Tracked {
public:
    virtual bool IsInterstitialAdAvailable() const = 0;
    virtual bool IsRewardAdAvailable() const = 0;

    // Whether a house ad may stand in when the network has nothing.
    virtual bool IsInterstitialNoFillAllowed() const = 0;
    virtual bool IsRewardNoFillAllowed() const = 0;

    // Whether a house ad goes before `provider`, which may be null.
    virtual bool CanDisplayInterstitialAd(const AdsProviderBase* provider) const = 0;
    virtual bool CanDisplayRewardAd(const AdsProviderBase* provider) const = 0;

    // The callback runs when the ad is really put on screen.
    virtual void ShowInterstitialAd(const std::string& adUniqueId, bool providerNoFill,
                                    Engine::Action adShowCalledCallback) = 0;
    virtual void ShowRewardAd(const std::string& adUniqueId, bool providerNoFill,
                              Engine::Action adShowCalledCallback) = 0;

    // Empty unless such an ad is showing.
    virtual std::string GetDisplayingInterstitialAdId() const = 0;
    virtual std::string GetDisplayingRewardAdId() const = 0;

    /// Ads are counted and reported, but not shown.
    virtual bool SimulationMode() const = 0;
    virtual int GetImpressionsCount() const = 0;
};

} // namespace LmAds

namespace LmXPromo {

/// What happens to house ads. A failure carries its message, after its code where it has one.
struct XPromoEvents {
    static inline Engine::Event<> OnInterstitialAdStartedEvent;
    static inline Engine::Event<> OnInterstitialAdFinishedEvent;
    static inline Engine::Event<> OnInterstitialAdClickedEvent;
    static inline Engine::Event<const std::string&> OnInterstitialAdShowFailedEvent;
    static inline Engine::Event<> OnRewardAdStartedEvent;
    static inline Engine::Event<> OnRewardAdRewardedEvent;
    static inline Engine::Event<int, const std::string&> OnRewardAdShowFailedEvent;
    static inline Engine::Event<> OnRewardAdSkippedEvent;
    static inline Engine::Event<> OnRewardAdClickedEvent;

    static void SendOnInterstitialAdStartedEvent() { OnInterstitialAdStartedEvent.Raise(); }
    static void SendOnInterstitialAdFinishedEvent() { OnInterstitialAdFinishedEvent.Raise(); }
    static void SendOnInterstitialAdClickedEvent() { OnInterstitialAdClickedEvent.Raise(); }
    static void SendOnInterstitialAdShowFailedEvent(const std::string& message) {
        OnInterstitialAdShowFailedEvent.Raise(message);
    }
    static void SendOnRewardAdStartedEvent() { OnRewardAdStartedEvent.Raise(); }
    static void SendOnRewardAdRewardedEvent() { OnRewardAdRewardedEvent.Raise(); }
    static void SendOnRewardAdShowFailedEvent(int code, const std::string& message) {
        OnRewardAdShowFailedEvent.Raise(code, message);
    }
    static void SendOnRewardAdSkippedEvent() { OnRewardAdSkippedEvent.Raise(); }
    static void SendOnRewardAdClickedEvent() { OnRewardAdClickedEvent.Raise(); }
};

} // namespace LmXPromo
