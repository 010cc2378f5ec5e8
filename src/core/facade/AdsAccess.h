#pragma once

#include "ads/AdsManager.h"
#include "core/facade/Vovaduva.h"

/// Interstitials, rewarded videos and banners. Once the ads manager is gone nothing can be shown and no callback runs.
class Vovaduva::AdsAccess : public Engine::Tracked {
public:
    explicit AdsAccess(Engine::Ref<LmAds::AdsManager> adsManager) : m_adsManager(std::move(adsManager)) {}

    bool HasAdsManager() const { return bool(m_adsManager); }

    /// Whether a full-screen ad is on screen.
    bool IsAdShowing() const;

    bool CanShowInterstitialAd(const std::string& location) const;
    void ShowInterstitialAd(const std::string& location, Engine::Action interstitalFinished);

    bool CanShowRewardAd(const std::string& location) const;
    void ShowRewardAd(const std::string& location, LmAds::VideoCallback rewardAdFinished);

    void SetBannerAdsEnabled(bool enabled);
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();

private:
    Engine::Ref<LmAds::AdsManager> m_adsManager;
};
