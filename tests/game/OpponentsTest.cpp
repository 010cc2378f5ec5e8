/*
 * Checks how opponents get their recordings, how the player's skill and results shift the score
 * they aim at, and how a recording is replayed on a board. The selection tests build small groups
 * of one-point recordings and ask the difficulty manager directly. The replay tests go through a
 * whole round, because strokes appear some time after the round's start and the score is taken
 * when the clock runs out.
 */
#include "core/ui/UIAnimator.h"
#include "engine/io/Files.h"
#include "game/RoundFixture.h"
#include "game/opponents/AutoDrawer.h"
#include "game/scoring/CompareImagesComputeShader.h"
#include "game/scoring/ScoreUtil.h"

#include <fmt/format.h>

namespace {

class Opponents : public RoundFixture {
protected:
    /// A recording of one point, whose x tells which one was chosen.
    DifficultyManager::ImageData Recording(int score, float mark) {
        DrawingData stroke;
        stroke.AddPoint({mark, 0}, 0);
        // The file is named after the mark, so 2.0 becomes "2.txt"; two recordings with the same
        // mark in one test would overwrite each other.
        const auto file = game.DataFolder() / fmt::format("{}.txt", mark);
        EXPECT_TRUE(Engine::Files().Write(file, DrawingData::DrawingDataContainer{{stroke}}.ToJson()));
        return {score, Engine::TextAsset::Load({.location = file})};
    }

