/*
 * Checks experience points, level-ups and the pictures they grant, from the arithmetic in the
 * manager to the screens that reveal the rewards. A level's rewards are split into unlocked names
 * and names held back for a video, and both lists are stored. The later tests claim a result and
 * then restart or kill the game, to show that the level and its pictures are granted once.
 */
#include "game/ScreenFixture.h"
#include "game/pictures/PictureManager.h"
#include "game/progression/LevelUpScreen.h"

#include <fmt/format.h>

namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

class Progression : public ScreenFixture {
protected:
    static XPManager::LevelData Entry(Names reward, int free) {
        auto entry = std::make_shared<XPSettings::XPLevelData>();
        entry->reward = std::move(reward);
        entry->numberOfFreePaintings = free;
        return entry;
    }

    void ShowLevelUp(const XPManager::LevelData& entry) {
        Show(ScreenID::LEVEL_UP_SCREEN).As<LevelUpScreen>()->ConfigUnlocks(entry);
    }
};

TEST_F(Progression, AnAwardRaisesOneLevelAtMostAndDropsTheSurplus) {
    XPSettings& xp = *Settings().xpSettings;
    xp.xpStartOffset = 100;
    xp.xpMultiplier = 50;
    // An override of 0 leaves the formula in force: level 1 needs 100 + 1 × 50 = 150, so the award
    // of 149 falls one short.
    xp.levelData[0]->xpOverride = 0;
    xp.levelData[1]->xpOverride = 10;
    Names events;
    const Engine::Tracked listener;
    XPManager::LevelUp.Subscribe(&listener, [&](int level, const XPManager::LevelData& data) {
        // The entry passed along describes the level just completed, so reaching level 2 comes
        // with "level_1".
        events.push_back(fmt::format("level {} after {}", level, data->description));
    });
    // The total is stored before anyone hears of it, so a listener that saves sees it too.
    XPManager::XPEarned.Subscribe(&listener, [&](int total) {
        events.push_back(total == XPManager::GetCurrentXP() ? std::to_string(total) : "unsaved");
    });

    // The award of 1 completes the 150 points, and the total starts again at 0. The largest int
    // then raises one further level, and its surplus is dropped rather than carried on.
    for (const int award : {149, 0, 1, std::numeric_limits<int>::max()}) {
        XPManager::AwardXp(award);
    }
    EXPECT_THAT(events, ElementsAre("149", "149", "level 2 after level_1", "0", "level 3 after level_2", "0"));
    // Level 3 has no override set here, so the formula gives 100 + 3 × 50 = 250.
    EXPECT_EQ(XPManager::GetXPToCompleteNextLevel(), 250);
}

TEST_F(Progression, DamagedValuesAndAnEmptyTableFallBack) {
    // This runs before the settings are replaced, because the empty table below has no titles to
    // fall back on.
    EXPECT_EQ(XPManager::GetTitle(99), "Emperor of Painting");
    Lumora::SetInt(BucketGameplay::XP_LEVEL, -7);
    Settings().xpSettings = std::make_shared<XPSettings>();
    EXPECT_EQ(XPManager::GetXPLevel(), 1);
    EXPECT_EQ(XPManager::GetXPDeltaNormalised(), 0);
    EXPECT_EQ(XPManager::GetCurrentTitle(), "");
}

