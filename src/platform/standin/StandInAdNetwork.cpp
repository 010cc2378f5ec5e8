/*
 * Plays the part of an ad network with ads made from prefabs. Loads and shows are recorded at once
 * but carried out later: they go into a queue through Later, and Poll runs them. An opened ad
 * reports clicks and closes through its callbacks, which queue the matching events, so listeners
 * are not called from within the ad's own operation. Nothing queued runs until AttachListener has
 * given a host, under which the ads are created. An interstitial needs a load before each show,
 * whereas a video needs only its unit, fill and a connection.
 */
#include "platform/standin/StandInAdNetwork.h"

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"

namespace Platform {

/// The root of a sample ad. Its controls call Click and Close, and a video's animation calls Complete at its end.
class SampleAd final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SampleAd>& fields) {
        fields.Operation("Click", &SampleAd::Click)
            .Operation("Complete", &SampleAd::Complete)
            .Operation("Close", &SampleAd::Close);
    }

    bool IsComplete() const { return m_complete; }

    // Whoever opens the ad sets the callbacks that it needs: a banner gets only `clicked`, an
    // interstitial also `closed`, and a video all three.
    Engine::Action clicked;
    Engine::Action completed;
    Engine::Action closed;

private:
    void Click() { Engine::CallIfSet(clicked); }

    void Complete() {
        // Kept for the close, when the network asks whether a reward was earned.
        m_complete = true;
        Engine::CallOnce(completed);
    }

    void Close() {
        // The callback comes before the destruction because the video's handler still reads
        // IsComplete from this object.
        Engine::CallOnce(closed);
        Object().DestroyNow();
    }

    bool m_complete = false;
};

namespace {

const Engine::Registration<SampleAd> SAMPLE_AD("Platform.SampleAd");

constexpr int NO_FILL = 1;
constexpr int CAPPED = 2;
constexpr int BUSY = 3;
constexpr int NO_INTERNET = 520;

// Being offline takes precedence: a unit without fill reports 520 while offline and 1 once there
// is a connection.
Engine::AdNetwork::Error NoAd() {
    if (!Engine::Application::IsNetworkReachable()) {
        return {NO_INTERNET, "The device is offline"};
    }
    return {NO_FILL, "There is no ad to show"};
}

Engine::Ref<SampleAd> Open(std::string_view path, const Engine::Ref<Engine::SceneObject>& host) {
    const auto prefab = Engine::Resources::Load<Engine::Template>(path);
    return prefab ? prefab->Instantiate<SampleAd>(host) : nullptr;
}

} // namespace

void StandInAdNetwork::Initialise(const std::string& applicationKey, Unit unit) {
    // Keeps the consent as it stood when the first unit was initialised, or empty if none had been
    // given. Consent set between the first and second unit leaves it unchanged, so a test can
    // check the order.
    if (record.units.empty()) {
        record.consentAtFirstUnit = record.consent;
    }
    record.applicationKey = applicationKey;
    record.units.push_back(unit);
}

void StandInAdNetwork::Later(float seconds, Engine::Action action) {
    m_steps.push_back({Engine::Time::FrameCount(), Engine::Time::UnscaledNow() + seconds, std::move(action)});
}

// The event is captured by reference, so it must live as long as the queue. The events passed here
// are the network's own members.
void StandInAdNetwork::Report(const Engine::Event<>& event) {
    Later(0, [&event] { event.Raise(); });
}

// Runs the due steps in the order in which they were asked for, not by due time. If a step due at
// 5 was queued before one due at 3, a poll at 6 runs the one due at 5 first.
void StandInAdNetwork::Poll() {
    const auto isDue = [](const Step& step) {
        // The strict comparison leaves steps queued during this poll for a later frame. Without
        // it, an action that keeps queuing steps without delay would never let the loop end.
        return step.askedInFrame < Engine::Time::FrameCount() && step.due <= Engine::Time::UnscaledNow();
    };
    // Checked before every step, since an action may remove the host. The remaining steps then
    // stay queued.
    while (m_host) {
        const auto next = std::ranges::find_if(m_steps, isDue);
        if (next == m_steps.end()) {
            return;
        }
        // The action is taken out and its step erased before it runs, because it may add steps and
        // so invalidate the iterator.
        const Engine::Action action = std::move(next->action);
        m_steps.erase(next);
        Engine::Guarded(action);
    }
}

bool StandInAdNetwork::HasAd(Unit unit, const Script& script) const {
    return script.fill && std::ranges::count(record.units, unit) > 0 && Engine::Application::IsNetworkReachable();
}

