#pragma once

#include "ads/AdEvents.h"
#include "ads/HouseAds.h"
#include "core/audio/AudioManager.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/Lumora.h"
#include "core/ui/PopUpBase.h"
#include "engine/audio/AudioMixer.h"
#include "platform/standin/StandInAdNetwork.h"
#include "records/settings/GameSettings.h"
#include "support/OnlineHarness.h"

/// House ads that start when asked and end when the test says so, or at once in simulation mode.
class ScriptedHouseAds final : public LmAds::HouseAds {
public:
    using Events = LmXPromo::XPromoEvents;

    bool IsInterstitialAdAvailable() const override { return available; }
    bool IsRewardAdAvailable() const override { return available; }
    bool IsInterstitialNoFillAllowed() const override { return noFillAllowed; }
    bool IsRewardNoFillAllowed() const override { return noFillAllowed; }
    bool CanDisplayInterstitialAd(const LmAds::AdsProviderBase*) const override { return goesFirst; }
    bool CanDisplayRewardAd(const LmAds::AdsProviderBase*) const override { return goesFirst; }
    // Valid only once an ad has been shown, because back() needs a non-empty list.
    std::string GetDisplayingInterstitialAdId() const override { return ids.back(); }
    std::string GetDisplayingRewardAdId() const override { return ids.back(); }
    bool SimulationMode() const override { return simulated; }
    int GetImpressionsCount() const override { return static_cast<int>(ids.size()); }

    void ShowInterstitialAd(const std::string& id, bool /*noFill*/, Engine::Action shown) override {
        Show(id, shown, Events::OnInterstitialAdStartedEvent, Events::OnInterstitialAdFinishedEvent);
    }
    void ShowRewardAd(const std::string& id, bool /*noFill*/, Engine::Action shown) override {
        Show(id, shown, Events::OnRewardAdStartedEvent, Events::OnRewardAdRewardedEvent);
    }

    bool available = true;
    bool goesFirst = true;
    bool noFillAllowed = true;
    bool simulated = false;
    std::vector<std::string> ids;

private:
    // The id is stored before the started event, so a listener can already ask for the displayed
    // ad. In simulation mode the end event follows at once and the shown callback is not called.
    void Show(const std::string& id, const Engine::Action& shown, Engine::Event<>& started, Engine::Event<>& ended) {
        ids.push_back(id);
        started.Raise();
        if (simulated) {
            ended.Raise();
        } else {
            shown();
        }
    }
};

/// The services without the game, online, with the network's ads in stock, no house ads and nothing holding an
/// interstitial back.
class AdSystemsTest : public testing::Test {
protected:
    static constexpr const char* RESULTS = "interstitial_results";

    explicit AdSystemsTest(std::string scene = "Framework") : m_app({.scene = std::move(scene), .ads = true}) {
        m_app.peer.PatchFixture("house-ads", R"({"hits": null})");
    }

    void SetUp() override {
        ASSERT_TRUE(m_app.Settle());
        Settings().firstTimeInterstitialStartDelay = 0;
        Settings().interstitialStartDelay = 0;
        Settings().interstitialGlobalCoolDown = -1;
        Settings().rewardAdInterstitialCooldown = -1;
        Settings().interstitialLocationSettings.at(0)->cooldown = -1;

        using LmAds::AdEvents;
        AdEvents::AdStartedShow.Subscribe(&m_listener, [this] { m_events.emplace_back("started"); });
        AdEvents::AdFailedShow.Subscribe(&m_listener, [this] { m_events.emplace_back("failed"); });
        AdEvents::AdShown.Subscribe(&m_listener, [this](const std::string& at) { m_events.push_back("shown " + at); });
    }

    static Platform::StandInAdNetwork& Network() { return Testing::Harness::AdNetwork(); }
    static LmAds::AdsManager& Ads() { return *Engine::Scenes::FindComponent<LmAds::AdsManager>(); }
    static AdSettings& Settings() { return *Lumora::GetGameSettings()->adSettings; }

    // Only a gain of exactly zero counts as muted, not one that is merely lowered.
    static bool IsMuted() { return Engine::Scenes::FindComponent<AudioInterface>()->GetAudioMixer()->GainOf(0) == 0; }

    /// Puts a new manager, which uses `m_house`, in the place of the boot's. The facade does not reach it.
    void ReplaceManager(bool withCovers = true) {
        // The old manager has to go first, because Ads() finds a manager by its type and must
        // reach the new one from here on.
        Ads().Object().DestroyNow();
        m_app.Step();
        // Cleared between the two managers, so that the record holds only what the new one asks of
        // the network.
        Network().record = {};
        const auto covers = withCovers ? Engine::Scenes::FindComponent<LmAds::AdsInterface>() : nullptr;
        Engine::SceneObject::Create("AdsManager")
            ->AddComponent<LmAds::AdsManager>()
            ->Initialise(covers, covers, &m_house);
        // The new manager was not there during the boot, so the call is made by hand.
        Ads().CoreInitialisationCompleted();
        m_app.Step();
    }

    // The second of running time lets closing pop-ups and sound settle before the checks. The last
    // check goes through the facade, so it suits tests that keep the boot's manager.
    void ExpectNothingLeftBehind() {
        m_app.Run(1);
        EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
        EXPECT_FALSE(IsMuted());
        EXPECT_FALSE(Vovaduva::Ads()->IsAdShowing());
    }

    // Declared before m_app and therefore destroyed after it: a manager in the scene may still
    // hold the pointer that ReplaceManager gave it.
    ScriptedHouseAds m_house;
    Testing::OnlineHarness m_app;
    Engine::Tracked m_listener;
    std::vector<std::string> m_events;
};
