/*
 * Follows a request for a rewarded video to the one result its caller gets, and to the moment it
 * arrives. Results collect in m_results, where each check empties the list again, so a doubled or
 * misplaced result shows up in the next check or in TearDown. Between request and result lie the
 * blocker, which retries and finally gives up, and the two seconds after a close in which a late
 * reward still counts.
 */
#include "ads/AdSystemsTest.h"
#include "ads/providers/AdsProviderBase.h"

namespace {

using LmAds::VideoResult;
using LmXPromo::XPromoEvents;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* BLOCKER = "RewardAdBlocker";

class RewardedVideos : public AdSystemsTest {
protected:
    void Request() {
        Ads().ShowRewardAdAd("double", [this](VideoResult result) { m_results.push_back(result); });
    }

    /// Runs until there is one more result, which has to take that long.
    void ExpectAfter(float seconds, VideoResult result) {
        if (seconds > 0) {
            // A wait of 2 s is checked by running 1.85 s without a result and then 0.3 s with
            // exactly one, so the result has to fall between 1.85 s and 2.15 s.
            m_app.Run(seconds - 0.15f);
            EXPECT_THAT(m_results, IsEmpty());
        }
        m_app.Run(0.3f);
        EXPECT_THAT(std::exchange(m_results, {}), ElementsAre(result));
    }

    void TearDown() override {
        // Ten more seconds give a forgotten timer the chance to deliver a second result, which
        // would fail here.
        m_app.Run(10);
        EXPECT_THAT(m_results, IsEmpty());
        ExpectNothingLeftBehind();
    }

    static RewardAdBlockerSettings& Blocker() { return *Settings().rewardAdBlockerSettings; }

