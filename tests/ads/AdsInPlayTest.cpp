#include "ads/AdSystemsTest.h"
#include "game/flow/GameplayEvents.h"
#include "game/progression/XPManager.h"
#include "support/Player.h"

namespace {

constexpr const char* AD = "SampleInterstitial";
constexpr const char* RESULTS_SCREEN = "LevelCompleteScreen";

/// The real game with the default settings, on the home screen of its second boot.
class AdsInPlay : public AdSystemsTest {
protected:
    AdsInPlay() : AdSystemsTest("Boot") {}

    // The base SetUp is not called, so delays and cool-downs keep their configured values.
    void SetUp() override {
        m_player.SkipTutorial();
        ASSERT_TRUE(m_app.Settle());
        GameplayEvents::LevelComplete.Subscribe(&m_listener, [this] { ++m_resultsOpened; });
    }

    void OutwaitTheCoolDowns() { m_app.Step(1, 200); }

    void PlayUntilTimeIsUp() {
        m_player.StartRound();
        m_player.RunOutClock();
    }

    // The exchange sets the count back to zero, so each round in a test is judged by itself and a
    // second opening of the results would fail.
    void ExpectResultsOnce() {
        m_player.Await(RESULTS_SCREEN);
        ExpectNothingLeftBehind();
        EXPECT_EQ(std::exchange(m_resultsOpened, 0), 1);
    }

    void Claim() {
        m_player.Claim();
        m_player.Await("StartScreen");
    }

    /// Plays a round, and gives the points that a plain claim would earn.
    int PlayForPoints() {
        auto& experience = *Lumora::GetGameSettings()->gameplaySettings->xpSettings;
        experience.levelData.at(0)->xpOverride = 1000;
        m_player.PlayRound(Testing::Player::Effort::TRACE);
        m_player.Await("Claim");
        const int score = std::stoi(m_app.TextOf("Player/Score"));
        // With a score of zero the checks on single and double points would pass without proving
        // anything.
        EXPECT_GT(score, 0);
        return score;
    }

    Testing::Player m_player{m_app};
    int m_resultsOpened = 0;
};

TEST_F(AdsInPlay, AnAdFollowsARoundOnlyAfterTheStartDelayAndOutsideTheCoolDown) {
    EXPECT_TRUE(m_app.WaitFor("SampleBanner", 6));
    PlayUntilTimeIsUp();
    ExpectResultsOnce();
    Claim();

    OutwaitTheCoolDowns();
    PlayUntilTimeIsUp();
    m_player.Await(AD);
    m_app.Run(2);
    EXPECT_TRUE(IsMuted());
    // The results wait behind the ad: they open only after it is closed.
    EXPECT_EQ(m_resultsOpened, 0);
    m_app.Tap("CloseAd");
    ExpectResultsOnce();
    Claim();

    // This round follows without outwaiting the cool-down, so no ad is shown. The record therefore
    // holds one show for three rounds.
    PlayUntilTimeIsUp();
    ExpectResultsOnce();
    EXPECT_THAT(Network().record.interstitialShows, testing::ElementsAre(RESULTS));
}

TEST_F(AdsInPlay, ASlowAdPlaysOverTheResults) {
    OutwaitTheCoolDowns();
    // The ad takes so long to appear that the results open first. Closing it must not open them a
    // second time.
    Network().interstitial.showDelay = 2;
    PlayUntilTimeIsUp();
    m_player.Await(AD);
    EXPECT_EQ(m_resultsOpened, 1);
    m_app.Tap("CloseAd");
    ExpectResultsOnce();
}

TEST_F(AdsInPlay, NoRoundIsStrandedByAFailedAdOrByNoFill) {
    OutwaitTheCoolDowns();
    Network().interstitial.showDelay = 1;
    Network().interstitial.showFailure = {{7, "Broken"}};
    PlayUntilTimeIsUp();
    ExpectResultsOnce();
    EXPECT_EQ(Network().record.interstitialShows.size(), 1U);
    Claim();

    Network().interstitial.fill = false;
    PlayUntilTimeIsUp();
    ExpectResultsOnce();
    Claim();

    // The ad is still loading when the round ends, the third case after a failed show and an empty
    // stock. The player dismisses a pop-up to go on.
    Network().interstitial.loadDelay = 1000;
    PlayUntilTimeIsUp();
    m_app.Tap("ClearInterstitialPopUp/Dismiss");
    ExpectResultsOnce();
}

TEST_F(AdsInPlay, ARewardThatFollowsTheCloseDoublesThePointsOnce) {
    const int points = PlayForPoints();
    // The reward arrives only after the ad has closed, so a close without a reward must not be
    // taken for a skip straight away.
    Network().rewardAfterClose = 1;
    m_app.Tap("Double");
    m_app.Tap("CollectReward");
    m_player.Await("StartScreen");
    ExpectNothingLeftBehind();
    EXPECT_EQ(XPManager::GetCurrentXP(), 2 * points);
}

TEST_F(AdsInPlay, ASkippedOrFailedVideoGivesNothingAndLeavesTheChoiceOpen) {
    const int points = PlayForPoints();
    m_app.Tap("Double");
    m_app.Tap("CloseAd");
    m_app.Run(3);
    ExpectNothingLeftBehind();

    Network().video.showFailure = {{1023, "Broken"}};
    m_app.Tap("Double");
    m_app.Run(2);
    EXPECT_FALSE(m_app.CanReach("Claim"));
    m_player.Await("PopUpInfo");
    m_app.Tap("PopUpInfo/Okay");
    EXPECT_EQ(m_app.TextOf("PopUpInfo/Body"), Lumora::GetLocalisedText("PopupNoConnection.NoAdToShow"));
    ExpectNothingLeftBehind();

    // Neither attempt paid anything or used up the claim, which still gives the plain points once.
    EXPECT_EQ(XPManager::GetCurrentXP(), 0);
    Claim();
    EXPECT_EQ(XPManager::GetCurrentXP(), points);
}

} // namespace
