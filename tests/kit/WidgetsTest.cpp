#include "core/facade/AudioAccess.h"
#include "game/flow/GameplayEvents.h"
#include "kit/widgets/ScreenWidgets.h"
#include "support/Harness.h"

namespace {

using namespace LmGameplay;

class Widgets : public testing::Test {
protected:
    Testing::Harness game{{.scene = "Kit"}};
};

TEST_F(Widgets, ALargeDeviceIsOneTallerThanNineToSixteen) {
    EXPECT_FALSE(CameraUtils::PlayingOnLargeDevice());
    game.Options().screenSize = {540, 1200};
    game.Restart();
    EXPECT_TRUE(CameraUtils::PlayingOnLargeDevice());
}

TEST_F(Widgets, TheSoundSwitchTurnsMusicAndEffectsTogether) {
    game.Build("{name: Sound, SoundToggleWidget: {on: On, off: Off}, children: [{name: On}, {name: Off}]}");
    game.Step();
    EXPECT_TRUE(game.IsShown("On"));
    EXPECT_FALSE(game.IsShown("Off"));
    game.Get<SoundToggleWidget>("Sound").OnMusicTooglePressed();
    EXPECT_FALSE(Vovaduva::Audio()->MusicEnabled());
    EXPECT_FALSE(Vovaduva::Audio()->SFXEnabled());
    EXPECT_TRUE(game.IsShown("Off"));
}

TEST_F(Widgets, ATimedObjectGoesAfterItsTimeFromItsStart) {
    game.Build("{name: Brief, KillMePlease: {onAwake: false, killTime: 2}}");
    game.Run(1.9f);
    EXPECT_TRUE(game.IsShown("Brief"));
    game.Run(0.2f);
    EXPECT_FALSE(game.IsShown("Brief"));
}

TEST_F(Widgets, ASplashCoverHoldsTheLoadGateUntilALevelIsGenerated) {
    game.Build("{name: Splash, FakeSplashScreen: {}}");
    game.Run(1);
    EXPECT_TRUE(game.IsShown("Splash"));
    GameplayEvents::SendLevelGeneratedEvent();
    game.Step();
    EXPECT_FALSE(game.IsShown("Splash"));
}

} // namespace
