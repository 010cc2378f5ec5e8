#include "game/ScreenFixture.h"
#include "game/progression/LevelUpScreen.h"
#include "platform/standin/StandInAdNetwork.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// With videos to watch, and five pictures held back.
class VideoRewards : public ScreenFixture {
protected:
    // The ads option and the locked pictures are set before the base SetUp, because that restarts
    // the game and the home screen then starts with both. Going online comes last, once home is
    // reached.
    void SetUp() override {
        game.Options().ads = true;
        Lumora::SetList(BucketGameplay::LOCKED_WORDS_LIST, Names{"Fox", "Owl", "Bee", "Crab", "Lion"});
        ScreenFixture::SetUp();
        game.SetOnline(true);
    }

    void ShowLevelUp() {
        Show(ScreenID::LEVEL_UP_SCREEN).As<LevelUpScreen>()->ConfigUnlocks(XPManager::GetDataForLevel());
    }

    void WatchToTheEnd() {
        // The reward is collected first, and the half second then lets the game act on it.
        game.Tap("CollectReward");
        game.Run(0.5f);
    }

    // Refers to the network's own record, so it grows with each video shown.
    static const Names& Placements() { return Testing::Harness::AdNetwork().record.videoShows; }
};

TEST_F(VideoRewards, TheHomeOfferUnlocksEveryHeldBackPicture) {
    EXPECT_EQ(game.TextOf("Offer/Count"), "5");
    game.Tap("WatchVideo");
    WatchToTheEnd();
    EXPECT_THAT(Placements(), ElementsAre("reward_painting_home"));
    // The five pictures held back are among these 11, so six were open before.
    EXPECT_EQ(game.TextOf("Collection"), "11/54 paintings");
    EXPECT_FALSE(game.IsShown("WatchVideo"));
}

TEST_F(VideoRewards, AVideoDoublesTheAward) {
    ShowResults(40);
    game.Tap("Double");
    WatchToTheEnd();
    ASSERT_TRUE(game.WaitFor("StartScreen"));
    // The score of 40 is awarded twice.
    EXPECT_EQ(XPManager::GetCurrentXP(), 80);
}

TEST_F(VideoRewards, TheLevelUpsVideoUnlocksAllAndLeadsHome) {
    ShowLevelUp();
    game.Tap("UnlockAll");
    WatchToTheEnd();
    EXPECT_THAT(Placements(), ElementsAre("reward_painting_levelup"));
    // Three more than after the home offer, which unlocks the same five.
    EXPECT_EQ(game.TextOf("StartScreen/Collection"), "14/54 paintings");
}

TEST_F(VideoRewards, ThePicturesAVideoUnlockedOutliveACrash) {
    for (const std::string button : {"WatchVideo", "UnlockAll"}) {
        Lumora::SetList(BucketGameplay::LOCKED_WORDS_LIST, Names{"Fox", "Owl"});
        // The locked list is saved here because the kill below gives the game no chance to save.
        // What the video unlocked must therefore have been saved by the game itself, at once.
        Lumora::Save();
        if (button == "UnlockAll") {
            ShowLevelUp();
        }
        game.Tap(button);
        WatchToTheEnd();
        game.KillAndRestart();
        AwaitHome();
        EXPECT_THAT(XPManager::GetUnlockedImageNames(), testing::IsSupersetOf({"Fox", "Owl"})) << button;
        EXPECT_THAT(XPManager::GetLockedImagesForVideoReward(), IsEmpty()) << button;
    }
}

TEST_F(VideoRewards, AVideoThatOutlastsItsScreenStillUnlocksAndChangesNoScreen) {
    for (const std::string button : {"WatchVideo", "UnlockAll"}) {
        if (button == "UnlockAll") {
            ShowLevelUp();
        }
        game.Tap(button);
        // The screen that asked for the video is replaced while the video is still open. The
        // reward must not depend on that screen, and its end must not lead away from the new one.
        Show(ScreenID::GAME_OVER);
        WatchToTheEnd();
        EXPECT_THAT(XPManager::GetLockedImagesForVideoReward(), IsEmpty()) << button;
        EXPECT_TRUE(game.IsShown("GameOverScreen")) << button;
    }
}

} // namespace
