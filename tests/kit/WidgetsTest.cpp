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

#include "engine/ui/Text.h"
#include "kit/widgets/TimerWidget.h"

namespace {

/// Notes the actions that a timer fires.
class Diary final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Diary>& fields) {
        fields.Operation("Ten", &Diary::Ten).Operation("Five", &Diary::Five);
    }

    std::vector<int> entries;

private:
    void Ten() { entries.push_back(10); }
    void Five() { entries.push_back(5); }
};

const Engine::Registration<Diary> DIARY("Diary");

TEST_F(Widgets, ACountDownShowsItsSecondsAndCallsBackAsItReachesZero) {
    const auto timer = game.Build("{name: Clock, TimerWidget: {display: Clock, displayFormat: secondsPlus1}, Text: }")
                           ->GetComponent<TimerWidget>();
    std::vector<std::string> shown;
    timer->StartCountDown(3, [&] { shown.push_back("done"); });
    for (int frame = 0; frame < 16; ++frame) {
        game.Step(1, 0.25f);
        if (shown.empty() || shown.back() != game.TextOf("Clock")) {
            shown.push_back(game.TextOf("Clock"));
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre("3", "2", "1", "done", "1"));
}

TEST_F(Widgets, TimedActionsFireOnePerChangeOfSecondLargestFirst) {
    const auto timer = game.Build(R"({name: Clock, Diary: , TimerWidget: {
        timeActions: [{time: 5, action: Clock.Five}, {time: 10, action: Clock.Ten}]}})")
                           ->GetComponent<TimerWidget>();
    auto& diary = game.Get<Diary>("Clock");
    timer->StartCountDown(30, nullptr);
    game.Run(18.9f);
    EXPECT_THAT(diary.entries, testing::ElementsAre());
    game.Run(0.6f);
    EXPECT_THAT(diary.entries, testing::ElementsAre(10));
    EXPECT_EQ(TimerWidget::ActionTime(), 10);
    // A jump past several seconds fires one action; the next waits for the next change of second.
    timer->AddTime(-7);
    game.Step();
    EXPECT_EQ(TimerWidget::ActionTime(), 3);
    EXPECT_THAT(diary.entries, testing::ElementsAre(10, 5));
}

TEST_F(Widgets, AWriterTypesATaggedSpanWholeAndStartsAgainOnANewMessage) {
    const auto writer = game.Build("{name: Speech, TextWriter: , Text: {richText: true}}")->GetComponent<TextWriter>();
    std::vector<std::string> steps;
    int finished = 0;
    writer->SetText("first", 0.1f, [&] { ++finished; });
    writer->SetText("<b>hi</b>!", 0.1f, [&] { ++finished; });
    steps.push_back(game.TextOf("Speech"));
    for (int frame = 0; frame < 4; ++frame) {
        game.Step(1, 0.1f);
        steps.push_back(game.TextOf("Speech"));
    }
    EXPECT_THAT(steps, testing::ElementsAre("<b>hi</b>", "<b>hi</b>!", "<b>hi</b>!", "<b>hi</b>!", "<b>hi</b>!"));
    EXPECT_EQ(finished, 1);
}

} // namespace
