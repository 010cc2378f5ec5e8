/*
 * Checks the gate around interstitial ads: a cover hides the screen while an ad is on its way or
 * showing, and the caller's callback runs once when the request ends. A request can end by the ad
 * closing, by the cover closing or by a newer cover replacing it. While one is open, further
 * requests are dropped without an answer.
 */
#include "core/facade/Lumora.h"
#include "kit/interstitial/InterstitialManager.h"
#include "platform/standin/StandInAdNetwork.h"
#include "records/settings/GameSettings.h"
#include "support/OnlineHarness.h"

namespace {

using LmGameplay::PopupClearInterstitial;

constexpr const char* LOCATION = "interstitial_results";
constexpr const char* COVER = "PopupClearInterstitial";

/// The services, online, with an interstitial ready to show.
class InterstitialGate : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Settle());
        AdSettings& ads = *Lumora::GetGameSettings()->adSettings;
        // With both delays at zero, an ad may be shown straight after start.
        ads.firstTimeInterstitialStartDelay = 0;
        ads.interstitialStartDelay = 0;
    }

    void Request() {
        Lumora::ShowInterstitialAd(LOCATION, [this] { ++answers; });
    }

    Testing::OnlineHarness game{{.ads = true}};
    int answers = 0;
};

TEST_F(InterstitialGate, CoversTheScreenDuringTheAdAndDropsASecondRequest) {
    Request();
    Request();
    // The cover comes between 0.4 and 0.6 seconds after the request.
    game.Run(0.4f);
    EXPECT_FALSE(game.IsShown(COVER));
    game.Run(0.2f);
    EXPECT_TRUE(game.IsShown(COVER));
    EXPECT_EQ(answers, 0);

    game.Tap("CloseAd");
    game.Run(1);
    EXPECT_FALSE(game.IsShown(COVER));
    // One answer for two requests: the second was dropped, not queued.
    EXPECT_EQ(answers, 1);
}

TEST_F(InterstitialGate, ClosingTheCoverAnswersOnceEvenIfTheAdComesLater) {
    Testing::Harness::AdNetwork().interstitial.showDelay = 3;
    Request();
    ASSERT_TRUE(game.WaitFor(COVER));
    PopupClearInterstitial::ClosePopUp();
    EXPECT_EQ(answers, 1);
    game.Tap("CloseAd");
    game.Run(1);
    EXPECT_EQ(answers, 1);
}

TEST_F(InterstitialGate, ATapAnywhereClosesTheCover) {
    // Raises the cover directly, with no request waiting behind it.
    LmGameplay::InterstitialManager::Instance()->OnInterstitialShown();
    ASSERT_TRUE(game.WaitFor(COVER));
    game.TapAt({2, 2});
    game.Step();
    EXPECT_FALSE(game.IsShown(COVER));
}

TEST_F(InterstitialGate, ANewerCoverEndsTheRequestAndCanStillBeClosed) {
    Request();
    ASSERT_TRUE(game.WaitFor(COVER));
    const auto newer = PopUpBase::ShowPopup<PopupClearInterstitial>(PopupClearInterstitial::PREFAB_NAME);
    EXPECT_EQ(answers, 1);
    // Gives the older cover time to go. The newer one must survive that and still be the one
    // ClosePopUp reaches.
    game.Step(2);
    ASSERT_TRUE(newer);
    PopupClearInterstitial::ClosePopUp();
    EXPECT_TRUE(newer->IsClosing());
}

TEST(InterstitialGateWithoutAds, AnswersAtOnceAndOutlivesACallbackThatThrowsOrAsksAgain) {
    Testing::Harness game;
    int answers = 0;
    const auto answer = [&] { ++answers; };
    Testing::ExpectError("spilt paint");
    Lumora::ShowInterstitialAd(LOCATION, [&] {
        // Asked from inside the outer callback, this request counts as a second one and is
        // dropped, so answers stays at 0.
        Lumora::ShowInterstitialAd(LOCATION, answer);
        throw std::runtime_error("spilt paint");
    });
    EXPECT_EQ(answers, 0);

    Lumora::ShowInterstitialAd(LOCATION, nullptr);
    // Gets its answer only if neither the exception nor the null callback has left the gate shut.
    Lumora::ShowInterstitialAd(LOCATION, answer);
    EXPECT_EQ(answers, 1);
    game.Run(1);
    EXPECT_FALSE(game.IsShown(COVER));
}

} // namespace
