#pragma once

#include "ads/HouseAds.h"
#include "ads/house/campaigns/CampaignChoice.h"
#include "core/web/WebResourcesManager.h"
#include "server/requests/PromotionServers.h"

#include <array>

class Server;

namespace LmXPromo {

class DisplayDriverManager;

/// Serves the full-screen ads for our other games. For each ad type it chooses one from the server's plan, has its
/// files cached and its display prepared, and chooses again once that one has been shown or has failed.
class XPromoManager final : public LmAds::HouseAds,
                            public WebResourcesManager::IDelegate,
                            private XPromoServer::IDelegate {
public:
    /// Asks for the plan now, or as soon as there is a player.
    explicit XPromoManager(const Server& server);

    bool IsInterstitialAdAvailable() const override { return IsAdReady(AdType::INTERSTITIAL); }
    bool IsRewardAdAvailable() const override { return IsAdReady(AdType::REWARD); }
    bool IsInterstitialNoFillAllowed() const override { return IsNoFillAllowed(AdType::INTERSTITIAL); }
    bool IsRewardNoFillAllowed() const override { return IsNoFillAllowed(AdType::REWARD); }
    bool CanDisplayInterstitialAd(const LmAds::AdsProviderBase*) const override { return true; }
    bool CanDisplayRewardAd(const LmAds::AdsProviderBase*) const override { return true; }

    void ShowInterstitialAd(const std::string& adUniqueId, bool providerNoFill,
                            Engine::Action adShowCalledCallback) override;
    void ShowRewardAd(const std::string& adUniqueId, bool providerNoFill, Engine::Action adShowCalledCallback) override;

    std::string GetDisplayingInterstitialAdId() const override { return SlotOf(AdType::INTERSTITIAL).displayingAdID; }
    std::string GetDisplayingRewardAdId() const override { return SlotOf(AdType::REWARD).displayingAdID; }

    bool SimulationMode() const override;
    int GetImpressionsCount() const override;

    /// What the server expects this player to be worth.
    float GetCurrentLtv() const { return m_lifetimeLtv; }

    /// Whether the chosen ad is worth more than a provider's bid.
    bool CanDisplayAd(AdType type, float providerBid) const;

    // For debugging.
    void ForceAdSelection(const std::string& campaignID);
    Json::Table GenerateHashTable() const;

private:
    static constexpr std::array AD_TYPES = {AdType::INTERSTITIAL, AdType::REWARD, AdType::BANNER, AdType::BIG_BANNER};

    /// All that is kept for one ad type.
    struct Slot {
        CampaignChoice::Ads ads;
        std::shared_ptr<XPromoAd> selectedAd;
        std::shared_ptr<DisplayDriverManager> adDisplayer; ///< Of the chosen ad, from when it is prepared until shown.
        std::string displayingAdID;
    };

    Slot& SlotOf(AdType type) { return m_slots.at(static_cast<std::size_t>(type)); }
    const Slot& SlotOf(AdType type) const { return m_slots.at(static_cast<std::size_t>(type)); }

    void RequestXPromoFromServer();
    void GetXPromoFromServerSuccess(const ResponseObjectHandler& handler) override;
    void GetXPromoCacheFromServer(const ResponseObjectHandler&) override {}
    void GetXPromoFromServerFail() override {}
    void InitializeXPromoAds(const XPromoStruct* plan, const std::vector<std::shared_ptr<XPromoCreative>>& creatives);

    void UpdateAdSettings();
    void CheckDeviceRequirements();
    static bool IsNoFillAllowed(AdType type);

    void SelectNextAds();
    void SelectNextAd(AdType type);
    void CacheAd(const std::shared_ptr<XPromoAd>& ad);
    void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) override;
    void PrepareDisplay(const std::shared_ptr<XPromoAd>& ad);
    bool IsAdCached(AdType type) const;
    bool IsAdReady(AdType type) const;
    void AdLoadFailed(const std::shared_ptr<XPromoAd>& ad);
    void ClearPreviousAd(AdType type);

    void ShowFullScreenAd(AdType type, const std::string& adUniqueId, bool providerNoFill,
                          const Engine::Action& adShowCalledCallback);
    void SendImpressionEvent(const XPromoAd& ad, const std::string& adUniqueId, bool providerNoFill) const;
    void AdDisplayFinished();
    void AdDisplayFailed();
    void AdDisplayClicked();
    void AdDisplaySkipped();

    std::array<Slot, AD_TYPES.size()> m_slots;
    std::shared_ptr<XPromoAd> m_displayedAd;
    std::shared_ptr<DisplayDriverManager> m_displayOnScreen;
    bool m_isDeviceSupported = true;
    float m_lifetimeLtv = 0;
    XPromoServer m_server{*this};
};

} // namespace LmXPromo
