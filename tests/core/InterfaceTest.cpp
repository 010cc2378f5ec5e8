/*
 * Drives pop-ups, the screen stack, UI animation and a few small components through a booted app
 * and checks what a player or a caller would notice. Most tests build objects from short inline
 * templates, act on them, let frames pass with Step or Run, and then compare counters, visible
 * names and texts. The order of action, frames and expectation matters, because some effects are
 * due at once and others only after an outro or a frame. Callbacks are counted rather than
 * flagged, so one that fires twice fails a test as surely as one that is lost.
 */
#include "FrameworkTest.h"
#include "core/events/UIEvents.h"
#include "core/facade/HapticsAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/AnimatorHelper.h"
#include "core/ui/CoreUI.h"
#include "core/ui/LmIDFAPopUp.h"
#include "core/ui/PopUpSettings.h"
#include "core/ui/ScreenManager.h"
#include "core/ui/SmallComponents.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"

namespace {

using Engine::Ref;
using Engine::Template;
using testing::ElementsAre;

// Shares one closing counter among the pop-up tests. GoogleTest builds a fresh fixture for each
// test, so the counter starts at zero every time.
class PopUps : public FrameworkTest {
protected:
    // Parsing the template in place spares a test a prefab file. Each closing of a pop-up shown
    // this way adds one to m_closings, so with two open the counter alone doesn't tell which one
    // closed.
    Ref<PopUpBase> Show(const std::string& yaml) {
        return PopUpBase::ShowPopup<PopUpBase>(Template::Parse(yaml), [this] { ++m_closings; });
    }

    // Passes no closing callback, so the settings leave m_closings alone. Half a second of frames
    // goes by before the caller taps anything.
    void ShowSettings() {
        PopUpBase::ShowPopup<LmUserInterface::PopUpSettings>(LmUserInterface::PopUpSettings::PREFAB_NAME);
        m_app.Run(0.5f);
    }

