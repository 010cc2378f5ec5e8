/*
 * Plays interstitial requests through the ads manager and checks what the caller, the screen and
 * the statistics get out of them. A test first steers the network or the house ad, then makes a
 * request, lets m_app run, and compares the number of answers, the logged events and the network's
 * record. The flow under test has three outcomes: an ad is shown, a cover waits for the player, or
 * the request is answered at once. The last tests leave requests aside and ask the gates directly,
 * moving the clock to either side of a start delay or cool-down.
 */
#include "ads/AdSystemsTest.h"
#include "ads/systems/AdsCheckCanShow.h"
#include "core/stats/UseStatsManager.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"

namespace {

using LmAds::AdEvents;
using LmXPromo::XPromoEvents;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* AD = "SampleInterstitial";
constexpr const char* COVER = "ClearInterstitialPopUp";

class Interstitials : public AdSystemsTest {
protected:
    // Answers are counted rather than flagged, so a callback that runs twice fails a test just as
    // one that never runs does.
    void Request() {
        Ads().TryToShowInterstitial(RESULTS, [this] { ++m_answers; });
    }

    void CloseAd() {
        m_app.Tap("CloseAd");
        m_app.Step(2);
    }

    /// Leaves the network without an ad, and silent about it.
    void StallNetwork() {
        // Without a fill alone, the load fails quickly and the request is answered. The long load
        // delay keeps even that failure from arriving while a test runs.
        Network().interstitial.fill = false;
        Network().interstitial.loadDelay = 100;
    }

    static int Watched() { return Vovaduva::Core()->GetUseStats()->GetInterstitialsWatched(); }

