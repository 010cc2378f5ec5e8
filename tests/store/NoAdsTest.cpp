/*
 * Buys "NoAds" on the home screen and checks what is still shown, both at once and after a crash
 * without a server. The banner and the interstitial are first seen to come, so that their absence
 * later means something.
 */
#include "core/facade/AdsAccess.h"
#include "core/facade/Lumora.h"
#include "support/OnlineHarness.h"
#include "support/Player.h"

namespace {

TEST(NoAds, BoughtOnTheHomeScreenLeavesOnlyVideosAndOutlivesACrash) {
    Testing::OnlineHarness game({.scene = "Boot", .ads = true});
    Testing::Player(game).SkipTutorial();
    const auto interstitialIsDue = [&game] {
        // One frame of 600 seconds takes the clock ten minutes on, and a second of ordinary frames
        // then lets the game react.
        game.Step(1, 600);
        game.Run(1);
        return Vovaduva::Ads()->CanShowInterstitialAd("interstitial_results");
    };
    const auto expectOnlyVideos = [&] {
        EXPECT_FALSE(interstitialIsDue());
        EXPECT_FALSE(game.IsShown("SampleBanner"));
        EXPECT_FALSE(game.IsShown("NoAds"));
        EXPECT_TRUE(Vovaduva::Ads()->CanShowRewardAd("reward_painting_levelup"));
    };
    ASSERT_TRUE(game.Settle());
    ASSERT_TRUE(game.WaitFor("SampleBanner"));
    ASSERT_TRUE(interstitialIsDue());

    game.Tap("NoAds");
    game.Tap("PurchaseSheet/Confirm");
    expectOnlyVideos();

    // The server is out of reach from here on, while the ad network comes back.
    game.peer.Stop();
    game.SetOnline(false);
    game.KillAndRestart();
    ASSERT_TRUE(game.WaitFor("StartScreen"));
    EXPECT_TRUE(Lumora::HasPurchasedNoAds());
    game.SetOnline(true);
    game.Run(6);
    expectOnlyVideos();
}

} // namespace