    int m_closings = 0;
};

// One list collects the counts from both events, so it also proves their order: 1 when the pop-up
// is shown, then 0 when it has closed.
TEST_F(PopUps, CloseOnceAfterTheirOutroAndAreCountedMeanwhile) {
    std::vector<int> counts;
    UIEvents::PopUpShown.Subscribe(&m_listener, [&](int count) { counts.push_back(count); });
    UIEvents::PopUpClosed.Subscribe(&m_listener, [&](int count) { counts.push_back(count); });
    // The callback belongs to the end of the closing. Straight after the tap the body can still be
    // read and the counter is still 0, because the outro has yet to play.
    Lumora::ShowPopUpInfo([this] { ++m_closings; }, "Hello");
    m_app.Tap("Okay");
    EXPECT_EQ(m_app.TextOf("PopUpInfo/Body"), "Hello");
    EXPECT_EQ(m_closings, 0);

    // The reference turns false once the pop-up is destroyed, so it serves both as the guard
    // before Close and as the sign that the wait is over.
    const Ref<PopUpInfo> popUp = m_app.Object("PopUpInfo").GetComponent<PopUpInfo>();
    EXPECT_TRUE(m_app.RunUntil(
        [&] {
            // Asks for the closing again on each check while the outro runs. The repeats must
            // neither restart it nor run the callback a second time.
            if (popUp) {
                popUp->Close();
            }
            return !popUp;
        },
        1));
    EXPECT_EQ(m_closings, 1);
    EXPECT_THAT(counts, ElementsAre(1, 0));
}

TEST_F(PopUps, CloseAtOnceWhenTheOutroCannotStart) {
    // Three ways to have no outro to play: no animator at all, a listed Outro for which the
    // Animator has no state, and an existing Outro whose animator is not turned on when enabled.
    // Waiting for the end of an animation would leave such a pop-up open for good.
    for (const char* yaml : {
             "PopUpBase: {}",
             "{PopUpBase: {}, Animator: {}, UIAnimator: {animStates: [Outro]}}",
             "{PopUpBase: {}, Animator: {states: {Outro: {length: 1}}}, "
             "UIAnimator: {animStates: [Outro], turnOnAnimatorOnEnable: false}}",
         }) {
        m_closings = 0;
        const Ref<PopUpBase> popUp = Show(yaml);
        popUp->Close();
        // No frame passes between the two calls or before the count is checked, so the callback
        // has to run inside the first Close and be spent by the second.
        popUp->Close();
        EXPECT_EQ(m_closings, 1) << yaml;
        m_app.Step();
        EXPECT_FALSE(PopUpBase::IsTherePopupActive()) << yaml;
    }
}

TEST_F(PopUps, ThatWereNeverShownAreNeverCounted) {
    EXPECT_FALSE(PopUpBase::ShowPopup<PopUpBase>("Prefabs/Popups/Missing"));
    // This pop-up is built directly, not through ShowPopup. If its destruction still took one off
    // the count, the total would be -1 instead of 0.
    m_app.Build("PopUpBase: {}")->DestroyNow();
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

TEST_F(PopUps, ATemplateWhoseRootIsAnotherClassIsNamedAndLeavesNothingOnTheCanvas) {
    const Engine::SceneObject& canvas = Vovaduva::Core()->GetCanvas()->Object();
    // Taken beforehand, so the comparison holds whatever the canvas already contains.
    const std::size_t children = canvas.Children().size();
    // The first root carries no pop-up component; the second carries the base class, which is not
    // the LmIDFAPopUp asked for.
    for (const char* yaml : {"{name: Plain, rect: {}}", "{name: OtherPopUp, PopUpBase: {}}"}) {
        const auto prefab = Template::Parse(yaml);
        // The expectation has to be in place before ShowPopup reports the error, and it ties the
        // message to the template's name.
        Testing::ExpectError(prefab->Name());
        EXPECT_FALSE(PopUpBase::ShowPopup<LmIDFAPopUp>(prefab)) << yaml;
        EXPECT_EQ(canvas.Children().size(), children) << yaml;
        EXPECT_FALSE(m_app.IsShown(prefab->Name())) << yaml;
    }
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

TEST_F(PopUps, EscapeClosesOnlyOneThatIsAlone) {
    const Ref<PopUpBase> lower = Show("PopUpBase: {}");
    const Ref<PopUpBase> upper = Show("PopUpBase: {}");
    // With two open, Escape closes neither of them, not even the upper one.
    m_app.PressKey(Engine::Key::ESCAPE);
    EXPECT_EQ(m_closings, 0);
    // Destroying the upper one directly skips its closing callback, so the single closing counted
    // below is that of the lower one.
    upper->Object().DestroyNow();
    m_app.PressKey(Engine::Key::ESCAPE);
    EXPECT_EQ(m_closings, 1);
    EXPECT_FALSE(lower);
}

TEST_F(PopUps, TheTopmostIsNamedInTheReportOfALongEnoughSession) {
    const UseStatsManager& stats = *Vovaduva::Core()->GetUseStats();
    // Raised is shown first but has the higher sorting order. The report must name it and not
    // Later, so topmost means drawn in front, not shown last.
    Show("{name: Raised, rect: {}, PopUpBase: {}, Canvas: {sortingLayer: popUps, sortingOrder: 1}}");
    Show("{name: Later, PopUpBase: {}}");
    // The last active object is reported as the screen. Hidden comes after Shop but is inactive,
    // so it is passed over.
    for (const char* yaml : {"name: Home", "name: Shop", "{name: Hidden, active: false}"}) {
        m_app.Build(yaml, &Vovaduva::Core()->GetCanvas()->Object());
    }
    // After a skip of 1000 the report is still empty, and one more fills it.
    m_app.SkipTime(1000);
    EXPECT_TRUE(stats.GetSessionLengthParameters().empty());
    m_app.SkipTime(1);
    const Json::Table report = stats.GetSessionLengthParameters();
    EXPECT_EQ(*report.Find("pop_up_name"), Json::Value("Raised"));
    EXPECT_EQ(*report.Find("screen_name"), Json::Value("Shop"));
}

TEST_F(PopUps, PlayWaitsForAConnectionOnceEveryThresholdIsReached) {
    ForceConnectionSettings& rule = *Lumora::GetGameSettings()->forceConnectionSettings;
    // With every threshold at 1, the first check still passes because no game has been recorded.
    // RecordNewPlay supplies the one that was lacking, and the next check refuses.
    rule.showAfterXBoots = rule.showAfterXSessions = rule.showAfterXGames = 1;
    rule.enabled = true;
    EXPECT_TRUE(Lumora::CheckCanPlay());
    Lumora::RecordNewPlay();
    EXPECT_FALSE(Lumora::CheckCanPlay([this] { ++m_closings; }));
    // While the device is offline, neither Escape nor waiting may get rid of this pop-up.
    m_app.PressKey(Engine::Key::ESCAPE);
    m_app.Run(3);
    EXPECT_EQ(m_closings, 0);

    // The connection alone closes the pop-up, without a tap. Only then does the callback handed to
    // CheckCanPlay run.
    m_app.SetOnline(true);
    EXPECT_TRUE(m_app.WaitUntilGone("PopUpForceConnection", 1.5f));
    EXPECT_EQ(m_closings, 1);
    EXPECT_TRUE(Lumora::CheckCanPlay());
}

TEST_F(PopUps, TheSettingsSwitchSoundAndVibrationForGood) {
    ShowSettings();
    m_app.Tap("Sound/Toggle");
    m_app.Tap("Vibration/Toggle");
    // A tap plays the sliding animation. After the restart the same switch has to open directly in
    // Off, without sliding.
    EXPECT_EQ(m_app.Get<UIAnimator>("Sound/Toggle").GetCurrentAnim(), "SlideOff");
    m_app.Tap("Close");
    EXPECT_TRUE(m_app.WaitUntilGone("PopUpSettings"));

    // Set before the restart so that the new session starts with it. The vibration row, which
    // could be tapped before, is then hidden, while the stored choice still reads as off.
    m_app.Options().memoryMegabytes = 1023;
    m_app.Restart();
    ShowSettings();
    EXPECT_FALSE(Vovaduva::Audio()->SFXEnabled());
    EXPECT_FALSE(Vovaduva::Haptics()->GetEnabled());
    EXPECT_EQ(m_app.Get<UIAnimator>("Sound/Toggle").GetCurrentAnim(), "Off");
    EXPECT_FALSE(m_app.IsShown("Vibration"));
}

TEST_F(PopUps, TheSettingsOpenTheMailOnlyWhenOnline) {
    ShowSettings();
    m_app.Tap("Email");
    EXPECT_THAT(m_app.TextOf("PopUpInfo/Body"), testing::HasSubstr("offline"));
    m_app.Tap("Okay");
    m_app.SetOnline(true);
    m_app.Tap("Email");
    m_app.Tap("Privacy");
    // The list has exactly two entries although Email was tapped twice: the offline tap opened the
    // notice and no mail.
    EXPECT_THAT(m_app.OpenedUrls(),
                ElementsAre(testing::StartsWith("mailto:support@pictoduel.example?subject=Help%20with%20Pictoduel"
                                                "&body=I%20need%20help%20with%3A%0A"),
                            "https://pictoduel.example/privacy"));
}

// The game's own settings leave purchases alone; the framework's offer to restore them once the device is online.
TEST_F(PopUps, TheFrameworksSettingsRestorePurchasesOnlyWhenOnline) {
    // Includes the shared layout and fills in its handlers by name, so the framework's own restore
    // button can be tested without a prefab for it.
    PopUpBase::ShowPopup<LmUserInterface::PopUpSettings>(Template::Parse(R"(
        name: FrameworkSettings
        include: Prefabs/Popups/SettingsLayout
        with: {onRestore: OnRestorePurchases, onClose: OnClosePressed}
        LmUserInterface.PopUpSettings: {restorePurchasesButton: Restore}
    )"));
    m_app.Run(0.5f);
    m_app.Tap("Restore");
    EXPECT_TRUE(m_app.WaitFor("PopUpInfo"));
    m_app.Tap("Okay");
    EXPECT_TRUE(m_app.WaitUntilGone("PopUpInfo"));
    m_app.SetOnline(true);
    m_app.Tap("Restore");
    m_app.Run(0.5f);
    // Offline the tap brought up a notice. Online it brings none, and the settings stay open.
    EXPECT_FALSE(m_app.IsShown("PopUpInfo"));
    EXPECT_TRUE(m_app.IsShown("FrameworkSettings"));
}

TEST_F(PopUps, TheTrackingRequestShowsTheDeclineButtonThatTheSettingsChoose) {
    for (const bool forced : {false, true}) {
        Lumora::GetGameSettings()->idfaSettings->softForceAccept = forced;
        PopUpBase::ShowPopup<LmIDFAPopUp>("Prefabs/Popups/PopUpIDFA");
        m_app.Step();
        EXPECT_EQ(m_app.IsShown("Decline"), !forced);
        // When forced, the real Decline is hidden and FakeDecline carries the same words, so the
        // wording can't tell the two apart. That round has to leave through Accept.
        EXPECT_EQ(m_app.TextOf(forced ? "FakeDecline" : "Decline"), "Don't allow");
        m_app.Tap(forced ? "Accept" : "Decline");
        EXPECT_TRUE(m_app.WaitUntilGone("PopUpIDFA"));
    }
}

// Gives each test a canvas of its own, so its children are exactly the screens that the test has
// put there.
class Screens : public FrameworkTest {
protected:
    // The canvas has to be handed over before the first push, since Remaining looks for the
    // screens among its children.
    void SetUp() override { Stack().SetRootCanvas(m_canvas); }

    static UI::ScreenManager& Stack() { return *UI::ScreenManager::Instance(); }
    // The smallest template the stack accepts: a name and the screen component.
    static ScreenModel Named(const std::string& name) { return Template::Parse("{name: " + name + ", UI.Screen: {}}"); }

    /// The screens that are left after a frame, back to front, with the hidden ones in brackets.
    std::string Remaining() {
        // The frame comes first so that screens which were popped or replaced are gone before the
        // children are listed.
        m_app.Step();
        std::string names;
        for (const Engine::SceneObject* screen : m_canvas->Object().Children()) {
            names += screen->IsActive() ? screen->Name() : "(" + screen->Name() + ")";
        }
        return names;
    }

    // Built once the base class has booted m_app and before SetUp uses it.
    Ref<Engine::Canvas> m_canvas = m_app.Build("{rect: {}, Canvas: {}}")->GetComponent<Engine::Canvas>();
};

TEST_F(Screens, APushHidesAPopRevealsAndAReplaceDestroys) {
    Stack().ReplaceScreen(Named("A"), true);
    Stack().PushScreen(Named("B"));
    // The flag places C behind the screen it covers. B is hidden but keeps its place in front,
    // which gives (A)C(B).
    Stack().PushScreen(Named("C"), true);
    EXPECT_EQ(Remaining(), "(A)C(B)");
    // Going back destroys C and reveals B, the screen directly below it in the stack. A stays
    // hidden.
    Stack().GetCurrentScreen()->OnBackPressed();
    EXPECT_EQ(Remaining(), "(A)B");
    Stack().ReplaceScreen(Named("D"));
    EXPECT_EQ(Remaining(), "(A)D");
    // The stack holds two screens, so level 5 lies beyond it. E is then simply added on top and D
    // is hidden, not destroyed.
    Stack().ReplaceScreenAtStackLevel(Named("E"), 5);
    EXPECT_EQ(Remaining(), "(A)(D)E");
    // Levels count from 0 at the bottom: A at 0 stays, while D at 1 and E at 2 both make way for
    // F.
    Stack().ReplaceScreenAtStackLevel(Named("F"), 1);
    EXPECT_EQ(Remaining(), "(A)F");
    Stack().ReplaceAllScreens(Named("G"));
    EXPECT_EQ(Remaining(), "G");
    EXPECT_EQ(Stack().GetScreenStackCount(), 1);
}

TEST_F(Screens, AMissingTemplateOrAnEmptyStackChangesNothing) {
    EXPECT_FALSE(Stack().PopScreen());
    Stack().PushScreen(Named("A"));
    EXPECT_FALSE(Stack().PushScreen("Prefabs/Screens/Missing"));
    EXPECT_FALSE(Stack().ReplaceScreen("Prefabs/Screens/Missing"));
    Testing::ExpectError("holds no screen");
    // This template exists but has no screen component, so it fails with an error of its own.
    EXPECT_FALSE(Stack().ReplaceAllScreens(Template::Parse("name: B")));
    // A appears without brackets, so the failed calls must not have hidden it before finding out
    // that they had nothing to show.
    EXPECT_EQ(Remaining(), "A");
}

// Uses the plain harness and a single object whose states cover the edge cases of the animator.
class Animation : public testing::Test {
protected:
    Testing::Harness m_app;
    // Short lasts less than a frame and leads into the looping Idle. Unlisted is known to the
    // Animator but missing from animStates. Hop and Home have tracks that start at x 0 although
    // the object stands at x 100.
    Ref<Engine::SceneObject> m_object = m_app.Build(R"(
        position: [100, 0, 0]
        Animator:
          states:
            Short: {length: 0.001, next: Idle}
            Idle: {length: 1, loop: true}
            Unlisted: {length: 1}
            Hop: {tracks: {x: [[0, 0], [1, 10]]}}
            Home: {tracks: {x: [[0, 0], [1, 0]]}}
        UIAnimator:
          animStates: [Short, Idle, {animationName: Hop, isPositionRelative: true},
                       {animationName: Home, overrideFirstPosition: true}]
    )");
    Ref<UIAnimator> m_animator = m_object->GetComponent<UIAnimator>();
    int m_ends = 0;
    Engine::Action m_countEnd = [this] { ++m_ends; };
};

TEST_F(Animation, ReportsEachEndOnceEvenOfAStateShorterThanAFrame) {
    EXPECT_FALSE(m_animator->PlayAnimation("Unlisted", m_countEnd));
    EXPECT_EQ(m_animator->GetCurrentAnim(), "");
    m_animator->PlayAnimation("Short", m_countEnd);
    // Three seconds cover several rounds of Idle, none of which may count as another end of Short.
    m_app.Run(3);
    EXPECT_EQ(m_ends, 1);
    EXPECT_EQ(m_animator->GetCurrentAnim(), "Idle");
    // Idle is already playing, and with true as the last argument the request is turned down.
    EXPECT_FALSE(m_animator->PlayAnimation("Idle", m_countEnd, 0, true));

    // Starts the next animation from inside the end callback. If the animator cleared its callback
    // after calling it, the one set here would be lost and the count would stay at 1.
    m_animator->PlayAnimation("Short", [this] { m_animator->PlayAnimation("Idle", m_countEnd); });
    m_app.Run(0.9f);
    EXPECT_EQ(m_ends, 1);
    m_app.Run(3);
    EXPECT_EQ(m_ends, 2);
}

TEST_F(Animation, GoesOnWhereItWasSwitchedOff) {
    m_animator->PlayAnimation("Idle", m_countEnd);
    m_app.Run(0.7f);
    // Time spent switched off must not count. The 0.7 s before and the 0.4 s after make 1.1 s,
    // just past Idle's one second; starting over would reach only 0.4 s and report no end.
    m_object->SetActive(false);
    m_app.Run(2);
    EXPECT_EQ(m_ends, 0);
    m_object->SetActive(true);
    m_app.Run(0.4f);
    EXPECT_EQ(m_ends, 1);
}

TEST_F(Animation, CanStartFromWhereTheObjectStands) {
    const auto x = [this] { return m_object->GetTransform().LocalPosition().x; };
    m_animator->PlayAnimation("Hop");
    m_app.Run(0.5f);
    // Hop is relative to the position, so it runs from 100 to 110 and stands at 105 halfway.
    EXPECT_NEAR(x(), 105, 0.2);
    m_app.Run(2);
    EXPECT_EQ(x(), 110);
    m_animator->PlayAnimation("Home");
    m_app.Run(0.5f);
    // Only the first position is replaced, so Home runs from 110 to 0 and passes 55 halfway. It
    // covers eleven times Hop's distance in the same time, so a small slip in time shifts x much
    // further.
    EXPECT_NEAR(x(), 55, 3);
}

TEST_F(Animation, TheHelperWatchesEachLayerOnItsOwn) {
    const auto helper = m_app
                            .Build("{Animator: {states: {Quick: {length: 0.2}, Slow: {length: 1}}}, "
                                   "AnimatorHelper: {animStates: [Quick, Slow]}}")
                            ->GetComponent<AnimatorHelper>();
    // The last argument is the layer. Slow runs on layer 1 while Quick takes the default one, and
    // starting Quick must not displace the callback of Slow.
    helper->Play("Slow", m_countEnd, 0, false, 0, 1);
    helper->Play("Quick", m_countEnd);
    m_app.Run(0.5f);
    EXPECT_EQ(m_ends, 1);
    EXPECT_EQ(helper->GetCurrentStateName(1), "Slow");
    m_app.Run(1);
    EXPECT_EQ(m_ends, 2);
}

// Adds nothing of its own; it gives the component tests a suite name and the booted services.
class SmallComponents : public FrameworkTest {};

TEST_F(SmallComponents, TheSpinnerShowsWhileARequestIsPending) {
    // The second spinner is inactive from the start, so requests have to be counted on an inactive
    // object too.
    for (const char* yaml : {"LoadingSpinnerWidget: {}", "{active: false, LoadingSpinnerWidget: {}}"}) {
        const auto spinner = m_app.Build(yaml)->GetComponent<LoadingSpinnerWidget>();
        EXPECT_FALSE(spinner->Object().IsActive());
        // A removal with nothing pending must not push the count below zero. From -1, two
        // additions and one removal would end at 0 and hide the spinner, where 1 is right.
        spinner->RemoveRequest();
        spinner->AddRequest();
        spinner->AddRequest();
        spinner->RemoveRequest();
        EXPECT_TRUE(spinner->Object().IsActive()) << yaml;
        spinner->RemoveRequest();
        EXPECT_FALSE(spinner->Object().IsActive());
    }
}

TEST_F(SmallComponents, TimeStandsStillUntilTheLastPauseIsGone) {
    const auto first = m_app.Build("PauseTimeScale: {}");
    const auto second = m_app.Build("PauseTimeScale: {}");
    // One pause is left, so time has to stay stopped. A component that simply reset the scale on
    // its destruction would fail here.
    first->DestroyNow();
    EXPECT_EQ(Engine::Time::Scale(), 0);
    second->DestroyNow();
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(SmallComponents, TheCoreCanvasKeepsClearOfANotch) {
    struct NotchedDisplay : Engine::Display {
        glm::ivec2 Size() const override { return {540, 960}; }
        // Leaves 20 pixels free at the bottom and 960 - 920 = 40 at the top. The offsets expected
        // below are 40 and -80, two canvas units for each pixel.
        Engine::Rect SafeArea() const override { return {0, 20, 540, 900}; }
        float Dpi() const override { return 160; }
        void SetCursorVisible(bool) override {}
        void SetTextInputActive(bool) override {}
    };
    Engine::Services::Provide<Engine::Display>(std::make_shared<NotchedDisplay>());
    m_app.Step();
    const Engine::RectTransform& rect = Vovaduva::Core()->GetCanvas()->GetRect();
    EXPECT_EQ(rect.OffsetMin(), Engine::Vector2(0, 40));
    EXPECT_EQ(rect.OffsetMax(), Engine::Vector2(0, -80));
}

TEST_F(SmallComponents, ALabelFollowsItsTargetAcrossTheCanvas) {
    m_app.Build(R"(
        children:
          - name: Target
          - name: Board
            rect: {}
            Canvas: {}
            LmUserInterface.ScreenManager: {canvas: .}
            children:
              - {name: Tag, rect: {size: 10}, UIFollowWorldSpaceObject: {followTarget: Target, offset: [0, 30]}}
    )");
    m_app.Object("Target").GetTransform().SetPosition(Engine::Camera::Main()->ViewportToWorldPoint({0.75f, 1, 10}));
    m_app.Step();
    // The target stands a quarter of the view right of the centre and half of it above. On a
    // canvas of 1080 by 1920 that is 270 and 960, and the offset of 30 raises y to 990.
    EXPECT_NEAR(m_app.Object("Tag").GetTransform().LocalPosition().x, 270, 0.1);
    EXPECT_NEAR(m_app.Object("Tag").GetTransform().LocalPosition().y, 990, 0.1);
}

} // namespace
