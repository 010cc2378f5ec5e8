/*
 * Sets out what the ad systems can ask of a network and how the network answers. Requests go
 * through virtual methods on a provider, and results come back through static events, one set
 * shared by all providers. A provider overrides the methods for the kinds of ad it has and calls
 * the protected functions to raise the matching events. The events don't say which provider raised
 * them.
 */
#pragma once

#include "ads/AdTypes.h"
#include "engine/base/Event.h"

namespace Engine {
class SceneObject;
}

namespace LmAds {

/// An ad network as the ad systems see it. Its reports are static, so a system listens with or without a provider.
class AdsProviderBase : public Engine::Tracked {
public:
    // The empty bodies let a provider leave out what its network doesn't need; GetProviderName is
    // the one method it has to supply.
    virtual void Init(const Engine::Ref<Engine::SceneObject>& /*parentObject*/) {}
    virtual void OnManagerEnabled() {}
    virtual void OnManagerDisabled() {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void SetConsent(bool /*consented*/) {}

    /// Once a frame, with its unscaled length in seconds.
    virtual void Tick(float /*time*/) {}

    /// The mediator's name in the analytics.
    virtual std::string GetProviderName() const = 0;

    // Each sets up one kind of ad.
    virtual void DealInterstial() {}
    virtual void DealRewards() {}
    virtual void DealBanners() {}

    virtual void LoadInterstitial() {}
    // A provider that leaves this alone counts as ready, though its ShowInterstitial then does
    // nothing and raises no event. One with real interstitials needs to override both.
    virtual bool IsInterstitialReady() const { return true; }
    virtual bool IsInterstitialPlacementCapped(const std::string& /*location*/) const { return false; }
    // Also true by default, so a provider has to override it to report a missing or capped video.
    virtual bool IsRewardedVideoAvailable(const std::string& /*location*/) const { return true; }

    // The callback, which may be empty, runs just before the network is asked to show the ad.
    virtual void ShowInterstitial(const std::string& /*location*/, const Engine::Action& /*adShowCalledCallback*/) {}
    // The base version drops the callback without running it.
    virtual void ShowRewardedVideo(const std::string& /*location*/, const Engine::Action& /*adShowCalledCallback*/) {}

    virtual void LoadBanner() {}
    virtual void DestroyBanner() {}
    // Position and size are set apart from loading. AdsProviderMediation just stores them, so
    // there they have to be set before LoadBanner.
    virtual void SetBannerPosition(BannerPosition /*pos*/) {}
    virtual void SetBannerSize(BannerSize /*size*/) {}

    // Being static, a subscription isn't tied to one provider and has to be removed by the
    // listener's own means.
    static inline Engine::Event<> OnInterstitialAdReadyEvent;
    static inline Engine::Event<const std::string&> OnInterstitialAdLoadFailedEvent;
    static inline Engine::Event<> OnInterstitialAdShowSucceededEvent;
    // Carries a single text, so AdsProviderMediation joins the network's code and description into
    // it; the rewarded counterpart keeps the two apart.
    static inline Engine::Event<const std::string&> OnInterstitialAdShowFailedEvent;
    static inline Engine::Event<> OnInterstitialAdClickedEvent;
    static inline Engine::Event<> OnInterstitialAdStartedEvent;
    // Carries the ad unit, which can be empty: AdsProviderMediation has none to give.
    static inline Engine::Event<const std::string&> OnInterstitialAdFinishedEvent;

    static inline Engine::Event<> OnBannerAdLoadedEvent;
    static inline Engine::Event<const std::string&> OnBannerAdLoadFailedEvent;
    static inline Engine::Event<> OnBannerAdClickedEvent;
    static inline Engine::Event<> OnBannerAdScreenPresentedEvent;
    static inline Engine::Event<> OnBannerAdScreenDismissedEvent;
    static inline Engine::Event<> OnBannerAdLeftApplicationEvent;

    // A video that has started ends as either rewarded or skipped.
    static inline Engine::Event<> OnRewardedVideoAdLoadedEvent;
    static inline Engine::Event<> OnRewardedVideoAdStartedEvent;
    // The placement is passed by reference and may be a local of the provider, as in
    // AdsProviderMediation, so a listener that keeps it needs its own copy.
    static inline Engine::Event<const AdPlacement&> OnRewardedVideoAdRewardedEvent;
    static inline Engine::Event<int, const std::string&> OnRewardedVideoAdShowFailedEvent;
    static inline Engine::Event<const AdPlacement&> OnRewardedVideoAdClickedEvent;
    static inline Engine::Event<> OnRewardedVideoAdSkippedEvent;

protected:
    // These are static and take the same arguments as their events, so a provider can subscribe
    // them directly to a network's signals when nothing has to be converted. AdsProviderMediation
    // does so for the plain interstitial and banner signals.
    static void OnInterstitialAdReady() { OnInterstitialAdReadyEvent.Raise(); }
    static void OnInterstitialAdLoadFailed(const std::string& error) { OnInterstitialAdLoadFailedEvent.Raise(error); }
    static void OnInterstitialAdShowSucceeded() { OnInterstitialAdShowSucceededEvent.Raise(); }
    static void OnInterstitialAdShowFailed(const std::string& error) { OnInterstitialAdShowFailedEvent.Raise(error); }
    static void OnInterstitialAdClicked() { OnInterstitialAdClickedEvent.Raise(); }
    static void OnInterstitialAdStarted() { OnInterstitialAdStartedEvent.Raise(); }
    static void OnInterstitialAdFinished(const std::string& adUnit) { OnInterstitialAdFinishedEvent.Raise(adUnit); }

    static void OnBannerAdLoaded() { OnBannerAdLoadedEvent.Raise(); }
    static void OnBannerAdLoadFailed(const std::string& error) { OnBannerAdLoadFailedEvent.Raise(error); }
    static void OnBannerAdClicked() { OnBannerAdClickedEvent.Raise(); }
    static void OnBannerAdScreenPresented() { OnBannerAdScreenPresentedEvent.Raise(); }
    static void OnBannerAdScreenDismissed() { OnBannerAdScreenDismissedEvent.Raise(); }
    static void OnBannerAdLeftApplication() { OnBannerAdLeftApplicationEvent.Raise(); }

    static void OnRewardedVideoAdLoaded() { OnRewardedVideoAdLoadedEvent.Raise(); }
    static void OnRewardedVideoAdStarted() { OnRewardedVideoAdStartedEvent.Raise(); }
    static void OnRewardedVideoAdRewarded(const AdPlacement& where) { OnRewardedVideoAdRewardedEvent.Raise(where); }
    static void OnRewardedVideoAdShowFailed(int code, const std::string& error) {
        OnRewardedVideoAdShowFailedEvent.Raise(code, error);
    }
    static void OnRewardedVideoAdClicked(const AdPlacement& where) { OnRewardedVideoAdClickedEvent.Raise(where); }
    static void OnRewardedVideoAdSkipped() { OnRewardedVideoAdSkippedEvent.Raise(); }
};

} // namespace LmAds
