#pragma once

#include "engine/base/Event.h"
#include "engine/runtime/Service.h"

#include <string>

namespace Engine {

class SceneObject;

/// The ad-mediation network. Every report arrives on the main thread, on a later frame than the call that led to it.
class AdNetwork : public Service {
public:
    enum class Unit { INTERSTITIAL, REWARDED_VIDEO, BANNER };
    enum class BannerSize { STANDARD, LARGE, RECTANGLE, SMART };
    enum class BannerPosition { TOP = 1, BOTTOM = 2 };

    struct Error {
        int code = 0;
        std::string description;
    };

    struct Placement {
        std::string placementName;
        std::string rewardName;
        int rewardAmount = 0;
    };

    virtual void SetUserId(const std::string& userId) = 0;

    /// Reports are delivered for as long as `host` lives.
    virtual void AttachListener(const Ref<SceneObject>& host) = 0;

    /// A unit serves nothing before this.
    virtual void Initialise(const std::string& applicationKey, Unit unit) = 0;
    virtual void SetConsent(bool consented) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInterstitialPlacementCapped(const std::string& placement) const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    /// The network loads videos by itself.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsRewardedVideoPlacementCapped(const std::string& placement) const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    /// The banner appears as soon as it has loaded. `placement` may be empty.
    virtual void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) = 0;
    virtual void DestroyBanner() = 0;

    Event<> InterstitialReady;
    Event<const Error&> InterstitialLoadFailed;
    Event<> InterstitialShowSucceeded;
    Event<const Error&> InterstitialShowFailed;
    Event<> InterstitialClicked;
    Event<> InterstitialOpened;
    Event<> InterstitialClosed;

    // A video's close and its reward come in either order.
    Event<> RewardedVideoOpened;
    Event<> RewardedVideoClosed;
    Event<const Placement&> RewardedVideoRewarded;
    Event<const Error&> RewardedVideoShowFailed;
    Event<const Placement&> RewardedVideoClicked;

    Event<> BannerLoaded;
    Event<const Error&> BannerLoadFailed;
    Event<> BannerClicked;
    Event<> BannerScreenPresented;
    Event<> BannerScreenDismissed;
    Event<> BannerLeftApplication;
};

} // namespace Engine
