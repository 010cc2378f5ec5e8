/*
 * Drives the Demo scene through a harness and checks how a finger controls it. The first press
 * starts the timeline, lifting the finger eases the palette speed and the global time scale down
 * to zero, and a later press carries on from the same place. Once the show has ended, touches no
 * longer stop time, and continuing resets the timeline to its start.
 */
#include "engine/animation/Animator.h"
#include "engine/runtime/Time.h"
#include "game/demo/Timeline.h"
#include "support/Harness.h"

namespace {

class DemoScene : public testing::Test {
protected:
    float PaletteSpeed() const { return game.Get<Engine::Animator>("Palette").Speed(); }
    const Timeline& Show() const { return game.Get<Timeline>("Show"); }
    Engine::Vector2 Middle() const { return game.PointOn("Area"); }

    Testing::Harness game{{.scene = "Demo"}};
};

TEST_F(DemoScene, StandsStillUntilAFingerIsDown) {
    game.Run(1);
    EXPECT_EQ(PaletteSpeed(), 0);
    // The scale is 1 from the start, so the stillness here comes from the palette speed and the
    // unplayed timeline, not from stopped time.
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_FALSE(Show().IsPlaying());
    EXPECT_TRUE(game.IsShown("Hand"));
    EXPECT_FALSE(game.IsShown("Complete"));
}

TEST_F(DemoScene, AFingerEasesItIntoMotionAndLiftingEasesItToAStop) {
    game.Press(Middle());
    EXPECT_TRUE(Show().IsPlaying());
    game.Run(0.2f);
    // The speed reaches 1 within half a second, so after 0.2 it must still be on its way; an
    // immediate jump would fail here.
    EXPECT_GT(PaletteSpeed(), 0.3f);
    EXPECT_LT(PaletteSpeed(), 0.7f);
    game.Run(0.3f);
    EXPECT_EQ(PaletteSpeed(), 1);

    game.Release();
    game.Run(0.5f);
    EXPECT_EQ(PaletteSpeed(), 0);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    const float stoppedAt = Show().Time();
    game.Run(2);
    EXPECT_EQ(Show().Time(), stoppedAt) << "the show waits where it was";

    // Later presses bring the time back rather than starting the show again.
    game.Press(Middle());
    game.Run(0.5f);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_GT(Show().Time(), stoppedAt);
}

TEST_F(DemoScene, TheEndShowsTheTrophyIgnoresTouchesAndContinueStartsAgain) {
    game.Press(Middle());
    ASSERT_TRUE(game.WaitFor("Complete", 10));
    EXPECT_FALSE(game.IsShown("Hand"));
    game.Release();
    game.Run(1);
    EXPECT_EQ(Engine::Time::Scale(), 1) << "lifting the finger no longer stops anything";

    game.Tap("Continue");
    ASSERT_TRUE(game.WaitUntilGone("Complete", 1));
    EXPECT_FALSE(Show().IsPlaying());
    EXPECT_EQ(Show().Time(), 0);
    EXPECT_TRUE(game.IsShown("Hand"));
}

} // namespace
