#pragma once

#include "ads/AdTypes.h"
#include "engine/scene/Component.h"

#include <map>

namespace Engine {
class Template;
}

namespace LmAds {

class AdSystemBanners;
class AdSystemBase;
class AdSystemInterstitials;
class AdSystemRewardVideos;
class AdsProviderBase;
class HouseAds;

/// The scene component that names the two covers of the ad systems. Either may be left out.
class AdsInterface final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AdsInterface>& fields);

    const Engine::Asset<Engine::Template>& GetRewardAdBlocker() const { return m_prefabRewardAdBlocker; }
    const Engine::Asset<Engine::Template>& GetInterstitialClearPrefab() const { return m_prefabInterstitialClear; }

private:
    Engine::Asset<Engine::Template> m_prefabRewardAdBlocker;
    Engine::Asset<Engine::Template> m_prefabInterstitialClear;
};

/// Owns the three ad systems and their providers. Each system's provider is chosen once, from the waterfall that the
/// settings hold at boot; a system without one runs on house ads alone.
class AdsManager final : public Engine::Component {
public:
    using VideoResult = LmAds::VideoResult;

    /// Each argument may be empty.
    void Initialise(const Engine::Ref<AdsInterface>& rvDel, const Engine::Ref<AdsInterface>& intDel,
                    const Engine::Ref<HouseAds>& xPromoManager);
    void CoreInitialisationCompleted();
    void DoOnApplicationPause(bool isPaused);

    bool CanShowIntersitial(const std::string& location) const;
    void TryToShowInterstitial(const std::string& location, Engine::Action onFinish);

    bool CanShowRewardAd(const std::string& location) const;
    void ShowRewardAdAd(const std::string& location, VideoCallback onFinish);

    void EnableBannerAds(bool enabled);

    // These take effect with the next banner that is loaded.
    void SetBannerSizeToRegular() { SetBannerSize(BannerSize::REGULAR); }
    void SetBannerSizeToRectangular() { SetBannerSize(BannerSize::RECTANGULAR); }
    void SetBannerSize(BannerSize size);
    void SetBannerPosition(BannerPosition pos);

    /// Off, as for a player who has paid to remove ads, stops interstitials and banners but not rewarded videos.
    void SetAdsEnabled(bool enabled);

private:
    using ProviderMap = std::map<std::string, Engine::Ref<AdsProviderBase>>;

    void OnStart() override { ConfigureAdsEnabled(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void InitialiseAdSystems(const Engine::Ref<AdsInterface>& rvDel, const Engine::Ref<AdsInterface>& intDel,
                             const Engine::Ref<HouseAds>& xPromoManager);
    Engine::Ref<AdsProviderBase> GetAdSystemProvider(ProviderMap& map, const AdSystemBase& system);
    Engine::Ref<AdsProviderBase> ClassifyProvider(ProviderMap& map, const std::string& name);
    void InitializeProvider(const std::shared_ptr<AdsProviderBase>& provider);

    void SetConsent(bool canTrack);
    void HandleProductsStateUpdated();
    void ConfigureAdsEnabled();

    std::vector<std::shared_ptr<AdsProviderBase>> m_providers;
    std::shared_ptr<AdSystemInterstitials> m_intsSystem;
    std::shared_ptr<AdSystemRewardVideos> m_rvsSystem;
    std::shared_ptr<AdSystemBanners> m_bannersSystem;
    std::vector<Engine::Ref<AdSystemBase>> m_adSystems;
};

} // namespace LmAds
