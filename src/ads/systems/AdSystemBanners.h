#pragma once

#include "ads/systems/AdSystemBase.h"
#include "engine/scene/Routine.h"

namespace LmAds {

/// Keeps the network's banner up while the game wants one and ads are enabled. The first load of a run and each retry
/// come after a wait, which doubles until a banner loads and does not end under a full-screen ad.
class AdSystemBanners final : public AdSystemBase {
public:
    using BannerPosition = LmAds::BannerPosition;
    using BannerSize = LmAds::BannerSize;

    static constexpr float AD_RELOAD_WAIT_TIME = 5;

    void Initialise(Engine::Ref<AdsProviderBase> adsProvider, Engine::Ref<HouseAds> xPromoManager) override;
    void ProductsStateUpdated() override { LoadBanner(); }

    /// Switching on loads nothing by itself.
    void SetAdsEnabled(bool enabled) override;

    /// The game's switch; off at first.
    void EnableBannerAds(bool enabled);

    /// Loads or removes the banner, as the two switches say.
    void LoadBanner();
    void DestroyBanner();

    // These take effect with the next load.
    void SetBannerSizeToRegular() { SetBannerSize(BannerSize::REGULAR); }
    void SetBannerSizeToRectangular() { SetBannerSize(BannerSize::RECTANGULAR); }
    void SetBannerSize(BannerSize size);
    void SetBannerPosition(BannerPosition pos);

private:
    std::vector<std::string>
    GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& adsPlacementProvider) const override;
    std::unique_ptr<LmAnalytics::AdSchema> GetNewAdSchema(bool isXPromoAd) const override;
    void DealProviderAd() override { m_adsProvider->DealBanners(); }

    bool IsWanted() const { return m_adsEnabled && m_bannerAdsEnabled; }
    static Engine::Routine WaitLoadBanner(Engine::Ref<AdSystemBanners> self);

    void HandleLoaded();
    void HandleLoadFailed(const std::string& error);
    void HandleClicked();
    void HandleScreenPresented() { SendMiravelAdEvent(AdInteraction::SHOWN, NETWORK_AD); }
    void HandleScreenDismissed();

    bool m_bannerAdsEnabled = false;
    bool m_bannerLoadingOrShowing = false;
    bool m_firstTimeBannerInit = true;
    float m_adReloadTime = AD_RELOAD_WAIT_TIME;
};

} // namespace LmAds
