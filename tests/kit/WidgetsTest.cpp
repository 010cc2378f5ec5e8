/*
 * Checks the kit's screen widgets: camera fitting, sound switch, store button, timed objects,
 * splash cover, countdown and text writer. The tests describe a small scene as text, let the game
 * run and look at what is shown, in one case pixel by pixel. The screen size is an option of the
 * harness that takes effect with a restart, so it is set before the scene is built.
 */
#include "core/facade/AudioAccess.h"
#include "engine/render/Camera.h"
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
    // 540 / 1200 = 0.45 is narrower than 9 / 16 = 0.5625, so this screen counts as large.
    game.Options().screenSize = {540, 1200};
    game.Restart();
    EXPECT_TRUE(CameraUtils::PlayingOnLargeDevice());
}

TEST_F(Widgets, TheFittedViewportKeepsThePortraitShapeCentred) {
    struct Case {
        float width;
        float height;
        Engine::Rect viewport;
    };
    // The viewport is a share of the screen. The target shape is 0.56097 wide for a height of 1,
    // and a is the screen's shape divided by it. Above 1 the width becomes 1 / a: 1920 x 1080
    // gives a = 3.169 and a width of 0.31555. Below 1 the height becomes a: 0.45 / 0.56097 =
    // 0.80218. What remains is split evenly, here (1 - 0.80218) / 2 = 0.09891.
    const Case cases[] = {
        {1080, 1920, {0.00136f, 0, 0.99728f, 1}}, // a = 1.00272: thin bars left and right
        {1080, 2400, {0, 0.09891f, 1, 0.80218f}}, // a narrow screen has bars above and below
        {1920, 1080, {0.34223f, 0, 0.31555f, 1}}, // a wide screen keeps a third in the middle
        {56.097174f, 100, {0, 0, 1, 1}},          // exactly the shape: no bars
    };
    for (const Case& test : cases) {
        const Engine::Rect fitted = CameraAutoFit::FittedViewport(test.width, test.height);
        const std::string screen = std::to_string(test.width) + " x " + std::to_string(test.height);
        EXPECT_NEAR(fitted.x, test.viewport.x, 1e-5f) << screen;
        EXPECT_NEAR(fitted.y, test.viewport.y, 1e-5f) << screen;
        EXPECT_NEAR(fitted.width, test.viewport.width, 1e-5f) << screen;
        EXPECT_NEAR(fitted.height, test.viewport.height, 1e-5f) << screen;
        // Twice the offset plus the size makes 1 only if both bars are equally thick.
        EXPECT_NEAR(fitted.x * 2 + fitted.width, 1, 1e-6f) << screen;
        EXPECT_NEAR(fitted.y * 2 + fitted.height, 1, 1e-6f) << screen;
    }
}

