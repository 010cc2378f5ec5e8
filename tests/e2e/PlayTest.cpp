/*
 * Plays whole rounds from the Boot scene and checks what the player is left with: level, points,
 * pictures, score, place and recorded drawings. The harness runs the game and the player steers it
 * through named controls, both shared by the tests of the fixture. Progress is read straight from
 * the game's managers, and then again after a restart or a kill, so that a value held in memory
 * but not saved shows up as a difference. Each test passes the tutorial before it plays, and waits
 * for the start screen after a restart before it goes on.
 */
#include "core/facade/Lumora.h"
#include "engine/io/Files.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "game/opponents/DifficultyManager.h"
#include "game/pictures/BucketGameplay.h"
#include "game/pictures/ColourManager.h"
#include "game/pictures/PictureManager.h"
#include "game/progression/XPManager.h"
#include "game/scoring/CompareImagesComputeShader.h"
#include "game/scoring/ScoreUtil.h"
#include "support/Player.h"

#include <fmt/format.h>

namespace {

using Effort = Testing::Player::Effort;

class Play : public testing::Test {
protected:
    /// Claims, and kills the game in the frame in which the points arrive.
    void ClaimAndKill() {
        // Level and points are compared together, so a level-up counts as a change even if it
        // leaves the points at their old number.
        const auto progress = [] { return std::pair(XPManager::GetXPLevel(), XPManager::GetCurrentXP()); };
        const auto before = progress();
        game.Tap("Claim");
        ASSERT_TRUE(game.RunUntil([&] { return progress() != before; }));
        const auto awarded = progress();
        game.KillAndRestart();
        player.Await("StartScreen");
        EXPECT_EQ(progress(), awarded);
    }

    Testing::Harness game{{.scene = "Boot", .configuration = "game: {developerButton: true}"}};
    // Built from the harness, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    Testing::Player player{game};
};

TEST_F(Play, AFreshInstallLearnsPlaysLevelsUpAndComesBackToItsLastDrawing) {
    player.FinishTutorial();
    const int startingPictures = PictureManager::NumberOfImages();
    // Traced rounds are played until the level leaves 1. Three may be needed at most; a fourth
    // turn fails before it plays.
    for (int round = 1; XPManager::GetXPLevel() == 1; ++round) {
        ASSERT_LE(round, 3);
        player.PlayRound(Effort::TRACE);
        player.Claim();
    }
    // The pixels are read out now, while the round's drawing is still there, to be compared with
    // what the start screen shows after the restart.
    const Engine::Bitmap drawing = CompareImagesComputeShader::Instance()->GetPlayerDrawnImage()->GetTexture()->Read();
    ASSERT_TRUE(game.IsShown("LevelUpScreen"));
    game.Tap("NoThanks");
    player.Await("StartScreen");

    game.Restart();
    player.Await("StartScreen");
    game.Step();
    EXPECT_EQ(XPManager::GetXPLevel(), 2);
    EXPECT_GT(PictureManager::NumberOfImages(), startingPictures);
    const auto images = game.Object("LastDrawing").GetComponentsInChildren<Engine::Image>();
    // One image under the object is enough, but its pixels must match exactly. Images without a
    // sprite are passed over.
    EXPECT_TRUE(std::ranges::any_of(images, [&](const auto& image) {
        return image->GetSprite() && image->GetSprite()->GetTexture()->Read().pixels == drawing.pixels;
    }));
}

TEST_F(Play, ATracedPictureWinsWhereABlankBoardComesLast) {
    player.SkipTutorial();
    player.PlayRound(Effort::TRACE);
    EXPECT_GE(ScoreUtil::Instance()->PlayerScore(), 80);
    EXPECT_EQ(ScoreUtil::Instance()->PlayerPos(), 1);

    game.KillAndRestart();
    player.Await("StartScreen");
    player.PlayRound(Effort::BLANK);
    EXPECT_LE(ScoreUtil::Instance()->PlayerScore(), 45);
    EXPECT_EQ(ScoreUtil::Instance()->PlayerPos(), 4);
}

TEST_F(Play, AKillJustAfterTheAwardLosesNeitherPointsNorPictures) {
    player.SkipTutorial();
    const int startingPictures = PictureManager::NumberOfImages();
    // Read before any round is played, so that the counts below are measured against the reward of
    // the level being completed.
    const auto level = XPManager::GetDataForLevel();
    player.PlayRound(Effort::BLANK);
    ClaimAndKill();
    EXPECT_GT(XPManager::GetCurrentXP(), 0);

    player.PlayRound(Effort::TRACE);
    ClaimAndKill();
    ASSERT_EQ(XPManager::GetXPLevel(), 2);
    // The second pass repeats the counts after one more kill, which shows that starting again
    // neither loses the reward nor hands it out twice. With a reward of five pictures, two of them
    // free, both passes expect two more pictures and three still locked.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(PictureManager::NumberOfImages(), startingPictures + level->numberOfFreePaintings);
        EXPECT_EQ(XPManager::NumberOfLockedUnlockImages(), std::ssize(level->reward) - level->numberOfFreePaintings);
        game.KillAndRestart();
        player.Await("StartScreen");
    }
}