    std::vector<Engine::Ref<Engine::LineRenderer>> StrokesOf(std::string_view board) const {
        return game.Object(board).GetComponentsInChildren<Engine::LineRenderer>();
    }
};

TEST_F(Opponents, TheNearestUnusedRecordingIsChosenAndCarriesTheTargetScore) {
    const DifficultyManager::ImageGroupData group{
        {Recording(20, 1), Recording(60, 2), Recording(40, 3), Recording(40, 4), Recording(80, 5)}, 20, 80};
    // With the default skill of a half the target is 50, half-way between two recordings.
    for (const float mark : {2.0f, 3.0f, 1.0f, 5.0f}) {
        // Scores 60 and 40 are both 10 away from the target, and 20 and 80 are both 30 away. In
        // each tie the recording listed first is chosen, which gives the marks 2, 3, 1, 5.
        const auto drawing = DifficultyManager::Instance()->FindData(group, 1, 1);
        ASSERT_TRUE(drawing);
        EXPECT_EQ(drawing->strokeData.back().positions.front().x, mark);
        // The stroke carries the target of 50 as a fraction, not the score its recording was made
        // with.
        EXPECT_FLOAT_EQ(drawing->strokeData.back().score, 0.5f);
    }
    // Mark 4 does not come out: it shares the score 40 with mark 3, and once that score is used
    // nothing is left.
    EXPECT_FALSE(DifficultyManager::Instance()->FindData(group, 1, 1));
}

TEST_F(Opponents, WinsAndLossesShiftTheTargetWithinBounds) {
    Settings().dynamicDifficulty->increments = 0.125f;
    const DifficultyManager::ImageGroupData group{{Recording(1, 1), Recording(2, 2), Recording(3, 3)}, 0, 80};
    // Each step moves the skill of 0.5 by 0.125, and the target is that share of 80. Two steps
    // give 0.75, so 60 points. Ten steps up stop at 1, so 80 points, and ten down stop at 0.1, so
    // 8 points. Three recordings with different scores leave an unused one for each call.
    for (const auto& [steps, score] : {std::pair{-10, 0.08f}, {2, 0.6f}, {10, 0.8f}}) {
        Lumora::SetInt(BucketGameplay::DYNAMIC_DIFFICULTY, steps);
        EXPECT_FLOAT_EQ(DifficultyManager::Instance()->FindData(group, 1, 1)->strokeData.back().score, score);
    }
}

TEST_F(Opponents, TheSkillIsTheScoresPlaceAmongTheRecordings) {
    StartRound();
    player.TracePicture();
    player.RunOutClock();
    DifficultyManager::Instance()->OnFinish();
    EXPECT_GT(Lumora::GetFloat(BucketGameplay::PLAYER_LEVEL), 0.9f);
    CompareImagesComputeShader::Instance()->Clear();
    DifficultyManager::Instance()->OnFinish();
    EXPECT_EQ(Lumora::GetFloat(BucketGameplay::PLAYER_LEVEL), 0);
}

TEST_F(Opponents, APictureWithoutRecordingsHasIdleOpponentsWhoScoreNothing) {
    // Opponents are worked out once before the picture is forced, so the round must not carry
    // strokes over from that earlier choice.
    DifficultyManager::Instance()->CalculateOpponents();
    ForcePicture(PictureManager::FTUE_IMAGE);
    StartRound();
    player.RunOutClock();
    EXPECT_TRUE(StrokesOf("GameCanvas").empty());
    const auto& results = ScoreUtil::Instance()->GetScores();
    EXPECT_EQ(results.size(), 4U);
    EXPECT_EQ(std::ranges::count(results, 0, &ScoreUtil::ScoreObject::score), 3);
}

TEST_F(Opponents, AReplayKeepsThePaceAndEndsOnTheRecordedPoints) {
    Settings().drawingSpeedMultiplier = 2;
    OpenRound();
    DrawingData curve;
    for (int point = 0; point < 20; ++point) {
        const auto angle = static_cast<float>(point) * 0.3f;
        // The recorded times run from 30 to 33.8 and the dot follows at 34. The replay thus has to
        // drop the first 30 seconds, and at double speed its four seconds take two.
        curve.AddPoint({std::cos(angle), std::sin(angle)}, 30 + static_cast<float>(point) * 0.2f);
    }
    DrawingData dot{.colour = Engine::Colour::White(), .score = 0.37f};
    dot.AddPoint({0, 1}, 34);
    auto& board = game.Get<AutoDrawer>("Easy");
    board.Config(std::make_shared<DrawingData::DrawingDataContainer>(std::vector{curve, dot}), DifficultyManager::EASY);

    player.StartRound();
    ASSERT_TRUE(game.RunUntil([this] { return !StrokesOf("Easy").empty(); }, 2.1f));
    game.Run(1);
    // One of the two seconds has passed, so about half is drawn; the tolerance covers the step in
    // which the first stroke was noticed.
    EXPECT_NEAR(board.PercentAgeOfDrawingDone(), 0.5f, 0.06f);
    game.Run(1.1f);
    EXPECT_EQ(board.PercentAgeOfDrawingDone(), 1);

    const auto strokes = StrokesOf("Easy");
    ASSERT_EQ(strokes.size(), 2U);
    // Recorded coordinates span four units across the board, so a board 400 wide draws the point
    // (1, 0) at (100, 0).
    const float scale = game.Object("Easy/Scale").GetRect()->Size().x / 4;
    for (int point = 0; point < 20; ++point) {
        EXPECT_EQ(Engine::Vector2(strokes[0]->Point(point)), curve.positions[point] * scale) << point;
    }
    EXPECT_EQ(strokes[1]->GetColour(), dot.colour);

    player.RunOutClock();
    // The last stroke's 0.37 becomes the opponent's 37 points, whatever the replayed lines look
    // like.
    EXPECT_EQ(std::ranges::count(ScoreUtil::Instance()->GetScores(), 37, &ScoreUtil::ScoreObject::score), 1);
    player.Await("LevelCompleteScreen");
    game.Step(2);
    EXPECT_TRUE(strokes[0]);
}

TEST_F(Opponents, NobodyStartsAfterTimeUpOrWithoutLeave) {
    OpenRound();
    game.Get<UIAnimator>("GameScreen").StopAnimator();
    GameplayEvents::SendTimeStarted(false);
    game.Run(2.1f);
    // Leave is given and time is up with no step in between, so an opponent that had started its
    // wait must give it up.
    GameplayEvents::SendTimeStarted(true);
    GameplayEvents::SendTimeUp();
    game.Run(2.1f);
    // If the round had moved on to another screen, the empty canvas checked next would prove
    // nothing.
    ASSERT_TRUE(game.IsShown("GameScreen"));
    EXPECT_TRUE(StrokesOf("GameCanvas").empty());
}

} // namespace