    std::vector<VideoResult> m_results;
};

TEST_F(RewardedVideos, TheCloseAndTheRewardMakeOneResultInEitherOrder) {
    struct Case {
        // Seconds from the close to the reward. A reward after 1 s finishes the video at that
        // moment; one after 2.5 s misses the limit of 2 s, and the video has by then been reported
        // as skipped.
        std::optional<float> rewardAfterClose;
        const char* button;
        float wait;
        VideoResult result;
    };
    // Rewarded videos have to play even with ads switched off, unlike interstitials.
    Ads().SetAdsEnabled(false);

    // The reward that comes too late must not count for the video after it.
    for (const Case& test :
         {Case{{}, "CollectReward", 0, VideoResult::Finished}, Case{1, "CollectReward", 1, VideoResult::Finished},
          Case{2.5f, "CollectReward", 2, VideoResult::Skipped}, Case{{}, "CloseAd", 2, VideoResult::Skipped}}) {
        SCOPED_TRACE(test.rewardAfterClose.value_or(0));
        Network().rewardAfterClose = test.rewardAfterClose;
        Request();
        m_app.Run(1);
        EXPECT_TRUE(IsMuted());
        EXPECT_FALSE(m_app.IsShown(BLOCKER));
        m_app.Tap(test.button);
        ExpectAfter(test.wait, test.result);
        ExpectNothingLeftBehind();
        EXPECT_THAT(std::exchange(m_events, {}), ElementsAre("started", "shown double"));
    }
}

TEST_F(RewardedVideos, TheWaitForALateRewardDoesNotSkipTheNextVideo) {
    Request();
    m_app.Tap("CloseAd");
    m_app.Run(1);
    // This comes one second into the wait for the first video's reward. That wait must end without
    // a result of its own, so that the only one in the list belongs to the second video.
    Request();
    m_app.Tap("CollectReward");
    ExpectAfter(0, VideoResult::Finished);
}

TEST_F(RewardedVideos, TheBlockerRetriesUntilItsDurationIsOver) {
    Blocker().duration = 5'000;
    Blocker().retryInterval = 2'000;
    Network().video.showFailure = {{1023, "Broken"}};
    Request();
    ExpectAfter(5, VideoResult::Failed);
    // Four attempts still make one pair of events and one result for the caller.
    EXPECT_THAT(Network().record.videoShows, ElementsAre("double", "double", "double", "double"));
    EXPECT_THAT(m_events, ElementsAre("started", "failed"));
}

TEST_F(RewardedVideos, ARetryCanStillBringTheVideo) {
    Network().video.showFailure = {{1023, "Broken"}};
    Request();
    m_app.Run(2.5f);
    // From here on the next retry succeeds, without a new request from the caller.
    Network().video.showFailure.reset();
    m_app.Tap("CollectReward");
    ExpectAfter(0, VideoResult::Finished);
}

TEST_F(RewardedVideos, ALostConnectionEndsTheRequestAtOnce) {
    Request();
    m_app.SetOnline(false);
    ExpectAfter(0, VideoResult::FailedNoInternet);
}

TEST_F(RewardedVideos, WithNothingToShowTheBlockerGivesUpWhateverHappensMeanwhile) {
    Blocker().duration = 3'000;
    Blocker().overtimeToKill = 500;
    Network().video.cappedPlacements = {"double"};
    EXPECT_FALSE(Ads().CanShowRewardAd("double"));
    // The cap holds for its own placement only, so a question without a placement is still
    // answered with yes.
    EXPECT_TRUE(Ads().CanShowRewardAd(""));

    Ads().ShowRewardAdAd("double", [](VideoResult) { ADD_FAILURE(); });
    // The second request takes over from the first, whose callback must not run, and the two share
    // one popup.
    Request();
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    // Neither losing the settings nor the escape key may end the wait early or leave it without a
    // result.
    Lumora::GetGameSettings()->adSettings = nullptr;
    m_app.PressKey(Engine::Key::ESCAPE);
    ExpectAfter(4, VideoResult::Failed);
    EXPECT_THAT(Network().record.videoShows, IsEmpty());
}

TEST_F(RewardedVideos, AVideoThatLoadsInOvertimeStillAnswersTheCaller) {
    Network().video.fill = false;
    Request();
    m_app.Run(5.2f);
    // Raised by hand, because the network has no fill and would not report a load itself. The
    // caller must get a result even so.
    LmAds::AdsProviderBase::OnRewardedVideoAdLoadedEvent.Raise();
    ExpectAfter(0, VideoResult::Failed);
}

TEST_F(RewardedVideos, WithoutABlockerFailureIsImmediateAndTheCallbackMayAskAgain) {
    Blocker().enabled = false;
    Network().video.fill = false;
    Ads().ShowRewardAdAd("first", [this](VideoResult result) {
        EXPECT_EQ(result, VideoResult::Failed);
        // The fill has to be back before the nested request. The outer one made no attempt at a
        // show without it, which is why only "double" is on record, and that before any frame has
        // run.
        Network().video.fill = true;
        Request();
    });
    EXPECT_THAT(Network().record.videoShows, ElementsAre("double"));
    m_app.Tap("CollectReward");
    ExpectAfter(0, VideoResult::Finished);
}

TEST_F(RewardedVideos, AHouseAdEarnsTheRewardUnlessItIsSimulated) {
    ReplaceManager();
    Request();
    EXPECT_FALSE(m_app.IsShown(BLOCKER));
    XPromoEvents::SendOnRewardAdRewardedEvent();
    ExpectAfter(0, VideoResult::Finished);
    EXPECT_THAT(Network().record.videoShows, IsEmpty());

    m_house.simulated = true;
    // A simulated house ad passes the request on to the network, whose video is closed here
    // without a reward.
    Request();
    m_app.Tap("CloseAd");
    ExpectAfter(2, VideoResult::Skipped);
}

TEST_F(RewardedVideos, ThePlayerIsToldWhyThereWasNoVideo) {
    Blocker().enabled = false;
    int failures = 0;
    for (const auto& [code, key] :
         {std::pair(1023, "PopupNoConnection.NoAdToShow"), std::pair(520, "PopupNoConnection.NoConnection")}) {
        Network().video.showFailure = {{code, "Broken"}};
        Lumora::ShowRewardAd(
            "double", [] { ADD_FAILURE(); }, [&] { ++failures; });
        ASSERT_TRUE(m_app.WaitFor("PopUpInfo"));
        m_app.Tap("Okay");
        EXPECT_EQ(m_app.TextOf("PopUpInfo/Body"), Lumora::GetLocalisedText(key));
        // The next round looks for a popup of the same name, so this one has to be gone first.
        ASSERT_TRUE(m_app.WaitUntilGone("PopUpInfo"));
    }
    EXPECT_EQ(failures, 2);
}

} // namespace
