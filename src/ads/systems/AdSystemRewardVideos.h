#pragma once

#include "ads/systems/AdSystemBase.h"

namespace LmAds {

class AdsInterface;
class RewardAdBlocker;

/// Shows rewarded videos: a house ad if there is one, else the network's, else a house ad as no-fill. No switch,
/// cool-down or list of locations holds them back.
class AdSystemRewardVideos final : public AdSystemBase {
public:
    using AdPlacement = LmAds::AdPlacement;

    static constexpr std::string_view AD_UNIT_TYPE_REWARD = "reward";
    static constexpr int ERROR_CODE_NO_INTERNET = 520;

    explicit AdSystemRewardVideos(Engine::Ref<AdsInterface> del) : m_delegate(std::move(del)) {}

    void Initialise(Engine::Ref<AdsProviderBase> adsProvider, Engine::Ref<HouseAds> xPromoManager) override;

    bool CanShowRewardAd(const std::string& location) const;

    /// `onFinish` runs once, unless another request replaces it. Where the settings enable the blocker, failures other
    /// than a lost connection are retried until it gives up.
    void ShowRewardAd(const std::string& location, VideoCallback onFinish);

    // For the blocker.
    void RetryRewardVideo();
    void KillRewardAdBlocker() { Fail(VideoResult::Failed); }

private:
    std::vector<std::string>
    GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& adsPlacementProvider) const override;
    std::unique_ptr<LmAnalytics::AdSchema> GetNewAdSchema(bool isXPromoAd) const override;
    void SetAdUniqueIDToSchema(bool isXPromoAd, LmAnalytics::AdSchema& schema) const override;
    void DealProviderAd() override { m_adsProvider->DealRewards(); }

    bool IsNetworkAdAvailable(const std::string& location) const;
    bool IsHouseAdAvailable() const { return m_xPromoManager && m_xPromoManager->IsRewardAdAvailable(); }
    bool TryShowXPromoAd(bool noFill);
    bool TryShowProviderAd();

    void ShowRewardAdBlocker();
    void RemoveRewardAdBlocker();
    void CallRewardCallback(VideoResult result);
    void Fail(VideoResult result);

    void HandleLoaded();
    void HandleStarted(bool isXPromoAd);
    void HandleRewarded(bool isXPromoAd);
    void HandleSkipped(bool isXPromoAd);
    void HandleShowFailed(bool isXPromoAd, int code, const std::string& error);
    void HandleClicked(bool isXPromoAd) { SendMiravelAdEvent(AdInteraction::CLICKED, isXPromoAd); }

    Engine::Ref<AdsInterface> m_delegate;
    VideoCallback m_adCallback;
    Engine::Ref<RewardAdBlocker> m_rewardAdBlocker;
};

} // namespace LmAds
