/*
 * Carries one rewarded-video request at a time from ShowRewardAd to its result. The request's
 * location and callback are kept in members, and the blocker may cover the wait. Initialise binds
 * the events of the network and of the house ads to one set of handlers, with a flag that tells
 * them which side is speaking. A handler that ends the request runs the callback and then
 * OnAdFinished. For a simulated ad the handlers at most send an analytics event, and leave the
 * request open for the ad that follows.
 */
#include "ads/systems/AdSystemRewardVideos.h"

#include "ads/AdEvents.h"
#include "ads/AdsManager.h"
#include "ads/systems/AdCovers.h"
#include "analytics/named/Events.h"
#include "analytics/schema/AdSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/utils/FrameworkHooks.h"
#include "engine/base/Log.h"
#include "records/settings/AdSettings.h"

namespace LmAds {
namespace {

namespace Events = LmAnalytics::Events;
namespace Params = LmAnalytics::Params;

// Called after a skipped video as well as a rewarded one, so a skip also counts as an ad shown. A
// failure does not come here.
void AnnounceShown(const std::string& location) {
    AdEvents::SendRewardAdShownEvent(location);
    AdEvents::SendAdShownEvent(location);
}

} // namespace

void AdSystemRewardVideos::Initialise(Engine::Ref<AdsProviderBase> adsProvider, Engine::Ref<HouseAds> xPromoManager) {
    // Both references are moved into the base, so code below must not use the parameters.
    AdSystemBase::Initialise(std::move(adsProvider), std::move(xPromoManager));

    using Network = AdsProviderBase;
    // Only the network has a loaded event here, which is why HandleLoaded takes no flag.
    Network::OnRewardedVideoAdLoadedEvent.Subscribe(this, &AdSystemRewardVideos::HandleLoaded);
    Network::OnRewardedVideoAdStartedEvent.Subscribe(this, [this] { HandleStarted(NETWORK_AD); });
    Network::OnRewardedVideoAdShowFailedEvent.Subscribe(
        this, [this](int code, const std::string& error) { HandleShowFailed(NETWORK_AD, code, error); });
    // The placement that the network passes is dropped. The handlers go by m_currentAdLocation,
    // the location of the request.
    Network::OnRewardedVideoAdClickedEvent.Subscribe(this, [this](const AdPlacement&) { HandleClicked(NETWORK_AD); });
    Network::OnRewardedVideoAdRewardedEvent.Subscribe(this, [this](const AdPlacement&) { HandleRewarded(NETWORK_AD); });
    Network::OnRewardedVideoAdSkippedEvent.Subscribe(this, [this] { HandleSkipped(NETWORK_AD); });

    using House = LmXPromo::XPromoEvents;
    House::OnRewardAdStartedEvent.Subscribe(this, [this] { HandleStarted(HOUSE_AD); });
    House::OnRewardAdShowFailedEvent.Subscribe(
        this, [this](int code, const std::string& error) { HandleShowFailed(HOUSE_AD, code, error); });
    House::OnRewardAdRewardedEvent.Subscribe(this, [this] { HandleRewarded(HOUSE_AD); });
    House::OnRewardAdSkippedEvent.Subscribe(this, [this] { HandleSkipped(HOUSE_AD); });
    House::OnRewardAdClickedEvent.Subscribe(this, [this] { HandleClicked(HOUSE_AD); });
}

std::vector<std::string> AdSystemRewardVideos::GetWaterfallFromAdsPlacementProvider(
    const AdPlacementProviderWaterfall& adsPlacementProvider) const {
    return adsPlacementProvider.reward;
}

std::unique_ptr<LmAnalytics::AdSchema> AdSystemRewardVideos::GetNewAdSchema(bool isXPromoAd) const {
    return std::make_unique<LmAnalytics::AdRewardSchema>(GetMediatorName(isXPromoAd), m_currentAdLocation);
}

void AdSystemRewardVideos::SetAdUniqueIDToSchema(bool isXPromoAd, LmAnalytics::AdSchema& schema) const {
    // Only a house ad gets its ID here; the schema of a network ad is left as it came.
    if (isXPromoAd && m_xPromoManager) {
        schema.SetAdUniqueID(m_xPromoManager->GetDisplayingRewardAdId());
    }
}

// Requests

bool AdSystemRewardVideos::IsNetworkAdAvailable(const std::string& location) const {
    return m_adsProvider && m_adsProvider->IsRewardedVideoAvailable(location);
}

bool AdSystemRewardVideos::CanShowRewardAd(const std::string& location) const {
    // True means that an ad is at hand. TryShowXPromoAd still puts its own conditions to a house
    // ad when the request is made.
    return IsNetworkAdAvailable(location) || IsHouseAdAvailable();
}

void AdSystemRewardVideos::ShowRewardAd(const std::string& location, VideoCallback onFinish) {
    // Location and callback are stored before any ad is asked for, because the handlers that
    // report on the ad read both.
    m_currentAdLocation = location;
    m_adCallback = std::move(onFinish);
    SendLocationEvent(Events::AD_REWARD_DISPLAYED);
    ShowRewardAdBlocker();
    AdEvents::SendAdStartedShowEvent();
    // The order is the priority, and the first source that accepts ends the search. If a house ad
    // is at hand but may not be displayed, and the network has no video, the third call offers the
    // house ad again under the no-fill rule.
    if (TryShowXPromoAd(false) || TryShowProviderAd() || TryShowXPromoAd(true)) {
        return;
    }
    SendNoFillEvent(AD_UNIT_TYPE_REWARD);
    // With a blocker up, the request stays open and the blocker decides when to give up. Without
    // one nothing would ever answer the caller, so the request fails here.
    if (!m_rewardAdBlocker) {
        Fail(VideoResult::Failed);
    }
}

bool AdSystemRewardVideos::TryShowXPromoAd(bool noFill) {
    if (!IsHouseAdAvailable()) {
        return false;
    }
    HouseAds& house = *m_xPromoManager;
    // The two passes ask different questions: the no-fill pass whether no-fill ads are allowed,
    // the first whether a house ad may be displayed given this provider.
    if (noFill ? !house.IsRewardNoFillAllowed() : !house.CanDisplayRewardAd(m_adsProvider.Get())) {
        return false;
    }
    house.ShowRewardAd(noFill ? GenerateUniqueAdId("XPromoRVNoFill") : "", noFill, ReportShown(HOUSE_AD));
    // A simulated house ad is run but counted as not shown, so ShowRewardAd goes on to the next
    // source.
    return !IsSimulated(HOUSE_AD);
}

bool AdSystemRewardVideos::TryShowProviderAd() {
    if (!IsNetworkAdAvailable(m_currentAdLocation)) {
        return false;
    }
    m_adsProvider->ShowRewardedVideo(m_currentAdLocation, ReportShown(NETWORK_AD));
    // True means only that the network was asked. If the video then fails, HandleShowFailed takes
    // over, and the no-fill house ad is not tried.
    return true;
}

void AdSystemRewardVideos::RetryRewardVideo() {
    // Goes straight to the network, without the availability check and without a shown report. The
    // outcome arrives through the same handlers as a first attempt.
    if (!m_currentAdLocation.empty() && m_adsProvider) {
        m_adsProvider->ShowRewardedVideo(m_currentAdLocation, nullptr);
    }
}

void AdSystemRewardVideos::ShowRewardAdBlocker() {
    // Comes before the settings are read, so an earlier request's blocker goes even when this one
    // gets none. ShowRewardAd relies on the member being null in that case.
    RemoveRewardAdBlocker();
    const auto settings = CurrentBlockerSettings();
    if (!settings || !settings->enabled || !m_delegate) {
        return;
    }
    m_rewardAdBlocker = PopUpBase::ShowPopup<RewardAdBlocker>(m_delegate->GetRewardAdBlocker());
    if (m_rewardAdBlocker) {
        m_rewardAdBlocker->Init(this);
    }
}

void AdSystemRewardVideos::RemoveRewardAdBlocker() {
    // The member is cleared before the object is destroyed, so a call that comes back here during
    // the destruction finds nothing to do.
    if (const auto blocker = std::exchange(m_rewardAdBlocker, nullptr)) {
        blocker->Object().DestroyNow();
    }
}

void AdSystemRewardVideos::CallRewardCallback(VideoResult result) {
    // Guarded, so that a callback that throws does not keep the handlers from reaching
    // OnAdFinished.
    Engine::Guarded([this, result] { Engine::CallOnce(m_adCallback, result); });
}

void AdSystemRewardVideos::Fail(VideoResult result) {
    // Must come before the callback. A callback that makes a new request puts up a new blocker,
    // which a later removal would take down.
    RemoveRewardAdBlocker();
    CallRewardCallback(result);
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

// Reports

void AdSystemRewardVideos::HandleLoaded() {
    if (m_rewardAdBlocker) {
        m_rewardAdBlocker->AdLoaded();
    }
    // The member is tested again because AdLoaded can lead back into this class, for example
    // through KillRewardAdBlocker, and clear it.
    if (m_rewardAdBlocker && m_rewardAdBlocker->IsFinished()) {
        Fail(VideoResult::Failed);
    }
}

void AdSystemRewardVideos::HandleStarted(bool isXPromoAd) {
    if (!IsSimulated(isXPromoAd)) {
        OnAdStarted();
        RemoveRewardAdBlocker();
    }
}

void AdSystemRewardVideos::HandleRewarded(bool isXPromoAd) {
    SendMiravelAdEvent(AdInteraction::REWARDED, isXPromoAd);
    if (IsSimulated(isXPromoAd)) {
        return;
    }
    // Only network videos send the location event and count as watched for the tracker.
    if (!isXPromoAd) {
        SendLocationEvent(Events::AD_REWARD_REWARDED);
        AdsTracker::AdWatchedEvent();
    }
    // A listener that fails must not cost the player the reward.
    Engine::Guarded([this] { AnnounceShown(m_currentAdLocation); });
    // Follows the announcement, so that m_currentAdLocation was still this ad's when it was read.
    // HandleSkipped announces last and needs a copy for that.
    CallRewardCallback(VideoResult::Finished);
    OnAdFinished();
}

void AdSystemRewardVideos::HandleSkipped(bool isXPromoAd) {
    SendMiravelAdEvent(AdInteraction::SKIPPED, isXPromoAd);
    if (IsSimulated(isXPromoAd)) {
        return;
    }
    if (!isXPromoAd) {
        SendLocationEvent(Events::AD_REWARD_SKIPPED);
    }
    // A request made from the callback has a location of its own.
    const std::string location = m_currentAdLocation;
    CallRewardCallback(VideoResult::Skipped);
    OnAdFinished();
    AnnounceShown(location);
}

void AdSystemRewardVideos::HandleShowFailed(bool isXPromoAd, int code, const std::string& error) {
    SendMiravelAdEvent(AdInteraction::FAILED, isXPromoAd);
    if (IsSimulated(isXPromoAd)) {
        return;
    }
    if (!isXPromoAd) {
        Vovaduva::Analytics()->SendEvent(Events::AD_REWARD_FAILED, {{Params::LOCATION, m_currentAdLocation},
                                                                    {Params::MESSAGE, std::to_string(code) + error}});
    }
    // A lost connection ends the request at once, even with a blocker up; retrying is left to the
    // other failures.
    if (code == ERROR_CODE_NO_INTERNET) {
        Fail(VideoResult::FailedNoInternet);
        return;
    }
    if (const auto blocker = m_rewardAdBlocker) {
        blocker->AdShowFailed();
        // A blocker that is still up and not finished keeps the request open for a retry. One that
        // vanished during AdShowFailed was removed on another path, such as KillRewardAdBlocker,
        // which has already reported the failure.
        if (!blocker || !blocker->IsFinished()) {
            return;
        }
    }
    Fail(VideoResult::Failed);
}

} // namespace LmAds
