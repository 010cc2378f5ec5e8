#pragma once

#include "ads/providers/AdsProviderBase.h"
#include "engine/scene/Routine.h"
#include "engine/services/AdNetwork.h"

#include <optional>

namespace LmAds {

/// The provider over the platform's ad-mediation network. It keeps an interstitial loaded, and turns the separate close
/// and reward of a video into one outcome.
class AdsProviderMediation final : public AdsProviderBase {
public:
    /// What the waterfall and the analytics call it.
    static constexpr std::string_view PROVIDER_NAME = "IronSource";

    static constexpr float AD_RELOAD_WAIT_TIME = 5;

    /// How long after its close a video's reward still counts.
    static constexpr float REWARD_FAILED_WAIT = 2;

    static bool CanUseProvider() { return bool(Engine::Services::Find<Engine::AdNetwork>()); }

    void Init(const Engine::Ref<Engine::SceneObject>& parentObject) override;
    void OnAppPause(bool isPaused) override;
    void SetConsent(bool consented) override;
    std::string GetProviderName() const override { return std::string(PROVIDER_NAME); }

    void DealInterstial() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    bool IsInterstitialPlacementCapped(const std::string& location) const override;

    /// Without one ready it loads one instead, and the callback does not run.
    void ShowInterstitial(const std::string& location, const Engine::Action& adShowCalledCallback) override;

    void DealRewards() override;
    bool IsRewardedVideoAvailable(const std::string& location) const override;
    void ShowRewardedVideo(const std::string& location, const Engine::Action& adShowCalledCallback) override;

    void DealBanners() override;
    void LoadBanner() override;
    void DestroyBanner() override;
    void SetBannerPosition(BannerPosition pos) override;
    void SetBannerSize(BannerSize size) override;

private:
    using Network = Engine::AdNetwork;

    static Engine::Routine WaitLoadInterstitial(Engine::Ref<AdsProviderMediation> self);
    static Engine::Routine WaitRewardAdSkipped(Engine::Ref<AdsProviderMediation> self);

    void HandleInterstitialLoadFailed(const Network::Error& error);
    void HandleInterstitialShowFailed(const Network::Error& error);
    void HandleInterstitialClosed();

    void HandleVideoRewarded(const Network::Placement& placement);
    void HandleVideoClosed();
    void ReportReward();
    void ForgetVideo();

    Network::BannerSize m_bannerSize = Network::BannerSize::STANDARD;
    Network::BannerPosition m_bannerPosition = Network::BannerPosition::BOTTOM;
    Engine::RoutineHandle m_reloadWait;

    // The current video. It has a placement once it is rewarded.
    bool m_rewardAdClosed = false;
    std::optional<AdPlacement> m_rewardAdPlacement;
    Engine::RoutineHandle m_waitRewardAdSkippedCoroutine;
};

} // namespace LmAds