TEST_F(Widgets, AnAutoFitCameraLetterboxesTheWorldAroundTheScreensCentre) {
    game.Options().screenSize = {540, 1200};
    game.Restart();
    // Switched off so that the camera built next, with the same tag, becomes the main one.
    Engine::Camera::Main()->Object().SetActive(false); // the scene's own camera
    game.Build(R"({name: Eye, tag: MainCamera, position: [0, 0, -10],
                   Camera: {size: 5, background: "#0000FF"}, CameraAutoFit: {}})");
    // The red square is larger than the view, so any blue pixel must come from a bar. The small
    // green one is drawn above it and marks the world's centre.
    game.Build(R"({position: [0, 0], SpriteRenderer: {size: [20, 20], colour: "#FF0000"}})");
    game.Build(R"({position: [0, 0], SpriteRenderer: {size: [0.2, 0.2], colour: "#00FF00", sortingOrder: 1}})");
    game.Step();

    const Engine::Camera& eye = game.Get<Engine::Camera>("Eye");
    ASSERT_EQ(Engine::Camera::Main().Get(), &eye);
    const Engine::Rect viewport = eye.Viewport();
    EXPECT_NEAR(viewport.height, 0.80218f, 1e-5f);
    EXPECT_NEAR(viewport.y, 0.09891f, 1e-5f);
    EXPECT_NEAR(eye.Aspect(), CameraAutoFit::TARGET_ASPECT, 1e-4f);

    const Engine::Bitmap screen = game.Screenshot();
    // Allows 0.02 for each channel, about 5 of 255 levels, for rounding in the picture.
    const auto isColour = [&](int x, int y, Engine::Colour colour) {
        const Engine::Colour seen = screen.At(x, y);
        return std::abs(seen.r - colour.r) < 0.02f && std::abs(seen.g - colour.g) < 0.02f &&
               std::abs(seen.b - colour.b) < 0.02f;
    };
    const int bar = static_cast<int>(1200 * viewport.y); // 118 pixels above and below
    // Stays two pixels off the edges, because the bar is really 118.69 pixels high and the row at
    // the edge may fall to either side. The bars are tested at rows 116 and 1083, the world at 120
    // and 1079.
    for (const int y : {0, bar - 2, 1199 - bar + 2, 1199}) {
        EXPECT_TRUE(isColour(270, y, {0, 0, 1})) << "row " << y << " is the background";
    }
    for (const int y : {bar + 2, 1199 - bar - 2}) {
        EXPECT_TRUE(isColour(270, y, {1, 0, 0})) << "row " << y << " shows the world";
    }
    EXPECT_TRUE(isColour(270, 600, {0, 1, 0})) << "the world's centre is the screen's centre";
    EXPECT_TRUE(isColour(270, 600 + 20, {1, 0, 0})) << "and its marker is small";
}

TEST_F(Widgets, TheSoundSwitchTurnsMusicAndEffectsTogether) {
    game.Build("{name: Sound, SoundToggleWidget: {on: On, off: Off}, children: [{name: On}, {name: Off}]}");
    game.Step();
    EXPECT_TRUE(game.IsShown("On"));
    EXPECT_FALSE(game.IsShown("Off"));
    // A single press has to switch both kinds of sound, although the method is named after music
    // alone.
    game.Get<SoundToggleWidget>("Sound").OnMusicTooglePressed();
    EXPECT_FALSE(Vovaduva::Audio()->MusicEnabled());
    EXPECT_FALSE(Vovaduva::Audio()->SFXEnabled());
    EXPECT_TRUE(game.IsShown("Off"));
}

// The fixture does not ask for a connection, so the tap has to end in the information pop-up.
TEST_F(Widgets, TheNoAdsButtonSendsNobodyToTheStoreOffline) {
    game.Build("{name: Canvas, rect: , Canvas: , children: [{name: NoAds, rect: {size: 200}, "
               "LmGameplay.NoAdsButton: , Image: , Button: {onClick: OnNoAdsPurchasePress}}]}");
    game.Step();
    ASSERT_TRUE(game.IsShown("NoAds"));
    game.Tap("NoAds");
    EXPECT_TRUE(game.WaitFor("PopUpInfo"));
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
    // Time alone must not lift the cover. Only the event does, one step later.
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
    // Publishes the private methods by name, so that a scene text can call them as object and
    // operation, such as Clock.Ten.
    static void Describe(Engine::Fields<Diary>& fields) {
        fields.Operation("Ten", &Diary::Ten).Operation("Five", &Diary::Five);
    }

    std::vector<int> entries;

private:
    void Ten() { entries.push_back(10); }
    void Five() { entries.push_back(5); }
};

// Makes the component known to scene texts under this name before the tests run.
const Engine::Registration<Diary> DIARY("Diary");

TEST_F(Widgets, ACountDownShowsItsSecondsAndCallsBackAsItReachesZero) {
    const auto timer = game.Build("{name: Clock, TimerWidget: {display: Clock, displayFormat: secondsPlus1}, Text: }")
                           ->GetComponent<TimerWidget>();
    std::vector<std::string> shown;
    // The callback writes into the same list as the texts, which fixes its place in the order. The
    // display adds 1 to the whole seconds left, so it still reads 1 at zero, and that text is
    // noted again because "done" came between.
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
    // 19.5 of 30 seconds are gone and 10.5 are left, so the whole second has just become 10. At
    // 18.9 it was still 11.
    game.Run(0.6f);
    EXPECT_THAT(diary.entries, testing::ElementsAre(10));
    EXPECT_EQ(TimerWidget::ActionTime(), 10);
    // A jump past several seconds fires one action; the next waits for the next change of second.
    timer->AddTime(-7);
    game.Step();
    // 10.5 - 7 leaves 3.5. ActionTime gives the current whole second, 3, and not the 5 of the
    // action that fired.
    EXPECT_EQ(TimerWidget::ActionTime(), 3);
    EXPECT_THAT(diary.entries, testing::ElementsAre(10, 5));
}

TEST_F(Widgets, AWriterTypesATaggedSpanWholeAndStartsAgainOnANewMessage) {
    const auto writer = game.Build("{name: Speech, TextWriter: , Text: {richText: true}}")->GetComponent<TextWriter>();
    std::vector<std::string> steps;
    int finished = 0;
    writer->SetText("first", 0.1f, [&] { ++finished; });
    // Replaces the first message before it is complete, so only this message's callback may run
    // and finished ends at 1.
    writer->SetText("<b>hi</b>!", 0.1f, [&] { ++finished; });
    // Read before any step: the first piece is written by SetText itself, and a tagged span counts
    // as one piece. The "!" follows after 0.1 seconds.
    steps.push_back(game.TextOf("Speech"));
    for (int frame = 0; frame < 4; ++frame) {
        game.Step(1, 0.1f);
        steps.push_back(game.TextOf("Speech"));
    }
    EXPECT_THAT(steps, testing::ElementsAre("<b>hi</b>", "<b>hi</b>!", "<b>hi</b>!", "<b>hi</b>!", "<b>hi</b>!"));
    EXPECT_EQ(finished, 1);
}

} // namespace
