#pragma once

#include "engine/services/AdNetwork.h"

#include <optional>
#include <set>
#include <vector>

namespace Platform {

class SampleAd;

/// Serves the sample ads of Prefabs/SampleAds in place of a network's. Like a real network it has none while the device
/// is offline. A test steers it through the scripts and reads `record`.
class StandInAdNetwork final : public Engine::AdNetwork {
public:
    /// How one kind of ad behaves. Delays are in real seconds; even without one, a report waits for the next frame.
    struct Script {
        bool fill = true;
        std::set<std::string> cappedPlacements;
        float loadDelay = 0;
        float showDelay = 0;
        std::optional<Error> showFailure;
    };

    struct BannerRequest {
        BannerSize size;
        BannerPosition position;
        std::string placement;

        bool operator==(const BannerRequest&) const = default;
    };

    /// What the network has been told.
    struct Record {
        std::string userId;
        std::string applicationKey;
        std::vector<Unit> units;
        std::optional<bool> consent;
        std::optional<bool> consentAtFirstUnit;
        bool paused = false;
        int interstitialLoads = 0;
        std::vector<std::string> interstitialShows;
        std::vector<std::string> videoShows;
        std::vector<BannerRequest> bannerLoads;
    };

    void SetUserId(const std::string& userId) override { record.userId = userId; }
    void AttachListener(const Engine::Ref<Engine::SceneObject>& host) override { m_host = host; }
    void Initialise(const std::string& applicationKey, Unit unit) override;
    void SetConsent(bool consented) override { record.consent = consented; }
    void SetPaused(bool paused) override { record.paused = paused; }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override {
        return m_interstitialLoaded && HasAd(Unit::INTERSTITIAL, interstitial);
    }
    bool IsInterstitialPlacementCapped(const std::string& placement) const override;
    void ShowInterstitial(const std::string& placement) override;

    bool IsRewardedVideoAvailable() const override { return HasAd(Unit::REWARDED_VIDEO, video); }
    bool IsRewardedVideoPlacementCapped(const std::string& placement) const override;
    void ShowRewardedVideo(const std::string& placement) override;

    /// Every size gets the same strip.
    void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) override;

    /// A load that is under way goes on.
    void DestroyBanner() override;

    void Poll() override;

    Script interstitial;
    Script video;
    Script banner;

    /// When set, a video's reward comes this many seconds after its close, in place of as soon as it is earned.
    std::optional<float> rewardAfterClose;

    Record record;

private:
    struct Step {
        std::int64_t askedInFrame;
        double due;
        Engine::Action action;
    };

    void Later(float seconds, Engine::Action action);
    void Report(const Engine::Event<>& event);

    bool HasAd(Unit unit, const Script& script) const;
    std::optional<Error> WhyNotShown(bool available, const Script& script, const std::string& placement) const;
    void OpenInterstitial(const std::string& placement);
    void OpenVideo(const Placement& placement);
    void OpenBanner(BannerPosition position);

    Engine::Ref<Engine::SceneObject> m_host;
    std::vector<Step> m_steps;
    bool m_interstitialLoaded = false;
    Engine::Ref<SampleAd> m_fullScreenAd;
    Engine::Ref<SampleAd> m_banner;
};

} // namespace Platform
