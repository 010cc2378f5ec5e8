/*
 * Sets up the interstitial, reward video and banner systems, finds each a provider from its own
 * waterfall, and passes the game's requests on to them. Systems that settle on the same provider
 * name share one instance. Providers hear of consent, pauses, enabling and frame ticks, while the
 * systems hear of purchases and of ads being switched on or off. Initialise has to run before any
 * request, because the requests use the systems without checking that they exist.
 */
#include "ads/AdsManager.h"

#include "ads/providers/AdsProviderMediation.h"
#include "ads/systems/AdSystemBanners.h"
#include "ads/systems/AdSystemInterstitials.h"
#include "ads/systems/AdSystemRewardVideos.h"
#include "analytics/consent/GDPREvents.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/MarketAccess.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "store/market/MarketEvents.h"

namespace LmAds {
namespace {

const Engine::Registration<AdsInterface> ADS_INTERFACE("LmAds.Interface.AdsInterface");

/// Walks a waterfall.
class AdsProviderChecker {
public:
    /// The first name whose provider can be used; empty when there is none.
    static std::string GetAvailableProvider(const std::vector<std::string>& providers) {
        // The waterfall's order is the order of preference, and the search stops at the first
        // usable name.
        const auto first = std::ranges::find_if(providers, CheckProvider);
        return first == providers.end() ? std::string() : *first;
    }

private:
    // Mediation is the one provider known here; any other name is passed over. A new provider
    // needs a case both here and in ClassifyProvider.
    static bool CheckProvider(const std::string& provider) {
        return provider == AdsProviderMediation::PROVIDER_NAME && AdsProviderMediation::CanUseProvider();
    }
};

} // namespace

void AdsInterface::Describe(Engine::Fields<AdsInterface>& fields) {
    fields.Add("prefabRewardAdBlocker", &AdsInterface::m_prefabRewardAdBlocker)
        .Add("prefabInterstitialClear", &AdsInterface::m_prefabInterstitialClear);
}

void AdsManager::Initialise(const Engine::Ref<AdsInterface>& rvDel, const Engine::Ref<AdsInterface>& intDel,
                            const Engine::Ref<HouseAds>& xPromoManager) {
    // Comes before the subscriptions, so the handlers find the systems and providers in place when
    // an event arrives.
    InitialiseAdSystems(rvDel, intDel, xPromoManager);
    LmGDPR::GDPREvents::GDPRCanTrackEvent.Subscribe(this, &AdsManager::SetConsent);
    // All three market events lead to the same handler, which asks the market for its present
    // state and so needs nothing from the event itself.
    LmMarket::MarketEvents::ProductsFetched.Subscribe(this, &AdsManager::HandleProductsStateUpdated);
    LmMarket::MarketEvents::InventoryFetched.Subscribe(this, &AdsManager::HandleProductsStateUpdated);
    LmMarket::MarketEvents::ProductPurchased.Subscribe(this, &AdsManager::HandleProductsStateUpdated);
}

void AdsManager::InitialiseAdSystems(const Engine::Ref<AdsInterface>& rvDel, const Engine::Ref<AdsInterface>& intDel,
                                     const Engine::Ref<HouseAds>& xPromoManager) {
    m_intsSystem = std::make_shared<AdSystemInterstitials>(intDel);
    m_rvsSystem = std::make_shared<AdSystemRewardVideos>(rvDel);
    m_bannersSystem = std::make_shared<AdSystemBanners>();
    // The list is filled from bare pointers, while the three members hold the shared ownership.
    // Replacing a member means renewing its entry here too.
    m_adSystems = {m_intsSystem.get(), m_rvsSystem.get(), m_bannersSystem.get()};

    // Lives only for this set-up, to let the systems share providers; m_providers keeps them alive
    // afterwards.
    ProviderMap map;
    for (const auto& system : m_adSystems) {
        // The provider is null when nothing in the system's waterfall can be used, so each system
        // must accept that.
        system->Initialise(GetAdSystemProvider(map, *system), xPromoManager);
    }
}

Engine::Ref<AdsProviderBase> AdsManager::GetAdSystemProvider(ProviderMap& map, const AdSystemBase& system) {
    return ClassifyProvider(map, AdsProviderChecker::GetAvailableProvider(system.GetProvidersWaterfall()));
}

Engine::Ref<AdsProviderBase> AdsManager::ClassifyProvider(ProviderMap& map, const std::string& name) {
    // The empty name that stands for "none available" ends here as well.
    if (name != AdsProviderMediation::PROVIDER_NAME) {
        return nullptr;
    }
    // The first request adds an empty entry and fills it through this reference; later requests
    // for the same name find it filled and create nothing.
    Engine::Ref<AdsProviderBase>& shared = map[name];
    if (!shared) {
        const auto provider = std::make_shared<AdsProviderMediation>();
        shared = provider.get();
        // Must store the provider before this block ends, since the local pointer is its only
        // owner until then.
        InitializeProvider(provider);
    }
    return shared;
}

// The provider joins the list first because SetConsent reaches only what is in it. Init comes
// before the consent, so a provider is told the verdict after it has been given its owner object.
void AdsManager::InitializeProvider(const std::shared_ptr<AdsProviderBase>& provider) {
    m_providers.push_back(provider);
    provider->Init(&Object());

    // The first verdict went out before this manager listened, and no unit may be set up without one.
    SetConsent(Vovaduva::GDPR()->CanTrack());
}

void AdsManager::CoreInitialisationCompleted() {
    for (const auto& system : m_adSystems) {
        system->CoreInitialisationCompleted();
    }
}

// What the providers hear of

void AdsManager::DoOnApplicationPause(bool isPaused) {
    for (const auto& provider : m_providers) {
        provider->OnAppPause(isPaused);
    }
}

// Reaches only the providers already created; an enabling that comes before Initialise is passed
// to none.
void AdsManager::OnEnable() {
    for (const auto& provider : m_providers) {
        provider->OnManagerEnabled();
    }
}

void AdsManager::OnDisable() {
    for (const auto& provider : m_providers) {
        provider->OnManagerDisabled();
    }
}

void AdsManager::OnUpdate() {
    for (const auto& provider : m_providers) {
        // Unscaled time keeps the providers' timing independent of any slowing of the game's
        // clock.
        provider->Tick(Engine::Time::UnscaledDeltaTime());
    }
}

void AdsManager::SetConsent(bool canTrack) {
    for (const auto& provider : m_providers) {
        // The guard is around each call and not the whole loop, so a failure it catches in one
        // provider leaves the others still to be told.
        Engine::Guarded([&] { provider->SetConsent(canTrack); });
    }
}

// The purchase that removes ads

void AdsManager::SetAdsEnabled(bool enabled) {
    for (const auto& system : m_adSystems) {
        system->SetAdsEnabled(enabled);
    }
}

void AdsManager::ConfigureAdsEnabled() {
    // Works in both directions: ads are switched back on if the market no longer reports the
    // purchase.
    SetAdsEnabled(!Vovaduva::Market()->HasPurchasedNoAds());
}

void AdsManager::HandleProductsStateUpdated() {
    // Every system has the new setting before the first is told of the products, so none reacts
    // while another still holds the old one.
    ConfigureAdsEnabled();
    for (const auto& system : m_adSystems) {
        system->ProductsStateUpdated();
    }
}

// Requests

bool AdsManager::CanShowIntersitial(const std::string& location) const {
    return m_intsSystem->CanShowIntersitial(location);
}

// The callback is handed over to the system, which alone decides when it runs.
void AdsManager::TryToShowInterstitial(const std::string& location, Engine::Action onFinish) {
    m_intsSystem->TryToShowInterstitial(location, std::move(onFinish));
}

bool AdsManager::CanShowRewardAd(const std::string& location) const {
    return m_rvsSystem->CanShowRewardAd(location);
}

void AdsManager::ShowRewardAdAd(const std::string& location, VideoCallback onFinish) {
    m_rvsSystem->ShowRewardAd(location, std::move(onFinish));
}

// A separate switch from SetAdsEnabled: it goes to the banners alone and leaves the purchase's
// setting as it is.
void AdsManager::EnableBannerAds(bool enabled) {
    m_bannersSystem->EnableBannerAds(enabled);
}

void AdsManager::SetBannerSize(BannerSize size) {
    m_bannersSystem->SetBannerSize(size);
}

void AdsManager::SetBannerPosition(BannerPosition pos) {
    m_bannersSystem->SetBannerPosition(pos);
}

} // namespace LmAds