TEST_F(Play, ARecordedDrawingCarriesItsScoreAndReplaysAsAnOpponent) {
    player.SkipTutorial();
    game.Tap("Developer");
    game.Tap("Record");
    player.Scribble({0.05f, 0.05f, 0.9f, 0.12f});
    player.PickColour(ColourManager::Instance()->GetPalette().at(3));
    player.Stroke({{0.3f, 0.5f}, {0.5f, 0.4f}, {0.7f, 0.5f}});
    // The pointer goes down and stays down until the clock has run out, so this third stroke is
    // unfinished when the round ends.
    game.Press(game.PointOn("Board", {0.5f, 0.4f}));
    player.RunOutClock();
    game.Release();

    const int score = CompareImagesComputeShader::Instance()->GetScore();
    // The score in the file name has at least two digits: 7 becomes "_07" and 85 becomes "_85".
    const std::string name = fmt::format("{}_{:02}", PictureManager::Instance()->GetCurrentPicture(), score);
    const auto recorded = DrawingData::DrawingDataContainer::FromJson(
        Engine::Files().Read(game.DataFolder() / "DrawingData" / (name + ".txt")).value_or(""));
    ASSERT_TRUE(recorded);
    EXPECT_GT(score, 10);
    // Strokes store the score as a fraction, so 0.85 on the last one stands for 85.
    EXPECT_EQ(Engine::RoundToInt(recorded->strokeData.back().score * 100), score);
    EXPECT_THAT(game.TextOf("Outcome"), testing::HasSubstr(name));
    ASSERT_EQ(recorded->strokeData.size(), 2U) << "the stroke that time cut short is left out";
    // The middle point of the second stroke was put at (0.5, 0.4) of the board. Stored positions
    // count from the board's centre, so half way across gives x 0, and a tenth of the height off
    // the middle gives y -0.332.
    EXPECT_NEAR(glm::length(recorded->strokeData[1].positions[1] - Engine::Vector2(0, -0.332f)), 0, 0.01f);

    // Shipped with the game it is the picture's weakest recording, which the weakest player meets as the easy opponent.
    Lumora::SetFloat(BucketGameplay::PLAYER_LEVEL, 0);
    // The hook has to be set before the restart, so that the recording's folder is among the
    // resources when the game starts.
    game.Options().beforeStart = [this] { Engine::Resources::AddFolder(game.DataFolder()); };
    game.Restart();
    player.Await("StartScreen");
    player.StartRound();
    game.Run(3);
    const auto replayed = game.Object("Easy").GetComponentsInChildren<Engine::LineRenderer>();
    // Each recorded stroke is replayed by a line of its own, in the recorded order, so index 1 is
    // the stroke in the picked colour.
    ASSERT_EQ(replayed.size(), 2U);
    EXPECT_EQ(replayed[1]->GetColour(), recorded->strokeData[1].colour);
}

} // namespace
