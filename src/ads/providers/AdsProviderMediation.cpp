/*
 * Connects the ad systems to the mediation network: calls are passed to the agent, and its signals
 * are turned into the base class's events. Each kind of ad is set up by its own Deal method, which
 * subscribes and then initialises that unit. Interstitials reload after a close or a failure.
 * Rewarded videos need more care, because the reward and the close arrive as separate signals; two
 * fields and a timed wait join them into one result, rewarded or skipped.
 */
#include "ads/providers/AdsProviderMediation.h"

#include "core/behaviours/CoroutineHelper.h"
#include "core/utils/Application.h"
#include "engine/runtime/Setting.h"

#include <fmt/format.h>

namespace LmAds {
namespace {

/// The network's key for this application: eight lower-case hexadecimal digits.
const Engine::Setting<std::string> APPLICATION_KEY("ads.applicationKey", "00000000");

Engine::AdNetwork& Agent() {
    return Engine::Services::Get<Engine::AdNetwork>();
}

AdPlacement ToAdPlacement(const Engine::AdNetwork::Placement& placement) {
    return {placement.placementName, placement.rewardName, placement.rewardAmount};
}

} // namespace

void AdsProviderMediation::Init(const Engine::Ref<Engine::SceneObject>& parentObject) {
    Agent().SetUserId(VendorID::Get());
    Agent().AttachListener(parentObject);
}

void AdsProviderMediation::OnAppPause(bool isPaused) {
    Agent().SetPaused(isPaused);
}

void AdsProviderMediation::SetConsent(bool consented) {
    Agent().SetConsent(consented);
}

// Interstitials

void AdsProviderMediation::DealInterstial() {
    // The handlers are in place before Initialise, so a signal it sets off finds its listener.
    // Signals that need a reload go through a method of this class; the others go straight to the
    // base class.
    Network& network = Agent();
    network.InterstitialReady.Subscribe(this, OnInterstitialAdReady);
    network.InterstitialLoadFailed.Subscribe(this, &AdsProviderMediation::HandleInterstitialLoadFailed);
    network.InterstitialShowSucceeded.Subscribe(this, OnInterstitialAdShowSucceeded);
    network.InterstitialShowFailed.Subscribe(this, &AdsProviderMediation::HandleInterstitialShowFailed);
    network.InterstitialClicked.Subscribe(this, OnInterstitialAdClicked);
    network.InterstitialOpened.Subscribe(this, OnInterstitialAdStarted);
    network.InterstitialClosed.Subscribe(this, &AdsProviderMediation::HandleInterstitialClosed);
    network.Initialise(*APPLICATION_KEY, Network::Unit::INTERSTITIAL);
}

// Does nothing while an ad is ready, so the retry and the handlers can call it without asking
// first.
void AdsProviderMediation::LoadInterstitial() {
    if (!IsInterstitialReady()) {
        Agent().LoadInterstitial();
    }
}

bool AdsProviderMediation::IsInterstitialReady() const {
    return Agent().IsInterstitialReady();
}

bool AdsProviderMediation::IsInterstitialPlacementCapped(const std::string& location) const {
    return Agent().IsInterstitialPlacementCapped(location);
}

// When no ad is ready this call turns into a load: the callback isn't run and nothing is shown
// later on its behalf.
void AdsProviderMediation::ShowInterstitial(const std::string& location, const Engine::Action& adShowCalledCallback) {
    if (!IsInterstitialReady()) {
        Agent().LoadInterstitial();
        return;
    }
    Engine::CallIfSet(adShowCalledCallback);
    Agent().ShowInterstitial(location);
}

// A load that fails again comes back here, so attempts go on, AD_RELOAD_WAIT_TIME apart, until one
// succeeds.
void AdsProviderMediation::HandleInterstitialLoadFailed(const Network::Error& error) {
    OnInterstitialAdLoadFailed(error.description);

    // Each request for an ad asks for a load too, and would otherwise add a series of retries of its own.
    m_reloadWait.Stop();
    m_reloadWait = CoroutineHelper::Run(WaitLoadInterstitial(this));
}

// The provider may be gone when the wait ends, so it is held as a reference that is tested before
// use. An ad that became ready in the meantime makes the load a no-op.
Engine::Routine AdsProviderMediation::WaitLoadInterstitial(Engine::Ref<AdsProviderMediation> self) {
    co_await Engine::Seconds(AD_RELOAD_WAIT_TIME);
    if (self) {
        self->LoadInterstitial();
    }
}

void AdsProviderMediation::HandleInterstitialShowFailed(const Network::Error& error) {
    // Code 12 with the description No ads gives "12 : No ads".
    OnInterstitialAdShowFailed(fmt::format("{} : {}", error.code, error.description));
    LoadInterstitial();
}

void AdsProviderMediation::HandleInterstitialClosed() {
    // The network's close signal names no ad unit, hence the empty text.
    OnInterstitialAdFinished("");
    LoadInterstitial();
}

// Rewarded videos

void AdsProviderMediation::DealRewards() {
    Network& network = Agent();
    network.RewardedVideoOpened.Subscribe(this, OnRewardedVideoAdStarted);
    network.RewardedVideoClosed.Subscribe(this, &AdsProviderMediation::HandleVideoClosed);
    network.RewardedVideoRewarded.Subscribe(this, &AdsProviderMediation::HandleVideoRewarded);
    network.RewardedVideoShowFailed.Subscribe(
        this, [](const Network::Error& error) { OnRewardedVideoAdShowFailed(error.code, error.description); });
    network.RewardedVideoClicked.Subscribe(
        this, [](const Network::Placement& placement) { OnRewardedVideoAdClicked(ToAdPlacement(placement)); });
    network.Initialise(*APPLICATION_KEY, Network::Unit::REWARDED_VIDEO);
}

// The cap belongs to a placement, so it is asked about only when a location is given. A capped one
// says no even when a video is available.
bool AdsProviderMediation::IsRewardedVideoAvailable(const std::string& location) const {
    const bool capped = !location.empty() && Agent().IsRewardedVideoPlacementCapped(location);
    return !capped && Agent().IsRewardedVideoAvailable();
}

void AdsProviderMediation::ShowRewardedVideo(const std::string& location, const Engine::Action& adShowCalledCallback) {
    // What is left of the last video must not decide this one.
    ForgetVideo();
    Engine::CallIfSet(adShowCalledCallback);
    Agent().ShowRewardedVideo(location);
}

// The reward may come before or after the close. If it comes first it is kept for
// HandleVideoClosed; if the close came first, the result is complete and goes out now.
void AdsProviderMediation::HandleVideoRewarded(const Network::Placement& placement) {
    m_rewardAdPlacement = ToAdPlacement(placement);
    if (m_rewardAdClosed) {
        ReportReward();
    }
}

// A close without a reward isn't yet a skip: the reward has REWARD_FAILED_WAIT seconds to follow.
// The running check keeps a repeated close from starting a second wait.
void AdsProviderMediation::HandleVideoClosed() {
    m_rewardAdClosed = true;
    if (m_rewardAdPlacement) {
        ReportReward();
    } else if (!m_waitRewardAdSkippedCoroutine.IsRunning()) {
        m_waitRewardAdSkippedCoroutine = CoroutineHelper::Run(WaitRewardAdSkipped(this));
    }
}

void AdsProviderMediation::ReportReward() {
    // Copied first, because ForgetVideo clears the field. The state is cleared before the event,
    // so a listener that starts another video from it doesn't have that video's state wiped
    // afterwards.
    const AdPlacement placement = m_rewardAdPlacement.value_or(AdPlacement());
    ForgetVideo();
    OnRewardedVideoAdRewarded(placement);
}

// Reaching the end of the wait means that no reward came, since ReportReward stops this routine
// through ForgetVideo.
Engine::Routine AdsProviderMediation::WaitRewardAdSkipped(Engine::Ref<AdsProviderMediation> self) {
    co_await Engine::Seconds(REWARD_FAILED_WAIT);
    if (self) {
        self->ForgetVideo();
        OnRewardedVideoAdSkipped();
    }
}

// The wait and both fields describe one video, so they are cleared together; a leftover close
// would make the next reward go out before its own video had closed.
void AdsProviderMediation::ForgetVideo() {
    m_waitRewardAdSkippedCoroutine.Stop();
    m_rewardAdClosed = false;
    m_rewardAdPlacement.reset();
}

// Banners

void AdsProviderMediation::DealBanners() {
    Network& network = Agent();
    network.BannerLoaded.Subscribe(this, OnBannerAdLoaded);
    network.BannerLoadFailed.Subscribe(this,
                                       [](const Network::Error& error) { OnBannerAdLoadFailed(error.description); });
    network.BannerClicked.Subscribe(this, OnBannerAdClicked);
    network.BannerScreenPresented.Subscribe(this, OnBannerAdScreenPresented);
    network.BannerScreenDismissed.Subscribe(this, OnBannerAdScreenDismissed);
    network.BannerLeftApplication.Subscribe(this, OnBannerAdLeftApplication);
    network.Initialise(*APPLICATION_KEY, Network::Unit::BANNER);
}

// Just the standard and rectangle sizes have a placement name; the large and smart ones pass an
// empty one.
void AdsProviderMediation::LoadBanner() {
    std::string placement;
    if (m_bannerSize == Network::BannerSize::STANDARD) {
        placement = "REGULAR";
    } else if (m_bannerSize == Network::BannerSize::RECTANGLE) {
        placement = "RECTANGULAR";
    }
    Agent().LoadBanner(m_bannerSize, m_bannerPosition, placement);
}

void AdsProviderMediation::DestroyBanner() {
    Agent().DestroyBanner();
}

// Takes effect at the next LoadBanner. Any value but TOP means the bottom.
void AdsProviderMediation::SetBannerPosition(BannerPosition pos) {
    m_bannerPosition = pos == BannerPosition::TOP ? Network::BannerPosition::TOP : Network::BannerPosition::BOTTOM;
}

void AdsProviderMediation::SetBannerSize(BannerSize size) {
    switch (size) {
    case BannerSize::LARGE:
        m_bannerSize = Network::BannerSize::LARGE;
        break;
    case BannerSize::RECTANGULAR:
        m_bannerSize = Network::BannerSize::RECTANGLE;
        break;
    case BannerSize::SMART:
        m_bannerSize = Network::BannerSize::SMART;
        break;
    // Sizes not listed above fall back to the standard banner, so m_bannerSize is set whatever
    // comes in.
    default:
        m_bannerSize = Network::BannerSize::STANDARD;
    }
}

} // namespace LmAds