// The first reason that applies wins: a capped placement asked for while another ad is open gives
// 2, not 3. The scripted failure comes last, and when it is empty the ad may be shown.
std::optional<Engine::AdNetwork::Error> StandInAdNetwork::WhyNotShown(bool available, const Script& script,
                                                                      const std::string& placement) const {
    if (!available) {
        return NoAd();
    }
    if (script.cappedPlacements.contains(placement)) {
        return Error{CAPPED, "The placement is capped"};
    }
    // Nothing here resets this reference, so it has to test false once Close has destroyed the ad.
    if (m_fullScreenAd) {
        return Error{BUSY, "Another ad is showing"};
    }
    return script.showFailure;
}

// Interstitials

void StandInAdNetwork::LoadInterstitial() {
    ++record.interstitialLoads;
    Later(interstitial.loadDelay, [this] {
        // Fill and connection are judged when the delay is over, not when the load was asked for.
        // A failed load also discards an interstitial that was ready.
        m_interstitialLoaded = HasAd(Unit::INTERSTITIAL, interstitial);
        if (m_interstitialLoaded) {
            InterstitialReady.Raise();
        } else {
            InterstitialLoadFailed.Raise(NoAd());
        }
    });
}

bool StandInAdNetwork::IsInterstitialPlacementCapped(const std::string& placement) const {
    return interstitial.cappedPlacements.contains(placement);
}

void StandInAdNetwork::ShowInterstitial(const std::string& placement) {
    record.interstitialShows.push_back(placement);
    Later(interstitial.showDelay, [this, placement] { OpenInterstitial(placement); });
}

void StandInAdNetwork::OpenInterstitial(const std::string& placement) {
    const std::optional<Error> error = WhyNotShown(IsInterstitialReady(), interstitial, placement);
    // Every attempt uses up the loaded ad, even a refused one. It is cleared after the check,
    // which still needs it.
    m_interstitialLoaded = false;
    if (error) {
        InterstitialShowFailed.Raise(*error);
        return;
    }
    m_fullScreenAd = Open("Prefabs/SampleAds/SampleInterstitial", m_host);
    m_fullScreenAd->clicked = Engine::Bind(this, [this] { Report(InterstitialClicked); });
    m_fullScreenAd->closed = Engine::Bind(this, [this] { Report(InterstitialClosed); });
    InterstitialOpened.Raise();
    InterstitialShowSucceeded.Raise();
}

// Rewarded videos

bool StandInAdNetwork::IsRewardedVideoPlacementCapped(const std::string& placement) const {
    return video.cappedPlacements.contains(placement);
}

void StandInAdNetwork::ShowRewardedVideo(const std::string& placement) {
    record.videoShows.push_back(placement);
    Later(video.showDelay, [this, placement] { OpenVideo({placement, "reward", 1}); });
}

void StandInAdNetwork::OpenVideo(const Placement& placement) {
    // Videos have no loaded flag, so a show uses nothing up and the next one is available straight
    // away.
    if (const auto error = WhyNotShown(IsRewardedVideoAvailable(), video, placement.placementName)) {
        RewardedVideoShowFailed.Raise(*error);
        return;
    }
    const Engine::Action click = [this, placement] { RewardedVideoClicked.Raise(placement); };
    const Engine::Action reward = [this, placement] { RewardedVideoRewarded.Raise(placement); };

    m_fullScreenAd = Open("Prefabs/SampleAds/SampleVideo", m_host);
    m_fullScreenAd->clicked = Engine::Bind(this, [this, click] { Later(0, click); });
    m_fullScreenAd->completed = Engine::Bind(this, [this, reward] {
        // Without `rewardAfterClose` the reward is queued on completion. With it, the close
        // handler queues the reward instead, so a video never pays twice.
        if (!rewardAfterClose) {
            Later(0, reward);
        }
    });
    m_fullScreenAd->closed = Engine::Bind(this, [this, reward] {
        Report(RewardedVideoClosed);
        // A video closed before its end earns nothing. With a delay of 2, the closed event is due
        // at once and the reward two seconds later.
        if (rewardAfterClose && m_fullScreenAd->IsComplete()) {
            Later(*rewardAfterClose, reward);
        }
    });
    RewardedVideoOpened.Raise();
}

// Banners

void StandInAdNetwork::LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) {
    record.bannerLoads.push_back({size, position, placement});
    Later(banner.loadDelay, [this, position] { OpenBanner(position); });
}

void StandInAdNetwork::OpenBanner(BannerPosition position) {
    // The check comes before the old banner is destroyed, so a failed load leaves that banner on
    // screen.
    if (!HasAd(Unit::BANNER, banner)) {
        BannerLoadFailed.Raise(NoAd());
        return;
    }
    DestroyBanner();
    const bool atTop = position == BannerPosition::TOP;
    m_banner = Open(atTop ? "Prefabs/SampleAds/SampleBannerTop" : "Prefabs/SampleAds/SampleBanner", m_host);
    m_banner->clicked = Engine::Bind(this, [this] { Report(BannerClicked); });
    BannerLoaded.Raise();
}

void StandInAdNetwork::DestroyBanner() {
    if (m_banner) {
        m_banner->Object().DestroyNow();
    }
}

} // namespace Platform
