/*
 * Checks the results screen from the scores counting up to the way home. A result is shown, the
 * choice between claiming and doubling is awaited, and the tests then follow the award into the
 * stored experience points, including late or repeated video callbacks and a kill. The ranking
 * also sets the next difficulty: a win raises the stored steps and a loss lowers them. The last
 * tests cover the emoji reactions that run over the rows until the claim.
 */
#include "game/ScreenFixture.h"
#include "game/emojis/EmojiWidgets.h"
#include "game/results/LevelCompleteScreen.h"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;

class Results : public ScreenFixture {
protected:
    static constexpr std::array ROWS{"Player", "Rival1", "Rival2", "Rival3"};

    Engine::Ref<LevelCompleteScreen> AwaitChoice(int playerScore) {
        const auto screen = ShowResults(playerScore).As<LevelCompleteScreen>();
        // Which of the two panels appears depends on the settings, so either one ends the wait.
        EXPECT_TRUE(game.RunUntil([&] { return game.IsShown("DoubleChoice") || game.IsShown("PlainChoice"); }));
        return screen;
    }

    /// "place name score" of each row, from the top of the screen down.
    Names Ranking() const {
        // Sorting by falling height gives the order seen on screen. Rows at exactly the same
        // height would replace each other, so the ranking is read once the rows have settled.
        std::map<float, std::string, std::greater<>> byHeight;
        for (const std::string row : ROWS) {
            byHeight[game.PointOn(row).y] = fmt::format("{} {} {}", game.TextOf(row + "/Place"),
                                                        game.TextOf(row + "/Name"), game.TextOf(row + "/Score"));
        }
        Names rows;
        for (const auto& [height, row] : byHeight) {
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(Results, ScoresCountUpWithoutOvershootingAndRowsSortIntoPlaces) {
    ShowResults(57);
    ASSERT_TRUE(game.WaitFor("Player/Score"));
    int shown = 0;
    while (!game.IsShown("Player/Medal")) {
        const int now = std::stoi(game.TextOf("Player/Score"));
        // The count may not fall, and the ranking below reads 57 at the end, so together they rule
        // out any value above 57 among those sampled.
        ASSERT_GE(now, shown);
        shown = now;
        game.Step(1, 1.0f / 20);
    }
    ASSERT_TRUE(game.WaitFor("Claim"));
    EXPECT_THAT(Ranking(), ElementsAre("1 Cy 70", "2 Me 57", "3 Bob 50", "4 Ann 30"));
    EXPECT_FALSE(game.IsShown("ConfettiLeft"));
    // Second place counts as a loss.
    EXPECT_EQ(Lumora::GetInt(BucketGameplay::DYNAMIC_DIFFICULTY), -Settings().dynamicDifficulty->loseDecreaseAmount);

    game.Tap("Claim");
    AwaitHome();
    EXPECT_EQ(game.TextOf("Ribbon/Place"), "2nd");
}

TEST_F(Results, TheBarShowsOneStepPastTheAwardBeforeItGivesIt) {
    // The bar is expected to show up to 70, which must fit into the level so that no level-up
    // interferes.
    ASSERT_GE(XPManager::GetXPToCompleteNextLevel(), 70);
    AwaitChoice(60);
    game.Tap("Claim");
    Names frames;
    while (XPManager::GetCurrentXP() == 0 && frames.size() < 20) {
        game.Step(1, 0.25f);
        const float fill = game.Get<Engine::Image>("LevelTrack/Fill").FillAmount();
        // The fill is a share of the level, so multiplying by the level's points turns it back
        // into points: 0.1 of 100 would be 10.
        const auto shown = Engine::RoundToInt(fill * static_cast<float>(XPManager::GetXPToCompleteNextLevel()));
        if (game.IsShown("LevelTrack/Award")) {
            frames.push_back(fmt::format("{} {}", shown, game.TextOf("LevelTrack/Award/Amount")));
        } else if (XPManager::GetCurrentXP() > 0) {
            // Steps before the award appears are not recorded; the step in which the points arrive
            // is, and it ends the loop.
            frames.push_back(fmt::format("{} given", shown));
        }
    }
    // The bar gains 10 a step while the award loses 10, so they add up to 60. One more step shows
    // 70 before the bar settles on the 60 really given.
    EXPECT_THAT(frames, ElementsAre("10 50", "20 40", "30 30", "40 20", "50 10", "60 0", "70 0", "60 given"));
    EXPECT_EQ(XPManager::GetCurrentXP(), 60);
}

TEST_F(Results, AWinThrowsConfettiAndMakesTheOpponentsStronger) {
    AwaitChoice(80);
    EXPECT_TRUE(game.IsShown("ConfettiLeft"));
    EXPECT_EQ(Lumora::GetInt(BucketGameplay::DYNAMIC_DIFFICULTY), Settings().dynamicDifficulty->winIncreaseAmount);
}

TEST_F(Results, ADoubledAwardIsGivenOnceAndSurvivesAKill) {
    Settings().xpSettings->xpPerPoint = 0.5f;
    const auto screen = AwaitChoice(57);
    // The second callback and the two calls after it each try to trigger the award or the way out
    // again; one doubled award must result.
    screen->VideoSuccess();
    screen->VideoSuccess();
    screen->ResetGame();
    screen->TryGoHome();
    ASSERT_TRUE(game.RunUntil([] { return XPManager::GetCurrentXP() > 0; }));
    game.KillAndRestart();
    // Half a point each for 57 gives 28.5, cut to 28 before doubling, hence 56. Doubling first
    // would have given 57.
    EXPECT_EQ(XPManager::GetCurrentXP(), 56);
}

TEST_F(Results, AVideoThatEndsAfterTheClaimChangesNothing) {
    const auto screen = AwaitChoice(40);
    game.Tap("Claim");
    screen->VideoSuccess();
    AwaitHome();
    EXPECT_EQ(XPManager::GetCurrentXP(), 40);
}

TEST_F(Results, OfflineTheDoubleButtonExplainsItselfAndLeavesTheChoiceOpen) {
    AwaitChoice(40);
    game.Tap("Double");
    game.Tap("PopUpInfo/Okay");
    game.Tap("Claim");
    AwaitHome();
    EXPECT_EQ(XPManager::GetCurrentXP(), 40);
}

TEST_F(Results, AScoreBelowZeroTakesNothingAwayAndStillLeadsOn) {
    Lumora::SetInt(BucketGameplay::CURRENT_XP, 20);
    Settings().levelCompleteShowDoubleGemButton = false;
    Settings().autoPlayAgain = true;
    AwaitChoice(-1);
    EXPECT_EQ(game.TextOf("Player/Score"), "-1");
    EXPECT_FALSE(game.IsShown("ClaimGems"));
    game.Tap("Continue");
    EXPECT_TRUE(game.WaitFor("FindingPlayersScreen"));
    EXPECT_EQ(XPManager::GetCurrentXP(), 20);
}

TEST_F(Results, ALevelBeyondTheTableGoesStraightHome) {
    Lumora::SetInt(BucketGameplay::XP_LEVEL, 40);
    // One point short of the next level, the award of 40 is sure to complete it. Level 41 has no
    // entry to reveal, so the way leads home without a level-up screen.
    Lumora::SetInt(BucketGameplay::CURRENT_XP, XPManager::GetXPToCompleteNextLevel() - 1);
    Settings().levelCompleteShowDoubleGemButton = false;
    AwaitChoice(40);
    game.Tap("ClaimGems");
    AwaitHome();
    EXPECT_EQ(game.TextOf("Current/Number"), "41");
}

TEST_F(Results, EmojisAppearOverTheirOwnRowAndStopAtTheClaim) {
    for (const auto& temper : Settings().emojiSettings->positionSettings) {
        // A high minimum of presses and a certain chance make each opponent react, so the set of
        // places below does not depend on luck.
        temper->numberOfPressesMin = 100;
        temper->chanceToPressEmoji = 1;
    }
    std::set<int> places;
    const Engine::Tracked listener;
    EmojiManager::EmojiButtonPressed.Subscribe(&listener, [&](const auto&, int place) { places.insert(place); });
    AwaitChoice(57);
    game.Run(1.5f);
    // The player's 57 points give second place, so the reactions come from places 1, 3 and 4.
    EXPECT_THAT(places, ElementsAre(1, 3, 4));
    EXPECT_FALSE(game.IsShown("Player/Emoji"));

    game.Tap("EmojiButton");
    game.Tap("EmojiButton");
    EXPECT_EQ(game.Object("Player/Emojis").Children().size(), 2);
    EXPECT_EQ(EmojiButton::NumberOfTimesPressed(), 2);

    game.Tap("Claim");
    game.Run(1.5f);
    EXPECT_FALSE(game.IsShown("LevelCompleteScreen/Emoji"));
}

TEST_F(Results, EmojiSetsRotateForPlayerAndOpponentsApart) {
    const EmojiScriptable& set = EmojiManager::Instance()->GetEmojiData(1);
    // The loop runs one turn more than there are emojis, so the last turn has to wrap round to the
    // first one.
    for (std::size_t turn = 0; turn <= set.emojis.size(); ++turn) {
        EXPECT_EQ(set.GetNext(1, true), set.emojis[turn % set.emojis.size()]);
    }
    // The player's turn has moved on by now; a shared counter would not return the first emoji
    // here.
    EXPECT_EQ(set.GetNext(1, false), set.emojis[0]);
    for (const int damaged : {-3, 99}) {
        // Stored positions below zero or past the end start the rotation again from the first
        // emoji.
        Lumora::SetInt(BucketGameplay::CURRENT_EMOJI, damaged, "1");
        EXPECT_EQ(set.GetNext(1, true), set.emojis[0]);
    }
}

TEST_F(Results, WithoutEmojiSettingsThereIsNoButtonAndNoReaction) {
    Settings().emojiSettings = nullptr;
    AwaitChoice(57);
    EXPECT_FALSE(game.IsShown("EmojiButton"));
    // Three seconds is twice the time in which the other emoji test sees all its opponents react.
    EXPECT_FALSE(game.WaitFor("LevelCompleteScreen/Emoji", 3));
}

} // namespace