TEST_F(Progression, TheLastRewardsAreFreeAndTheRestHeldBack) {
    struct Case {
        Names reward;
        int free;
        Names heldBack;
        Names unlocked;
    };
    // The free number counts from the end of three places, not of the list: places from 3 - free
    // onwards are free, counting from 0. One free place is thus place 2, which a list of two names
    // does not reach, so both are held back. Two free places start at place 1, which frees three
    // of four names.
    const std::vector<Case> cases{
        {{"Fox", "Owl", "Bee"}, 1, {"Fox", "Owl"}, {"Bee"}},
        {{"Fox", "Owl", "Bee"}, 9, {}, {"Fox", "Owl", "Bee"}},
        {{"Fox", "Owl"}, 1, {"Fox", "Owl"}, {}},
        {{"Fox", "Nothing", "Bee", "Crab"}, 2, {"Fox"}, {"Nothing", "Bee", "Crab"}},
        {{"Fox", "Owl", "Bee", "Crab"}, -1, {"Fox", "Owl", "Bee", "Crab"}, {}},
    };
    for (const Case& c : cases) {
        // Both lists are stored and would otherwise still hold the names of the case before.
        Lumora::SetList(BucketGameplay::LOCKED_WORDS_LIST, Names());
        Lumora::SetList(BucketGameplay::UNLOCKED_WORDS_LIST, Names());
        ShowLevelUp(Entry(c.reward, c.free));
        EXPECT_EQ(XPManager::GetLockedImagesForVideoReward(), c.heldBack);
        EXPECT_EQ(XPManager::GetUnlockedImageNames(), c.unlocked);

        game.Run(2.6f);
        // Names are held back from the front, so the first reward is locked whenever any name is.
        EXPECT_EQ(game.IsShown("Reward1/Lock"), !c.heldBack.empty());
        EXPECT_EQ(game.IsShown("Reward3"), c.reward.size() >= 3);
        EXPECT_EQ(game.IsShown("UnlockAll"), !c.heldBack.empty());
        // The way out depends on the split: with something held back the player has to decline the
        // offer.
        game.Tap(c.heldBack.empty() ? "TapToContinue" : "NoThanks");
        EXPECT_TRUE(game.IsShown("StartScreen"));
    }
}

TEST_F(Progression, ALevelUpWithoutAnEntryCanStillBeLeft) {
    ShowLevelUp(nullptr);
    game.Tap("TapToContinue");
    EXPECT_TRUE(game.IsShown("StartScreen"));
}

TEST_F(Progression, AClaimThatFillsTheBarRevealsTheLevelAndItsPictures) {
    ShowResults(95);
    game.Tap("Claim");
    ASSERT_TRUE(game.WaitFor("LevelUpScreen"));
    // The badge still shows the old level when the screen opens, and changes to 2 during the
    // reveal.
    EXPECT_EQ(game.TextOf("Badge/Number"), "1");
    ASSERT_TRUE(game.WaitFor("NoThanks"));
    EXPECT_EQ(game.TextOf("Badge/Number"), "2");
    EXPECT_EQ(game.TextOf("Painter"), "Budding Painter");
    EXPECT_EQ(PictureOn("Reward1"), "Apple");
    EXPECT_THAT(PictureManager::Instance()->GetCurrentPicture(), AnyOf("Chick", "Rainbow"));

    game.Restart();
    // The exact list shows that the restart neither loses the two pictures nor adds them a second
    // time.
    EXPECT_THAT(XPManager::GetUnlockedImageNames(), ElementsAre("Chick", "Rainbow"));
}

TEST_F(Progression, AKillBetweenTheAwardAndTheRevealGrantsThePicturesOnce) {
    ShowResults(95);
    game.Tap("Claim");
    // The level is stored before its reveal; the kill has to fall into this gap.
    ASSERT_TRUE(game.RunUntil([] { return XPManager::GetXPLevel() == 2; }));
    game.KillAndRestart();
    AwaitHome();
    EXPECT_THAT(PictureManager::Instance()->GetCurrentPicture(), AnyOf("Chick", "Rainbow"));
    EXPECT_EQ(PictureOn("Thumbnail1"), "Apple");

    // The first start after the kill made up for the lost reveal, and a second start must not
    // grant the pictures again.
    game.Restart();
    EXPECT_EQ(XPManager::GetXPLevel(), 2);
    EXPECT_THAT(XPManager::GetUnlockedImageNames(), ElementsAre("Chick", "Rainbow"));
    EXPECT_THAT(XPManager::GetLockedImagesForVideoReward(), ElementsAre("Apple"));
}

TEST_F(Progression, AnOfferThatFailsOfflineCanBeTriedAgain) {
    EXPECT_FALSE(game.IsShown("WatchVideo"));
    Lumora::SetList(BucketGameplay::LOCKED_WORDS_LIST, Names{"Fox"});
    // The screen is shown again because it was first shown while nothing was held back.
    Show(ScreenID::START_SCREEN);
    EXPECT_EQ(game.TextOf("OfferTitle"), "New painting!");
    // The second attempt proves that the failed one left the button working.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.Tap("WatchVideo");
        game.Tap("PopUpInfo/Okay");
        ASSERT_TRUE(game.WaitUntilGone("PopUpInfo"));
    }
    EXPECT_THAT(XPManager::GetUnlockedImageNames(), IsEmpty());
}

} // namespace
