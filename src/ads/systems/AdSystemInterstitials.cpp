/*
 * Carries an interstitial request from the permission check to the caller's callback.
 * TryToShowInterstitial() stores the callback and ShowBestAd() picks the source; the static events
 * of the network and the house ads then report how the show went. Both sources share the same
 * handlers, told apart by isXPromoAd. CallInterstitialCallback() is the one place that runs the
 * callback, and it empties the slot first, so a request is answered at most once. A clear pop-up
 * may cover the wait, and its closing answers the request too.
 */
#include "ads/systems/AdSystemInterstitials.h"

#include "ads/AdEvents.h"
#include "ads/AdsManager.h"
#include "ads/systems/AdCovers.h"
#include "analytics/named/Events.h"
#include "analytics/schema/AdSchemas.h"
#include "core/behaviours/CoroutineHelper.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/save/Buckets.h"
#include "core/utils/FrameworkHooks.h"
#include "engine/base/Log.h"
#include "records/settings/AdSettings.h"

namespace LmAds {

namespace Events = LmAnalytics::Events;
namespace Params = LmAnalytics::Params;

void AdSystemInterstitials::Initialise(Engine::Ref<AdsProviderBase> adsProvider, Engine::Ref<HouseAds> xPromoManager) {
    AdSystemBase::Initialise(std::move(adsProvider), std::move(xPromoManager));

    using Network = AdsProviderBase;
    using Text = const std::string&;
    // A failed load answers a request that is still waiting behind the clear pop-up. With no
    // request pending, the callback is null and nothing runs.
    Network::OnInterstitialAdLoadFailedEvent.Subscribe(this, [this](Text) { CallInterstitialCallback(); });
    Network::OnInterstitialAdShowSucceededEvent.Subscribe(
        this, [this] { SendLocationEvent(Events::AD_INTERSTITIAL_DISPLAYED); });
    Network::OnInterstitialAdShowFailedEvent.Subscribe(this, [this](Text why) { HandleShowFailed(NETWORK_AD, why); });
    Network::OnInterstitialAdClickedEvent.Subscribe(this, [this] { HandleClicked(NETWORK_AD); });
    Network::OnInterstitialAdStartedEvent.Subscribe(this, [this] { HandleStarted(NETWORK_AD); });
    Network::OnInterstitialAdFinishedEvent.Subscribe(this, [this](Text) { HandleFinished(NETWORK_AD); });

    using House = LmXPromo::XPromoEvents;
    House::OnInterstitialAdStartedEvent.Subscribe(this, [this] { HandleStarted(HOUSE_AD); });
    House::OnInterstitialAdFinishedEvent.Subscribe(this, [this] { HandleFinished(HOUSE_AD); });
    House::OnInterstitialAdShowFailedEvent.Subscribe(this, [this](Text why) { HandleShowFailed(HOUSE_AD, why); });
    House::OnInterstitialAdClickedEvent.Subscribe(this, [this] { HandleClicked(HOUSE_AD); });
}

std::vector<std::string> AdSystemInterstitials::GetWaterfallFromAdsPlacementProvider(
    const AdPlacementProviderWaterfall& adsPlacementProvider) const {
    return adsPlacementProvider.interstitial;
}

std::unique_ptr<LmAnalytics::AdSchema> AdSystemInterstitials::GetNewAdSchema(bool isXPromoAd) const {
    return std::make_unique<LmAnalytics::AdInterstitialSchema>(GetMediatorName(isXPromoAd), m_currentAdLocation);
}

void AdSystemInterstitials::SetAdUniqueIDToSchema(bool isXPromoAd, LmAnalytics::AdSchema& schema) const {
    if (isXPromoAd && m_xPromoManager) {
        schema.SetAdUniqueID(m_xPromoManager->GetDisplayingInterstitialAdId());
    }
}

// Requests

void AdSystemInterstitials::LoadInterstitial() {
    if (m_adsProvider) {
        m_adsProvider->LoadInterstitial();
    }
}

bool AdSystemInterstitials::IsAllowedAt(const std::string& location) const {
    return m_adsEnabled && m_adsCheckCanShow.CanShowInterstitialAtLocation(location);
}

bool AdSystemInterstitials::CanShowIntersitial(const std::string& location) const {
    // The order matters: the cap query uses the provider without a check of its own, so readiness
    // is tested first.
    return IsAllowedAt(location) && IsNetworkAdReady() && !m_adsProvider->IsInterstitialPlacementCapped(location);
}

void AdSystemInterstitials::TryToShowInterstitial(const std::string& location, Engine::Action onFinish) {
    m_adCallback = std::move(onFinish);
    const bool capped = !location.empty() && m_adsProvider && m_adsProvider->IsInterstitialPlacementCapped(location);
    const bool ready = IsNetworkAdReady();
    if (!ready) {
        // Asked for before the permission check, so even a refused request gets an ad loading for
        // a later one.
        LoadInterstitial();
    }
    if (!IsAllowedAt(location)) {
        CallInterstitialCallback();
        return;
    }
    // Stored only once the request is allowed, so a refused one does not change the location that
    // a running ad's events report.
    m_currentAdLocation = location;
    if (!ready && capped) {
        SendLocationEvent(Events::AD_INTERSTITIAL_NOT_LOADED);
        if (!IsHouseAdAvailable()) {
            CallInterstitialCallback();
            return;
        }
    }
    ShowBestAd();
}

void AdSystemInterstitials::ShowBestAd() {
    AdEvents::SendAdStartedShowEvent();
    // The wait of an earlier request must not bring up a pop-up for this one. The new wait begins
    // before any show, so that HandleStarted() can stop it even if the ad starts from inside the
    // show call.
    m_interstitialClearPopUpCoroutine.Stop();
    if (m_adCallback && HasClearPopUp()) {
        m_interstitialClearPopUpCoroutine = CoroutineHelper::Run(WaitForClearPopUp(this));
    }
    if (TryShowXPromoAd(false) || TryShowProviderAd() || TryShowXPromoAd(true)) {
        return;
    }
    SendNoFillEvent(AD_UNIT_TYPE_INTERSTITIAL);
    AdEvents::SendAdFailedShowEvent();
    // With a clear pop-up the callback is kept: the wait started above still runs, and the
    // pop-up's closing or a failed load answers the request. Without one, nothing else is due to
    // answer it, so it is answered here.
    if (!HasClearPopUp()) {
        CallInterstitialCallback();
    }
}

bool AdSystemInterstitials::TryShowXPromoAd(bool noFill) {
    if (!IsHouseAdAvailable()) {
        return false;
    }
    HouseAds& house = *m_xPromoManager;
    if (noFill ? !house.IsInterstitialNoFillAllowed() : !house.CanDisplayInterstitialAd(m_adsProvider.Get())) {
        return false;
    }
    house.ShowInterstitialAd(noFill ? GenerateUniqueAdId("XPromoIntNoFill") : "", noFill, ReportShown(HOUSE_AD));
    return !IsSimulated(HOUSE_AD);
}

bool AdSystemInterstitials::TryShowProviderAd() {
    if (!IsNetworkAdReady()) {
        return false;
    }
    m_adsProvider->ShowInterstitial(m_currentAdLocation, ReportShown(NETWORK_AD));
    // True means that the show was asked for, not that it worked. A later failure arrives in
    // HandleShowFailed(), which ends the request without trying a house ad.
    return true;
}

// The clear pop-up

bool AdSystemInterstitials::HasClearPopUp() const {
    return m_delegate && m_delegate->GetInterstitialClearPrefab();
}

Engine::Routine AdSystemInterstitials::WaitForClearPopUp(Engine::Ref<AdSystemInterstitials> self) {
    co_await Engine::Seconds(INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME);
    // The system may have gone during the wait.
    if (self) {
        self->ShowInterstitialClearPopUp();
    }
}

void AdSystemInterstitials::ShowInterstitialClearPopUp() {
    m_clearInterstitialPopUp = PopUpBase::ShowPopup<ClearInterstitialPopUp>(
        m_delegate->GetInterstitialClearPrefab(), Engine::Bind(this, &AdSystemInterstitials::CallInterstitialCallback));

    // Replacing an earlier request's pop-up has answered this request too, so there is nothing left to cover.
    if (!m_adCallback) {
        ClearInterstitialClearPopUp();
    }
}

void AdSystemInterstitials::ClearInterstitialClearPopUp() {
    m_interstitialClearPopUpCoroutine.Stop();
    // The member is emptied before the pop-up is closed. Closing leads to
    // CallInterstitialCallback() and back into this method, which then finds null and stops there.
    if (std::exchange(m_clearInterstitialPopUp, nullptr)) {
        ClearInterstitialPopUp::ClosePopUp();
    }
}

void AdSystemInterstitials::CallInterstitialCallback() {
    // Taken first: closing the pop-up comes back here, and the callback may make a new request.
    const Engine::Action callback = std::exchange(m_adCallback, nullptr);
    ClearInterstitialClearPopUp();
    Engine::Guarded([&callback] { Engine::CallIfSet(callback); });
}

// Reports

void AdSystemInterstitials::HandleStarted(bool isXPromoAd) {
    if (!IsSimulated(isXPromoAd)) {
        OnAdStarted();
        // This also stops a wait still running, so the pop-up cannot come up over the started ad.
        ClearInterstitialClearPopUp();
    }
}

void AdSystemInterstitials::HandleFinished(bool isXPromoAd) {
    // Both reports read m_currentAdLocation, so they go out before the callback, which may make a
    // new request and change it.
    SendMiravelAdEvent(AdInteraction::CLOSED, isXPromoAd);
    SendLocationEvent(Events::AD_INTERSTITIAL_CLOSED);
    // A simulated ad ends here: the request went on to another source, and that one has to answer
    // it.
    if (IsSimulated(isXPromoAd)) {
        return;
    }
    if (!isXPromoAd) {
        AdsTracker::AdWatchedEvent();
    }
    Lumora::IncrementAndSetInt(BucketUseStats::INTERSTITIALS_WATCHED);

    // A request made from the callback has a location of its own.
    const std::string location = m_currentAdLocation;
    // The callback runs before OnAdFinished(), so it still sees IsAdShowing() as true.
    CallInterstitialCallback();
    OnAdFinished();
    AdEvents::SendInterstitialAdShownEvent(location);
    AdEvents::SendAdShownEvent(location);
}

void AdSystemInterstitials::HandleShowFailed(bool isXPromoAd, const std::string& error) {
    // ShowBestAd() did not count the simulated ad as an answer, so its failure must not end the
    // request either.
    if (IsSimulated(isXPromoAd)) {
        return;
    }
    if (!isXPromoAd) {
        // Sent before the callback, while the location is still that of the failed show.
        Vovaduva::Analytics()->SendEvent(Events::AD_INTERSTITIAL_SHOW_FAILED,
                                         {{Params::LOCATION, m_currentAdLocation}, {"ads_provider_error", error}});
    }
    CallInterstitialCallback();
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemInterstitials::HandleClicked(bool isXPromoAd) {
    // Clicks on simulated house ads are reported as well; the named event below is for the
    // network's ads only.
    SendMiravelAdEvent(AdInteraction::CLICKED, isXPromoAd);
    if (!isXPromoAd) {
        SendLocationEvent(Events::AD_INTERSTITIAL_CLICKED);
    }
}

} // namespace LmAds
