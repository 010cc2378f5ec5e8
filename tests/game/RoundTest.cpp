/*
 * Plays rounds through the harness and reads the result off the screen, the stroke renderers and
 * the round's singletons. Settings that shape a round are changed before it is opened. OpenRound
 * stops at the ready-go, while StartRound goes past it to where strokes and the clock count. Time
 * moves only by stepping the game, at 60 steps to the second.
 */
#include "core/ui/UIAnimator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/RoundFixture.h"
#include "game/round/AnalyticHelper.h"
#include "game/round/GameTimer.h"
#include "game/round/UserDrawer.h"

namespace {

class Round : public RoundFixture {
protected:
    // Appends without looking for an earlier entry, so a picture can be listed twice and the order
    // of the calls matters.
    static void AddLength(const std::string& picture, std::int64_t milliseconds) {
        const auto length = std::make_shared<GameSettings::GameplaySettings::GameLength>();
        length->pictureID = picture;
        length->gameLength = milliseconds;
        Settings().gameLengthPerPicture.push_back(length);
    }

    // A failed assertion here leaves only this helper, not the test that called it. The two extra
    // frames put the clock about 0.03 s below the mark, which the tolerances of the callers allow
    // for.
    void RunUntilRemaining(float seconds) {
        ASSERT_TRUE(game.RunUntil([&] { return TimeManager::Instance()->GetTimeLength() < seconds; }));
        game.Step(2);
    }
};

TEST_F(Round, TheClockAndTheBoardWaitForTheReadyGo) {
    OpenRound();
    // The finger goes down before the round has begun, so this must leave no line and must not
    // start the clock. The full length is already on display.
    player.Stroke({{0.2f, 0.2f}, {0.8f, 0.8f}});
    EXPECT_FALSE(TimeManager::Instance()->HasStarted());
    EXPECT_EQ(game.TextOf("Seconds"), "45");
    EXPECT_TRUE(PlayerStrokes().empty());

    player.StartRound();
    EXPECT_EQ(game.TextOf("MatchBar"), "0%");
    player.Stroke({{0.2f, 0.2f}, {0.8f, 0.8f}});
    EXPECT_EQ(PlayerStrokes().size(), 1U);
    EXPECT_FALSE(game.IsShown("Titles"));
}

TEST_F(Round, APicturesFirstOwnLengthCountsInWholeSeconds) {
    const auto clock = TimeManager::Instance();
    // The entry for another picture is passed over, and the first one that matches wins over the
    // later 30000. 75999 ms is cut to 75 whole seconds, which reads 01:15, and the time remaining
    // shows just the 15 beyond the minute.
    AddLength("Nobody", 5000);
    AddLength(PictureManager::Instance()->GetCurrentPicture(), 75999);
    AddLength(PictureManager::Instance()->GetCurrentPicture(), 30000);
    clock->StartTimer(false);
    EXPECT_EQ(clock->GetGameLength(), 75);
    EXPECT_EQ(clock->GetFormattedGameLength(), "01:15");
    EXPECT_EQ(clock->GetFormattedTimeRemaining(), "15");
}

TEST_F(Round, ARoundWithoutLengthEndsAtOnce) {
    // 999 ms is less than one whole second, so it counts as a length of 0 and time is up as soon
    // as the clock runs.
    Settings().gameLength = 999;
    OpenRound();
    player.Await("TimeUp");
    EXPECT_EQ(TimeManager::Instance()->GetDelta(), 0);
    player.Await("LevelCompleteScreen");
}

TEST_F(Round, ATimeStopperHoldsTheClockWhileItExists) {
    StartRound();
    const auto stopper = Engine::SceneObject::Create("Stopper")->AddComponent<TimeStopper>();
    // Compared exactly below, since a held clock must not move at all. Once the stopper is
    // destroyed, 30 steps take off half a second.
    const float remaining = TimeManager::Instance()->GetTimeLength();
    game.Step(30);
    EXPECT_EQ(TimeManager::Instance()->GetTimeLength(), remaining);
    stopper->DestroyNow();
    game.Step(30);
    EXPECT_NEAR(TimeManager::Instance()->GetTimeLength(), remaining - 0.5f, 0.01f);
}

TEST_F(Round, TheBarDrainsAndGrowsRestless) {
    Settings().gameLength = 10000;
    StartRound();
    const auto& animator = game.Get<UIAnimator>("Clock");
    RunUntilRemaining(5);
    // 5 of 10 seconds are left, so the bar is half full and the bubble, which travels with its
    // end, stands at the middle of the clock.
    EXPECT_NEAR(game.Get<Engine::Image>("Clock/Fill").FillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(game.PointOn("Bubble").x, game.PointOn("Clock").x, 2);
    RunUntilRemaining(1.5f);
    EXPECT_EQ(animator.GetCurrentAnim(), "Pulse");
    RunUntilRemaining(1);
    EXPECT_EQ(animator.GetCurrentAnim(), "Intense");
    // About 0.97 s are left here and the text is 1. At about 0.47 s it is empty, so the number is
    // not simply the time left rounded up.
    EXPECT_EQ(game.TextOf("Seconds"), "1");
    RunUntilRemaining(0.5f);
    EXPECT_EQ(game.TextOf("Seconds"), "");
}

TEST_F(Round, LeavingTheBoardEndsAStrokeAndComingBackBeginsAnother) {
    StartRound();
    player.Stroke({{0.5f, 0.5f}});
    // The third point is above the top edge of the board, so one movement of the finger becomes
    // two strokes. With the dab before it that makes three.
    player.Stroke({{0.2f, 0.9f}, {0.2f, 0.95f}, {0.5f, 1.02f}, {0.8f, 0.9f}});

    const auto strokes = PlayerStrokes();
    ASSERT_EQ(strokes.size(), 3U);
    // A touch that never moves still gets two points, both in the same place, so that there is a
    // line to draw.
    EXPECT_THAT(std::vector(strokes[0]->Points().begin(), strokes[0]->Points().end()),
                testing::ElementsAre(strokes[0]->Point(0), strokes[0]->Point(0)));
    // Two points come from the press and one from the move to 0.95. The move to 1.02 adds none.
    EXPECT_EQ(strokes[1]->PointCount(), 3);
    // A later stroke must sort above an earlier one, or new paint would vanish beneath old.
    EXPECT_LT(strokes[1]->GetSorting(), strokes[2]->GetSorting());
    EXPECT_EQ(strokes[2]->Width(), Settings().brushSize);
    EXPECT_EQ(AnalyticHelper::StrokesUsed(), 3);
}

TEST_F(Round, APopUpSuspendsAStrokeAndTimeUpEndsIt) {
    StartRound();
    game.Press(game.PointOn("Board"));
    const auto stroke = PlayerStrokes().at(0);
    // The finger stays down throughout. The pop-up adds no points, and once it is gone the same
    // line grows from 2 points to 3 instead of a new one starting.
    Lumora::ShowPopUpInfo();
    game.Step(5);
    EXPECT_EQ(stroke->PointCount(), 2);
    game.Object("PopUpInfo").DestroyNow();
    game.Step();
    EXPECT_EQ(stroke->PointCount(), 3);

    player.RunOutClock();
    // The finger is still down when time runs out, so a stroke that had not ended would go on
    // growing or be followed by a second one.
    const int points = stroke->PointCount();
    game.Step(5);
    EXPECT_EQ(stroke->PointCount(), points);
    EXPECT_EQ(PlayerStrokes().size(), 1U);

    player.Await("LevelCompleteScreen");
    game.Step(2);
    EXPECT_TRUE(PlayerStrokes().empty());
    // One screen on the stack means that the results took the place of the gameplay screen and
    // were not laid over it.
    EXPECT_EQ(UI::ScreenManager::Instance()->GetScreenStackCount(), 1);
}

TEST_F(Round, ThePaletteColoursTheNextStrokeAndCountsRealSwitches) {
    StartRound();
    const Engine::Colour colour = ColourManager::Instance()->GetPalette().at(3);
    player.PickColour(colour);
    // Picking the colour already in hand is not a switch, so the count below stays at 1.
    player.PickColour(colour);
    player.Stroke({{0.5f, 0.5f}});
    EXPECT_EQ(PlayerStrokes().at(0)->GetColour(), colour);
    EXPECT_EQ(AnalyticHelper::ColoursSwitched(), 1);
    EXPECT_TRUE(game.IsShown("Pot3/Tick"));
    EXPECT_FALSE(game.IsShown("Pot0/Tick"));
}

TEST_F(Round, EveryBoardShowsTheStencilInTheFirstGamesOnly) {
    Settings().showStencilForFirstXGames = 1;
    for (const bool isShown : {true, false}) {
        OpenRound();
        EXPECT_EQ(game.IsShown("Board/Stencil"), isShown);
        EXPECT_EQ(game.IsShown("Hard/OpponentStencil"), isShown);
        EXPECT_EQ(UserDrawer::StencilUsed(), isShown);
        // The limit is one game. No play is recorded on the first pass, so the stencils show; this
        // call makes it one, and the second pass must find them hidden.
        Lumora::RecordNewPlay();
        Show(ScreenID::START_SCREEN);
    }
}

TEST_F(Round, ThePictureIsEnlargedWhileAFingerRestsOnIt) {
    StartRound();
    game.Press(game.PointOn("Reference"));
    EXPECT_TRUE(game.IsShown("Enlarged"));
    // The finger slides off without being lifted, and that alone must close the enlarged picture.
    game.MoveTo(game.PointOn("Hard"));
    EXPECT_FALSE(game.IsShown("Enlarged"));
}

TEST_F(Round, FourBoardsDrawInFewDrawCalls) {
    StartRound();
    game.Run(3);
    game.Press(game.PointOn("Board"));
    // One draw before the counting starts, so that whatever the first draw costs is not charged to
    // a measured frame.
    Engine::Renderer::DrawScreen();
    for (int frame = 0; frame < 20; ++frame) {
        // The counter runs on from frame to frame, so each frame is judged by the difference. The
        // finger moves from 0.04 to 0.8 of the board's width and so keeps drawing all the while.
        const std::int64_t before = Engine::Renderer::DrawCallCount();
        game.MoveTo(game.PointOn("Board", {0.04f * static_cast<float>(frame + 1), 0.3f}));
        Engine::Renderer::DrawScreen();
        EXPECT_LE(Engine::Renderer::DrawCallCount() - before, 40);
    }
}

} // namespace
