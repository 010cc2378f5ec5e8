#pragma once

#include "ads/systems/AdSystemBase.h"
#include "ads/systems/AdsCheckCanShow.h"
#include "engine/scene/Routine.h"

namespace LmAds {

class AdsInterface;
class ClearInterstitialPopUp;

/// Shows interstitials: a house ad if there is one, else the network's, else a house ad as no-fill.
class AdSystemInterstitials final : public AdSystemBase {
public:
    static constexpr std::string_view AD_UNIT_TYPE_INTERSTITIAL = "interstitial";
    static constexpr float INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME = 0.5f;

    explicit AdSystemInterstitials(Engine::Ref<AdsInterface> del) : m_delegate(std::move(del)) {}

    void Initialise(Engine::Ref<AdsProviderBase> adsProvider, Engine::Ref<HouseAds> xPromoManager) override;
    void CoreInitialisationCompleted() override { LoadInterstitial(); }
    void LoadInterstitial();

    /// Whether the network's ad would show now. House ads are not considered.
    bool CanShowIntersitial(const std::string& location) const;

    /// `onFinish` runs once, unless another request replaces it: inside this call when the request is refused, and
    /// otherwise when the ad ends or fails, or the clear pop-up closes. That pop-up comes up unless an ad starts
    /// promptly, and closes when one does start, on a tap, or when the network fails to load.
    void TryToShowInterstitial(const std::string& location, Engine::Action onFinish);

private:
    std::vector<std::string>
    GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& adsPlacementProvider) const override;
    std::unique_ptr<LmAnalytics::AdSchema> GetNewAdSchema(bool isXPromoAd) const override;
    void SetAdUniqueIDToSchema(bool isXPromoAd, LmAnalytics::AdSchema& schema) const override;
    void DealProviderAd() override { m_adsProvider->DealInterstial(); }

    bool IsNetworkAdReady() const { return m_adsProvider && m_adsProvider->IsInterstitialReady(); }
    bool IsHouseAdAvailable() const { return m_xPromoManager && m_xPromoManager->IsInterstitialAdAvailable(); }
    bool IsAllowedAt(const std::string& location) const;
    void ShowBestAd();
    bool TryShowXPromoAd(bool noFill);
    bool TryShowProviderAd();

    bool HasClearPopUp() const;
    static Engine::Routine WaitForClearPopUp(Engine::Ref<AdSystemInterstitials> self);
    void ShowInterstitialClearPopUp();
    void ClearInterstitialClearPopUp();
    void CallInterstitialCallback();

    void HandleStarted(bool isXPromoAd);
    void HandleFinished(bool isXPromoAd);
    void HandleShowFailed(bool isXPromoAd, const std::string& error);
    void HandleClicked(bool isXPromoAd);

    Engine::Ref<AdsInterface> m_delegate;
    Engine::Action m_adCallback;
    AdsCheckCanShow m_adsCheckCanShow;
    Engine::RoutineHandle m_interstitialClearPopUpCoroutine;
    Engine::Ref<ClearInterstitialPopUp> m_clearInterstitialPopUp;
};

} // namespace LmAds
