/*
 * Covers how a drawing becomes a score, how scores become places, and how the finished drawing is
 * saved. The ranking tests enter scores directly and need no drawing. The others go through the
 * comparer or play a whole round, since the score and the saved picture depend on what was
 * rendered.
 */
#include "engine/io/Files.h"
#include "game/RoundFixture.h"
#include "game/scoring/CompareImagesComputeShader.h"
#include "game/scoring/ScoreUtil.h"
#include "game/scoring/TextureManager.h"

namespace {

class Scoring : public RoundFixture {
protected:
    // The start event comes first because it empties the ranking; without it the entries of one
    // case would still be there in the next.
    static void Enter(const std::vector<int>& opponents, int playerScore) {
        GameplayEvents::SendGameStartedEvent();
        for (const int score : opponents) {
            ScoreUtil::Instance()->AddPlayer(false, "", score, nullptr, nullptr);
        }
        ScoreUtil::Instance()->AddPlayer(true, "", playerScore, nullptr, nullptr);
    }
};

TEST_F(Scoring, ThePlayerIsMovedOffEveryTie) {
    // In the first row 50 ties, 51 ties again and 52 is free, so the player comes first. The
    // second row goes down past 50 and 49 to 48. Neither 100 nor 0 is a limit: the score may
    // become 101 or -1. In the last row only the opponents tie, so the player's 40 stays as it is.
    const struct {
        std::vector<int> opponents;
        int drawn;
        bool up;
        int score;
        int place;
    } cases[] = {{{50, 51, 30}, 50, true, 52, 1},
                 {{50, 49, 60}, 50, false, 48, 4},
                 {{100, 3, 3}, 100, true, 101, 1},
                 {{0, 0, 0}, 0, false, -1, 4},
                 {{70, 70, 10}, 40, true, 40, 3}};
    // No player has been entered yet, and place 0 stands for that.
    EXPECT_EQ(ScoreUtil::Instance()->PlayerPos(), 0);
    for (const auto& round : cases) {
        Settings().movePlayerUpResultsIfDraw = round.up;
        Enter(round.opponents, round.drawn);
        EXPECT_EQ(ScoreUtil::Instance()->PlayerScore(), round.score);
        EXPECT_EQ(ScoreUtil::Instance()->PlayerPos(), round.place);

        const auto& results = ScoreUtil::Instance()->GetScores();
        // The player heads the list whatever the place and although entered last. The place has to
        // be read from pos, not from the position in the list.
        EXPECT_TRUE(results.front().isPlayer);
        EXPECT_EQ(results.front().pos, round.place);
        std::vector<int> places(results.size());
        std::ranges::transform(results, places.begin(), &ScoreUtil::ScoreObject::pos);
        EXPECT_THAT(places, testing::UnorderedElementsAre(1, 2, 3, 4));
    }
}

TEST_F(Scoring, ChanceCanBreakATieEitherWay) {
    Settings().randomPositionModifierIfUserDraw = true;
    std::set<int> scores;
    // The direction is drawn anew each round. If both are equally likely, 20 rounds miss one of
    // them about once in 500,000 runs.
    for (int round = 0; round < 20; ++round) {
        Enter({50}, 50);
        scores.insert(ScoreUtil::Instance()->PlayerScore());
    }
    EXPECT_THAT(scores, testing::ElementsAre(49, 51));
}

TEST_F(Scoring, ThePictureItselfIsAFullMatchUntilTheResultsOpen) {
    const auto comparer = CompareImagesComputeShader::Instance();
    Engine::Blit(*PictureManager::Instance()->GetCurrentImage()->GetTexture(), *comparer->CompareTexture());
    comparer->SetUp();
    // The second pass shows that computing again does not add to the earlier result.
    for (int pass = 0; pass < 2; ++pass) {
        comparer->Compute();
        EXPECT_EQ(comparer->GetCloseness(), 1);
    }
    GameplayEvents::SendLevelCompleteEvent();
    EXPECT_EQ(comparer->GetCloseness(), 0);
    // After the level has ended the closeness is back at 0, and a further request must not bring
    // it back.
    comparer->Compute();
    EXPECT_EQ(comparer->GetCloseness(), 0);
}

TEST(ScreenShapes, ADrawingScoresAsRecordedOnEachOfThem) {
    // The shapes are 9:16, 3:7 and 3:4. Each needs a harness of its own, which is why this test
    // does without the fixture.
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(540, 1260), glm::ivec2(720, 960)}) {
        Testing::Harness game({.scene = "Boot", .screenSize = size});
        Testing::Player player(game);
        player.SkipTutorial();
        player.StartRound();
        player.TracePicture();
        player.RunOutClock();
        EXPECT_NEAR(CompareImagesComputeShader::Instance()->GetScore(),
                    DifficultyManager::Instance()->GetCurrentGroup()->maxScore, 1)
            << size.x << " x " << size.y;
    }
}

TEST_F(Scoring, TheSavedDrawingShowsTheStrokesOnThePicturesBackgroundAndNothingElse) {
    EXPECT_FALSE(TextureManager::GetSprite());
    StartRound();
    player.Stroke({{0.25f, 0.75f}});
    player.RunOutClock();

    const Engine::Bitmap saved = TextureManager::GetSprite()->GetTexture()->Read();
    const Engine::Colour background = ColourManager::Instance()->GetCurrentColourDBObject().backGroundColour;
    int painted = 0;
    for (int y = 0; y < saved.height; ++y) {
        for (int x = 0; x < saved.width; ++x) {
            painted += saved.At(x, y).IsCloseTo(background) ? 0 : 1;
        }
    }
    // The dab was made at 0.25 and 0.75 of the board, which is pixel 128, 384 in a picture 512
    // pixels wide and high.
    EXPECT_TRUE(saved.At(128, 384).IsCloseTo(ColourManager::Instance()->CurrentColour()));
    // 950 pixels are a disc with a radius of about 17.
    EXPECT_NEAR(painted, 950, 100) << "one dab of the brush";

    // The sprite is read from the file on request, so a file that is no picture gives none, even
    // after a good one was returned.
    ASSERT_TRUE(Engine::Files().Write(TextureManager::GetPath(), "no picture"));
    EXPECT_FALSE(TextureManager::GetSprite());
}

} // namespace
