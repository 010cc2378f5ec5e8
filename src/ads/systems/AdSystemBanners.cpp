/*
 * Turns the two switches and the provider's banner events into load and destroy calls.
 * LoadBanner() is the meeting point: the game's switch, product updates, a finished wait and a
 * dismissed banner all lead there, and it then waits, removes or loads. m_bannerLoadingOrShowing
 * keeps a second load from being asked for while one is under way or a banner is up.
 */
#include "ads/systems/AdSystemBanners.h"

#include "analytics/named/Events.h"
#include "analytics/schema/AdSchemas.h"
#include "core/behaviours/CoroutineHelper.h"
#include "core/facade/AnalyticsAccess.h"
#include "records/settings/AdSettings.h"

namespace LmAds {

void AdSystemBanners::Initialise(Engine::Ref<AdsProviderBase> adsProvider, Engine::Ref<HouseAds> xPromoManager) {
    AdSystemBase::Initialise(std::move(adsProvider), std::move(xPromoManager));
    AdsProviderBase::OnBannerAdLoadedEvent.Subscribe(this, &AdSystemBanners::HandleLoaded);
    AdsProviderBase::OnBannerAdLoadFailedEvent.Subscribe(this, &AdSystemBanners::HandleLoadFailed);
    AdsProviderBase::OnBannerAdClickedEvent.Subscribe(this, &AdSystemBanners::HandleClicked);
    AdsProviderBase::OnBannerAdScreenPresentedEvent.Subscribe(this, &AdSystemBanners::HandleScreenPresented);
    AdsProviderBase::OnBannerAdScreenDismissedEvent.Subscribe(this, &AdSystemBanners::HandleScreenDismissed);
}

std::vector<std::string>
AdSystemBanners::GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& adsPlacementProvider) const {
    return adsPlacementProvider.banner;
}

std::unique_ptr<LmAnalytics::AdSchema> AdSystemBanners::GetNewAdSchema(bool isXPromoAd) const {
    return std::make_unique<LmAnalytics::AdBannerSchema>(GetMediatorName(isXPromoAd));
}

void AdSystemBanners::SetAdsEnabled(bool enabled) {
    AdSystemBase::SetAdsEnabled(enabled);
    if (!enabled) {
        DestroyBanner();
    }
}

void AdSystemBanners::EnableBannerAds(bool enabled) {
    // Only a change of the switch acts; repeating the same value does nothing.
    if (std::exchange(m_bannerAdsEnabled, enabled) != enabled) {
        LoadBanner();
    }
}

void AdSystemBanners::LoadBanner() {
    if (!m_adsProvider) {
        return;
    }
    if (m_firstTimeBannerInit) {
        CoroutineHelper::Run(WaitLoadBanner(this));
    } else if (!IsWanted()) {
        DestroyBanner();
    } else if (!std::exchange(m_bannerLoadingOrShowing, true)) {
        // The flag is set before this call, so a failure reported from inside it can still clear
        // the flag.
        m_adsProvider->LoadBanner();
    }
}

void AdSystemBanners::DestroyBanner() {
    if (m_adsProvider) {
        m_adsProvider->DestroyBanner();
    }
    m_bannerLoadingOrShowing = false;
}

void AdSystemBanners::SetBannerSize(BannerSize size) {
    if (m_adsProvider) {
        m_adsProvider->SetBannerSize(size);
    }
}

void AdSystemBanners::SetBannerPosition(BannerPosition pos) {
    if (m_adsProvider) {
        m_adsProvider->SetBannerPosition(pos);
    }
}

Engine::Routine AdSystemBanners::WaitLoadBanner(Engine::Ref<AdSystemBanners> self) {
    co_await Engine::Seconds(self->m_adReloadTime);
    // IsAdShowing() is static, so this loop may run on after the system is gone; self is checked
    // only afterwards.
    while (IsAdShowing()) {
        co_await Engine::NextFrame();
    }
    if (self) {
        // Cleared first, or LoadBanner() would start another wait instead of loading. If each load
        // fails, the waits are 5, 10 and then 20 seconds.
        self->m_firstTimeBannerInit = false;
        self->m_adReloadTime *= 2;
        self->LoadBanner();
    }
}

void AdSystemBanners::HandleLoaded() {
    m_adReloadTime = AD_RELOAD_WAIT_TIME;
    // The banner may have been switched off while it was loading, so one that arrives unwanted is
    // removed.
    if (!IsWanted() && m_adsProvider) {
        m_adsProvider->DestroyBanner();
    }
}

void AdSystemBanners::HandleLoadFailed(const std::string& /*error*/) {
    m_bannerLoadingOrShowing = false;
    CoroutineHelper::Run(WaitLoadBanner(this));
}

void AdSystemBanners::HandleClicked() {
    SendMiravelAdEvent(AdInteraction::CLICKED, NETWORK_AD);
    Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::AD_BANNER_CLICKED);
}

void AdSystemBanners::HandleScreenDismissed() {
    SendMiravelAdEvent(AdInteraction::CLOSED, NETWORK_AD);
    // Without this, LoadBanner() would take the dismissed banner for one still up and ask for
    // nothing.
    m_bannerLoadingOrShowing = false;
    LoadBanner();
}

} // namespace LmAds