    int m_answers = 0;
};

TEST_F(Interstitials, APromptAdSilencesTheGameAndAnswersWhenItIsClosed) {
    EXPECT_TRUE(Vovaduva::Ads()->CanShowInterstitialAd(RESULTS));
    Request();
    m_app.Run(3);
    EXPECT_TRUE(m_app.IsShown(AD));
    EXPECT_FALSE(m_app.IsShown(COVER));
    EXPECT_TRUE(IsMuted());
    EXPECT_TRUE(Vovaduva::Ads()->IsAdShowing());
    // The same press is repeated once the ad has closed and must register then, which shows that
    // it is the ad that holds it back here and not the point chosen.
    m_app.Press({10, 480});
    EXPECT_FALSE(Vovaduva::Core()->GetMouseButton(0));
    m_app.Release();
    EXPECT_EQ(m_answers, 0);

    CloseAd();
    ExpectNothingLeftBehind();
    EXPECT_EQ(m_answers, 1);
    EXPECT_EQ(Watched(), 1);
    EXPECT_THAT(m_events, ElementsAre("started", "shown interstitial_results"));
    EXPECT_TRUE(Network().IsInterstitialReady());
    m_app.Press({10, 480});
    EXPECT_TRUE(Vovaduva::Core()->GetMouseButton(0));
}

TEST_F(Interstitials, AnAdThatStartsUnderTheCoverAnswersAtOnceAndStillCounts) {
    // The ad opens two seconds after the request, so the cover is already up after one. The answer
    // then comes as the ad appears, and closing the ad must not add a second.
    Network().interstitial.showDelay = 2;
    Request();
    m_app.Run(1);
    EXPECT_TRUE(m_app.IsShown(COVER));
    EXPECT_EQ(m_answers, 0);
    ASSERT_TRUE(m_app.WaitFor(AD));
    EXPECT_EQ(m_answers, 1);

    CloseAd();
    ExpectNothingLeftBehind();
    EXPECT_EQ(m_answers, 1);
    EXPECT_EQ(Watched(), 1);
}

TEST_F(Interstitials, ARefusedRequestIsAnsweredAtOnceWithoutAnEvent) {
    // Three refusals with different causes follow: a location without a rule, ads switched off,
    // and a network that has capped the placement. Each gives one answer and no event.
    Ads().TryToShowInterstitial("unlisted", [this] { ++m_answers; });
    Ads().SetAdsEnabled(false);
    Request();
    Ads().SetAdsEnabled(true);

    StallNetwork();
    Network().interstitial.cappedPlacements = {RESULTS};
    // Although the capped placement is refused, the request must still make the network load once
    // more.
    const int loads = Network().record.interstitialLoads;
    Request();
    EXPECT_EQ(Network().record.interstitialLoads, loads + 1);

    EXPECT_EQ(m_answers, 3);
    EXPECT_THAT(m_events, IsEmpty());
    ExpectNothingLeftBehind();
}

TEST_F(Interstitials, WithNothingToShowTheCoverWaitsForATapAnywhere) {
    StallNetwork();
    Request();
    m_app.Run(10);
    EXPECT_EQ(m_answers, 0);
    // The failure is reported while the caller is still waiting: only the tap on the cover
    // releases the answer.
    EXPECT_THAT(m_events, ElementsAre("started", "failed"));
    const auto& hint = m_app.Get<Engine::Text>("ClearInterstitialPopUp/Hint/Message");
    EXPECT_EQ(hint.GetText(), "Tap anywhere to carry on");
    EXPECT_FALSE(hint.Overflows());
    m_app.TapAt({2, 2});
    EXPECT_EQ(m_answers, 1);
    ExpectNothingLeftBehind();
}

TEST_F(Interstitials, WithNothingToShowAndNoCoverTheAnswerComesAtOnce) {
    m_house.available = false;
    ReplaceManager(false);
    StallNetwork();
    // The answer goes into the same list as the events, which proves that it comes after "failed".
    // No frame runs before the check, so all of it has to happen inside the call.
    Ads().TryToShowInterstitial(RESULTS, [this] { m_events.emplace_back("answered"); });
    EXPECT_THAT(m_events, ElementsAre("started", "failed", "answered"));
}

TEST_F(Interstitials, FailedLoadsAnswerTheRequestAndAreRetriedInOneSeries) {
    Network().interstitial.fill = false;
    for (int request = 1; request <= 3; ++request) {
        Request();
        m_app.Run(0.25f);
        EXPECT_EQ(m_answers, request);
    }
    const int loads = Network().record.interstitialLoads;
    m_app.Run(16);
    // The three failed requests have to share their retries. If each ran its own series of three,
    // there would be nine more loads here instead of three.
    EXPECT_EQ(Network().record.interstitialLoads, loads + 3);
    ExpectNothingLeftBehind();
}

TEST_F(Interstitials, ARequestMadeFromTheCallbackKeepsItsOwn) {
    Network().interstitial.showDelay = 1;
    Network().interstitial.showFailure = {{7, "Broken"}};
    Ads().TryToShowInterstitial(RESULTS, [this] {
        // The first request fails to show after a second, and its callback makes the next one.
        // Whatever the first still has to tidy up must not remove the cover or the callback of the
        // second, which is why there is no answer until the tap.
        StallNetwork();
        Request();
    });
    m_app.Run(5);
    EXPECT_EQ(m_answers, 0);
    m_app.Tap("Dismiss");
    EXPECT_EQ(m_answers, 1);
    ExpectNothingLeftBehind();
}

TEST_F(Interstitials, ASecondRequestReplacesTheFirstAndLeavesNoCover) {
    // After 0.2 s the first request has no cover yet, after 1 s it has. In both cases its own
    // callback must never run, so the answer that the replaced cover gives goes to the second
    // request.
    for (const float gap : {0.2f, 1.0f}) {
        SCOPED_TRACE(gap);
        m_answers = 0;
        StallNetwork();
        Ads().TryToShowInterstitial(RESULTS, [] { ADD_FAILURE(); });
        m_app.Run(gap);
        Request();
        m_app.Run(1);

        // A cover that was already up answers when the next one replaces it.
        EXPECT_EQ(m_answers, gap < 0.5f ? 0 : 1);
        if (m_answers == 0) {
            m_app.Tap("Dismiss");
        }
        EXPECT_EQ(m_answers, 1);
        ExpectNothingLeftBehind();
    }
}

TEST_F(Interstitials, ACallbackThatThrowsDoesNotLeaveTheGameSilent) {
    // The error has to be announced before the callback throws it. What the manager does after
    // calling back must then happen in spite of the exception.
    Testing::ExpectError("the caller failed");
    Ads().TryToShowInterstitial(RESULTS, [] { throw std::runtime_error("the caller failed"); });
    CloseAd();
    ExpectNothingLeftBehind();
}

TEST_F(Interstitials, AHouseAdComesBeforeTheNetworkOrStandsInForIt) {
    ReplaceManager();
    Request();
    EXPECT_TRUE(Vovaduva::Ads()->IsAdShowing());
    XPromoEvents::SendOnInterstitialAdFinishedEvent();

    m_house.goesFirst = false;
    StallNetwork();
    Request();
    // A house ad that fails to show answers its request too, but does not count as watched: the
    // total below stays at 1.
    XPromoEvents::SendOnInterstitialAdShowFailedEvent("No message");
    EXPECT_EQ(m_answers, 2);

    // With this off, no house ad stands in for the stalled network. The third request therefore
    // ends at the cover and leaves no third id in the list below.
    m_house.noFillAllowed = false;
    Request();
    m_app.Tap("Dismiss");

    EXPECT_THAT(m_house.ids, ElementsAre("", testing::MatchesRegex("[0-9A-F]{32}")));
    EXPECT_THAT(Network().record.interstitialShows, IsEmpty());
    EXPECT_EQ(Watched(), 1);
    ExpectNothingLeftBehind();
}

TEST_F(Interstitials, ASimulatedHouseAdLeavesTheRequestToTheNetwork) {
    m_house.simulated = true;
    ReplaceManager();
    Request();
    // The house ad is asked for, yet gives no answer. The single answer and the single view come
    // from closing the network's ad.
    EXPECT_EQ(m_house.ids.size(), 1U);
    EXPECT_EQ(m_answers, 0);
    CloseAd();
    EXPECT_EQ(m_answers, 1);
    EXPECT_EQ(Watched(), 1);
}

TEST_F(Interstitials, TheFirstBootHasALongerStartDelay) {
    for (const auto& [boot, delay] : {std::pair(1, 120), std::pair(2, 30)}) {
        SCOPED_TRACE(boot);
        Settings().interstitialStartDelay = 30'000;
        Settings().firstTimeInterstitialStartDelay = 120'000;
        const LmAds::AdsCheckCanShow gate;
        // One long frame ends 0.01 s before the delay is over, and the ordinary frame after it
        // crosses the limit. On the first boot the limit is 120 s, on the second 30 s.
        m_app.Step(1, static_cast<float>(delay - Engine::Time::UnscaledNow() - 0.01));
        EXPECT_FALSE(gate.CanShowAnyInterstitial());
        m_app.Step();
        EXPECT_TRUE(gate.CanShowAnyInterstitial());
        m_app.Restart();
        ASSERT_TRUE(m_app.Settle());
    }
}

TEST_F(Interstitials, EachCoolDownMustBeExceeded) {
    struct Case {
        Engine::Event<const std::string&>& event;
        std::string location;
        std::int64_t coolDown;
    };
    Settings().rewardAdInterstitialCooldown = 10'000;
    Settings().interstitialGlobalCoolDown = 60'000;
    Settings().interstitialLocationSettings[0]->cooldown = 90'000;
    for (const Case& test :
         {Case{AdEvents::RewardAdShown, "", 10'000}, Case{AdEvents::InterstitialAdShown, "elsewhere", 60'000},
          Case{AdEvents::InterstitialAdShown, RESULTS, 90'000},
          Case{AdEvents::CrossPromotionAdShown, RESULTS, 90'000}}) {
        // The cases run from the shortest cool-down to the longest, so that none is still held up
        // by the one before. "elsewhere" leaves the rule for RESULTS out of play and shows the
        // global 60 s alone. With RESULTS the longer 90 s decides, also after a cross promotion.
        SCOPED_TRACE(test.coolDown);
        test.event.Raise(test.location);
        m_app.SkipTime(test.coolDown);
        // The limit itself still refuses: after 10'000 ms the answer is no, after 10'001 ms it is
        // yes.
        EXPECT_FALSE(Ads().CanShowIntersitial(RESULTS));
        m_app.SkipTime(1);
        EXPECT_TRUE(Ads().CanShowIntersitial(RESULTS));
    }
    // An ad shown without a location starts no cool-down, not even the global one.
    AdEvents::SendInterstitialAdShownEvent("");
    EXPECT_TRUE(Ads().CanShowIntersitial(RESULTS));
}

TEST_F(Interstitials, AGateMadeLaterKeepsTheCoolDownsOfEarlierAds) {
    Settings().interstitialGlobalCoolDown = 60'000;
    Settings().rewardAdInterstitialCooldown = 10'000;
    AdEvents::SendInterstitialAdShownEvent(RESULTS);
    // This gate did not exist when the ad was shown, so the time of that ad cannot be kept in the
    // gate that heard of it.
    const LmAds::AdsCheckCanShow later;
    m_app.SkipTime(60'000);
    EXPECT_FALSE(later.CanShowAnyInterstitial());
    m_app.SkipTime(1);
    EXPECT_TRUE(later.CanShowAnyInterstitial());
    AdEvents::SendRewardAdShownEvent(RESULTS);
    EXPECT_FALSE(LmAds::AdsCheckCanShow().CanShowAnyInterstitial());
}

TEST_F(Interstitials, OnlyTheFirstRuleForALocationCountsAndWithoutSettingsNoneShows) {
    auto& rules = Settings().interstitialLocationSettings;
    rules.push_back(std::make_shared<InterstitialLocation>());
    rules.back()->location = RESULTS;
    EXPECT_TRUE(Ads().CanShowIntersitial(RESULTS));
    // The added rule has nothing but its location set, and refuses. Reversing the list puts it
    // ahead of the permitting one; the second reversal restores the order, so that the last
    // refusal is due to the missing settings.
    std::ranges::reverse(rules);
    EXPECT_FALSE(Ads().CanShowIntersitial(RESULTS));
    std::ranges::reverse(rules);
    Lumora::GetGameSettings()->adSettings = nullptr;
    EXPECT_FALSE(Ads().CanShowIntersitial(RESULTS));
}

TEST_F(Interstitials, TheKitsGateStillAnswersOnceTheManagerIsGone) {
    // Callers can outlive the manager. The kit then says no to a reward ad and answers an
    // interstitial at once, so that no caller is left waiting.
    Ads().Object().DestroyNow();
    EXPECT_FALSE(Vovaduva::Ads()->CanShowRewardAd("reward"));
    Lumora::ShowInterstitialAd(RESULTS, [this] { ++m_answers; });
    EXPECT_EQ(m_answers, 1);
    ExpectNothingLeftBehind();
}

} // namespace
