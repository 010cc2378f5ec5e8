/*
 * Goes through the tutorial from a first launch: a showcase, a pink stage, the choice of blue and
 * a blue stage. GetStage counts the stages finished, from 0 to 2. The harness is used without the
 * home screen fixture, because that one marks the tutorial as done.
 */
#include "core/facade/Lumora.h"
#include "game/pictures/ColourManager.h"
#include "game/pictures/PictureManager.h"
#include "game/round/AnalyticHelper.h"
#include "game/round/TimeManager.h"
#include "game/scoring/RenderCameraController.h"
#include "game/tutorial/FTUEManager.h"
#include "support/Player.h"

namespace {

using Testing::Player;

class Tutorial : public testing::Test {
protected:
    Testing::Harness game{{.scene = "Boot"}};
    Player player{game};
};

TEST_F(Tutorial, EachStageTakesOnlyItsOwnColourOnItsOwnTarget) {
    player.Await("Showcase");
    player.Stroke({{0.2f, 0.5f}});
    EXPECT_EQ(AnalyticHelper::StrokesUsed(), 0);
    for (const char* hidden : {"Opponents", "Clock", "Pot0", "Pot2"}) {
        EXPECT_FALSE(game.IsShown(hidden)) << hidden;
    }

    player.Await("PinkHint");
    // Wrong target for the pink stage. The stroke is drawn and puts the hint away, but the stage
    // does not move on.
    player.Scribble(Player::BLUE_TARGET);
    game.Step(10);
    EXPECT_EQ(FTUEManager::GetStage(), 0);
    EXPECT_FALSE(game.IsShown("PinkHint"));
    player.Scribble(Player::PINK_TARGET);
    game.Step(10);
    EXPECT_EQ(FTUEManager::GetStage(), 1);

    // The board stays shut until blue, and nothing else, has been picked.
    player.PickColour(RenderCameraController::FTUE_COLOUR_PINK);
    player.Stroke({{0.8f, 0.5f}});
    // The two are the scribbles on the blue and the pink target. Neither the stroke during the
    // showcase nor the one just made counts.
    EXPECT_EQ(AnalyticHelper::StrokesUsed(), 2);
    player.PickColour(RenderCameraController::FTUE_COLOUR_BLUE);
    EXPECT_TRUE(game.IsShown("BlueHint"));

    // Now pink is the wrong target, and the first game must stay unfinished until the blue one is
    // covered.
    player.Scribble(Player::PINK_TARGET);
    game.Step(10);
    EXPECT_FALSE(FTUEManager::HasCompletedFirstGame());
    player.Scribble(Player::BLUE_TARGET);
    game.Step(10);
    EXPECT_TRUE(FTUEManager::HasCompletedFirstGame());
    EXPECT_THAT(RenderCameraController::Instance()->GetFTUEScoreAverage(),
                testing::AllOf(testing::Ge(100), testing::Le(200)));
    EXPECT_EQ(PictureManager::Instance()->GetCurrentPicture(), PictureManager::FirstXGames().at(0));
    // The whole tutorial passes without the round's clock ever being started.
    EXPECT_FALSE(TimeManager::Instance()->HasStarted());
}

TEST_F(Tutorial, AStageTimesOutInWholeSecondsAfterItsFirstStroke) {
    // 2900 ms counts as 2 whole seconds. After the stroke, 1.8 s is too early and 2.1 s is late
    // enough; with the full 2.9 s the stage would still be open then.
    Lumora::GetGameSettings()->gameplaySettings->ftueSettings->colouringTimeOut = 2900;
    player.Await("PinkHint");
    for (const int stage : {1, 2}) {
        // Three seconds without a stroke are longer than the time-out, yet the stage stays open,
        // as the time runs from its first stroke.
        game.Run(3);
        player.Stroke({{0.5f, 0.1f}});
        game.Run(1.8f);
        EXPECT_EQ(FTUEManager::GetStage(), stage - 1);
        game.Run(0.3f);
        ASSERT_EQ(FTUEManager::GetStage(), stage);
        if (stage == 1) {
            // The board is shut until blue is picked, so without this the stroke of the second
            // pass would not start its time-out.
            player.PickColour(RenderCameraController::FTUE_COLOUR_BLUE);
        }
    }
}

TEST_F(Tutorial, WithoutSettingsThereIsNoTimeOutAndALittlePaintIsEnough) {
    Lumora::GetGameSettings()->gameplaySettings->ftueSettings = nullptr;
    player.Await("PinkHint");
    player.Stroke({{0.2f, 0.5f}});
    // 60 steps of 0.3 s make 18 s after a first stroke, far more than a time-out would need.
    game.Step(60, 0.3f);
    EXPECT_EQ(FTUEManager::GetStage(), 0);
    // A patch smaller than the whole target is enough when no settings ask for more.
    player.Scribble({0.07f, 0.3f, 0.38f, 0.12f});
    game.Step(10);
    EXPECT_EQ(FTUEManager::GetStage(), 1);
}

TEST_F(Tutorial, ARestartHalfWayBeginsAgainAtStageOne) {
    player.Await("PinkHint");
    player.Scribble(Player::PINK_TARGET);
    player.Await("PickColour");
    // Stage one is finished and blue not yet picked. The progress is not kept, so the game returns
    // to the pink hint with pink in hand.
    game.Restart();
    player.Await("PinkHint");
    EXPECT_FALSE(FTUEManager::Instance()->HasCompletedStageOne());
    EXPECT_TRUE(ColourManager::Instance()->CurrentColour().IsCloseTo(RenderCameraController::FTUE_COLOUR_PINK));
}

} // namespace
