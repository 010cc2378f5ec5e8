/*
 * Checks touch controls, screen indicators and ghost replays by sending pointer input to a scene
 * and watching what moves. Runner stands at both ends: a control drives it while the ghost manager
 * records its path, and a ghost player later drives another one along that recording. What a
 * Runner is told goes into its diary, which a test takes and compares. Ghost recordings are files,
 * so some tests write their own, and others restart the game to read back what was saved.
 */
#include "engine/io/Files.h"
#include "kit/MotionTest.h"
#include "kit/controls/DragControls.h"
#include "kit/controls/Gestures.h"
#include "kit/controls/OnScreenIndicators.h"
#include "kit/motion/GhostManager.h"
#include "kit/motion/GhostPlayer.h"

#include <fmt/format.h>

namespace {

using namespace Engine;
using namespace LmGameplay;
using testing::ElementsAre;
using Testing::IsNear;

/// Goes where a control or a ghost tells it to, and keeps a diary.
class Runner final : public Component,
                     public IJoyControllable,
                     public IOffsetControllable,
                     public IGhostPlayerInterface {
public:
    static void Describe(Fields<Runner>& fields) {
        fields.Operation("ReachGoal", &Runner::ReachGoal).Operation("Note", &Runner::Note);
    }

    // Empties the diary as it returns it, so a second read shows just what came after the first.
    std::vector<std::string> TakeDiary() { return std::exchange(m_diary, {}); }

private:
    // Drops an entry equal to the one before it, since a control held still may report the same
    // offset again and again. Ghost events and the finish bypass this, so their repeats do show.
    void Note(const std::string& entry) {
        if (m_diary.empty() || m_diary.back() != entry) {
            m_diary.push_back(entry);
        }
    }

    void ReachGoal() {
        // The replay reports 35 as event 3, which is 35 - 32: a frame's events are kept as 32
        // bits.
        GhostManager::Instance()->RecordEvent(35);
        GhostManager::Instance()->AddMetadata(7, 250);
    }

    // Records on every fixed update, but only for a Runner with a body; one without it, such as
    // Late below, leaves no recording.
    void OnFixedUpdate() override {
        if (GetComponent<Rigidbody>()) {
            GhostManager::Instance()->Record(GetTransform().Position(), GetTransform().Rotation());
        }
    }

    void ControlStart() override { Note("start"); }
    void ControlStop() override {
        Note("stop");
        // Without this the body would keep the speed of the last offset.
        GetComponent<Rigidbody>()->SetVelocity({});
    }
    void ControlChanged(Vector2 offset) override {
        Note(fmt::format("{:.2f} {:.2f}", offset.x, offset.y));
        // The offset is used directly as speed in units per second, so 3.00 moves the body 3 units
        // in a second.
        GetComponent<Rigidbody>()->SetVelocity({offset, 0});
    }

    // Follows the position alone; rotation and metadata are ignored.
    void SetRecordData(Vector3 position, const Quaternion&, Metadata) override { GetTransform().SetPosition(position); }
    void TriggerEvent(int number, Metadata metadata) override {
        // A frame may carry no metadata, so an empty list is noted as 0.
        m_diary.push_back(fmt::format("event {} with {}", number, metadata.empty() ? 0 : metadata[0].integerValue));
    }
    void Finish() override { m_diary.emplace_back("finish"); }
    bool IsMoving() const override { return IsEnabled(); }
    // A fixed pace of 2, which matters to the test that turns rubber banding on.
    float RubberbandingValue() const override { return 2; }

    std::vector<std::string> m_diary;
};

// Lets scene text create a Runner by name.
const Registration<Runner> RUNNER("Runner");

/// The screen is 540 pixels wide.
class Racetrack : public Testing::MotionTest {
protected:
    void SetUp() override { Enter(); }

    // Kept apart from SetUp because a restart needs the scene loaded again.
    void Enter() {
        Scenes::Load("Racetrack");
        game.Step(2);
    }

    std::vector<std::string> Diary(std::string_view name = "Runner") { return game.Get<Runner>(name).TakeDiary(); }

    // Hands the ghost player its Runner before playback starts, then moves the ghost into it. The
    // object of that name must have both components.
    GhostPlayer& Haunt(std::string_view name, GhostManager::Ghost ghost) {
        auto& player = game.Get<GhostPlayer>(name);
        player.RegisterAiController(&game.Get<Runner>(name));
        player.StartPlayback(std::move(ghost));
        return player;
    }

    // Writes a recording into a folder of its own and adds that folder to the resources, so it is
    // found like one that came with the game.
    void Ship(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Files().Write(game.DataFolder() / "Shipped/GhostData" / (name + ".bytes"), text));
        Resources::AddFolder(game.DataFolder() / "Shipped");
    }
};

TEST_F(Racetrack, TheJoystickHasADeadZoneAndTrailsTheFinger) {
    // 26 pixels stay inside the dead zone: the press starts and stops without an offset.
    game.Drag({{100, 100}, {126, 100}});
    EXPECT_THAT(Diary(), ElementsAre("start", "stop"));

    game.Press({100, 100});
    // A tenth of the width, 54 pixels, counts as 1. Once the dead zone has been left, 5.4 pixels
    // do report 0.10. The pull of 270 pixels would be 5 but is cut to 3.
    for (const Vector2& point : {Vector2(100, 154), {100, 105.4f}, {370, 100}}) {
        game.MoveTo(point);
    }
    EXPECT_THAT(Diary(), ElementsAre("start", "0.00 1.00", "0.00 0.10", "3.00 0.00"));
    // The stick follows so that it stays 3 * 54 = 162 pixels behind the finger: 370 - 162 = 208.
    EXPECT_TRUE(IsNear({game.PointOn("Joystick"), 0}, {208, 100, 0}, 0.01f));

    // Switching the control off during a press still sends the stop.
    game.Get<VirtualJoystick>("Runner").SetEnabled(false);
    EXPECT_THAT(Diary(), ElementsAre("stop"));
    EXPECT_FALSE(game.IsShown("Joystick"));
}

TEST_F(Racetrack, AJoystickThatLosesItsRunnerStillEndsThePress) {
    auto& joystick = game.Get<VirtualJoystick>("Runner");
    game.Press({100, 100});
    joystick.DeregisterControllble();
    game.Release();
    game.Press({100, 100});
    joystick.RegisterControllable(game.Get<Runner>("Runner"), true);
    game.MoveTo({300, 100});
    game.Step(2);

    // After being dropped the Runner hears nothing more: no stop, and no offset from a press that
    // was already down when it came back.
    EXPECT_THAT(Diary(), ElementsAre("start"));
    EXPECT_FALSE(game.IsShown("Joystick"));
}

TEST_F(Racetrack, APressEndsOnceWhenItsAreaGoesOrMissesTheRelease) {
    std::vector<TouchArea::PressType> presses;
    TouchArea::Input.Subscribe(&game.Object("Goal"), [&](TouchArea::PressType press) { presses.push_back(press); });
    game.Press({100, 100});
    // Disabling the area ends the press at once, and the real release that follows must not end it
    // again.
    game.Get<TouchArea>("Area").SetEnabled(false);
    EXPECT_EQ(presses.size(), 2U);
    game.Release();
    EXPECT_THAT(presses, ElementsAre(TouchArea::PressType::DOWN, TouchArea::PressType::UP));

    // Off the canvas, so no release is ever delivered to it.
    const auto watcher = Make<TouchArea>("TouchArea: {workInScreenTransition: true}");
    for (const std::size_t expected : {2, 1}) {
        presses.clear();
        static_cast<PointerHandler&>(*watcher).OnPointerDown({});
        game.TapAt({100, 100});
        EXPECT_EQ(presses.size(), expected);
    }
}

TEST_F(Racetrack, AnOffsetControlReportsTheWholeDrag) {
    const auto control = Make<OffsetControl>("{name: Slider, Runner: , Rigidbody: , OffsetControl: {factor: 2}}");
    control->RegisterControllable(game.Get<Runner>("Slider"));
    game.Press({0, 100});
    // 20 pixels are too few to report anything.
    game.MoveTo({20, 100});
    // The offset counts from where the press began, including the first 20 pixels: 432 / 540 * 2 =
    // 1.60.
    game.MoveTo({432, 100});
    // The finger's current place becomes the new origin, so 5.4 pixels upwards give 5.4 / 540 * 2
    // = 0.02. Such a small move is reported now that the drag is under way.
    control->ResetOffset();
    game.MoveTo({432, 105.4f});
    game.Release();
    EXPECT_THAT(Diary("Slider"), ElementsAre("start", "1.60 0.00", "0.00 0.02", "stop"));
}

TEST_F(Racetrack, OnlyALongQuickStrokeIsASwipe) {
    game.Build(R"yaml({name: Swiper, Runner: , SwipeDetector:
        {onSwipeLeft: Note(left), onSwipeRight: Note(right), onSwipeUp: Note(up), onSwipeDown: Note(down)}})yaml");
    // The same stroke counts in 3 frames but not in 6, and 60 pixels are too short at any rate.
    // Slanted strokes of about 100 pixels go by their larger part: 87 left against 50 up is left.
    const std::vector<std::tuple<Vector2, int, std::string>> cases = {
        {{-100, 0}, 3, "left"}, {{-100, 0}, 6, ""},      {{60, 0}, 2, ""},        {{-87, 50}, 2, "left"},
        {{-50, 87}, 2, "up"},   {{87, -50}, 2, "right"}, {{10, -100}, 2, "down"},
    };
    for (const auto& [stroke, frames, expected] : cases) {
        game.Press({200, 200});
        game.MoveTo(stroke + 200.0f);
        // The press and the move count as two of the frames.
        game.Step(frames - 2);
        game.Release();
        const auto diary = Diary("Swiper");
        // The diary was emptied after the stroke before, so an empty one means that no swipe was
        // seen.
        EXPECT_EQ(diary.empty() ? "" : diary.back(), expected) << stroke.x << " in " << frames;
    }
}

TEST_F(Racetrack, DraggingAnywherePushesABodyOverTheGround) {
    const auto body =
        Make<Rigidbody>("{Rigidbody: , InfinityControls: {speed: 100, direction: invert, setLookAt: true}}");
    game.Press({200, 200});
    game.Run(0.2f);
    // Holding the finger still does not push the body.
    EXPECT_EQ(body->Velocity(), Vector3(0));

    game.MoveTo({200, 210});
    game.Run(1);
    game.Release();
    game.Run(1);
    // A drag up the screen acts along z on the ground, and invert turns it to -z. The speed is
    // still there a second after the release.
    EXPECT_TRUE(IsNear(body->Velocity(), {0, 0, -2}, 0.1f));
    EXPECT_TRUE(IsNear(body->GetTransform().Forward(), {0, 0, -1}));
}

TEST_F(Racetrack, AnIndicatorMarksATargetOutOfViewAndTellsOfItsFirstVisit) {
    std::string notices;
    OnScreenIndicators::AddTarget(
        &game.Object("Beacon"), [&] { notices += "in "; }, [&] { notices += "out "; });
    // Moves the target, lets one frame pass and tells whether its indicator is showing.
    const auto visit = [&](Vector3 position) {
        Pose("Beacon").SetPosition(position);
        game.Step();
        return game.IsShown("Indicator");
    };
    EXPECT_TRUE(visit({30, 0, 0}));
    EXPECT_NEAR(Pose("Indicator").LocalPosition().x, 5.5f, 0.1f);
    // Being out of view from the start is no exit, so nothing has been told yet.
    EXPECT_EQ(notices, "");

    EXPECT_FALSE(visit({0, 0, 0}));
    EXPECT_TRUE(visit({-30, 0, 0}));
    EXPECT_TRUE(IsNear(Pose("Indicator").LocalPosition(), {-490, 0, 0}));
    // The indicator turns so that its up side points to the target on the left.
    EXPECT_TRUE(IsNear(Pose("Indicator").Up(), {-1, 0, 0}));
    EXPECT_FALSE(visit({0, 0, 0}));
    // The second time in view adds nothing: each notice comes once.
    EXPECT_EQ(notices, "in out ");

    OnScreenIndicators::Hide();
    EXPECT_FALSE(visit({30, 0, 0}));
    OnScreenIndicators::Show();
    EXPECT_TRUE(visit({30, 0, 0}));
    // A destroyed target takes its indicator along without a call to RemoveTarget.
    game.Object("Beacon").DestroyNow();
    game.Step();
    EXPECT_FALSE(game.IsShown("Indicator"));
}

TEST_F(Racetrack, AnIndicatorCanLookAheadShrinkAndBeRemovedByItsOwnNotice) {
    game.Build(R"({rect: , OnScreenIndicators: {indicatorModel: Prefabs/Kit/Indicator, projectDirection: true,
        scaleWithDistance: true, clearOnScreenExit: true, maxScale: 3}})",
               &game.Object("Canvas"));
    const auto beacon = game.Build("{position: [30, 5, 0], rotation: [0, -90, 0]}");
    OnScreenIndicators::AddTarget(beacon);
    game.Run(3);
    EXPECT_TRUE(IsNear(Pose("Indicator").LocalPosition(), {480, 480, 0}, 0.1f));
    EXPECT_NEAR(Pose("Indicator").LocalScale().x, 1.96f, 0.01f);

    beacon->GetTransform().SetPosition({0, 0, 0});
    game.Step();
    // In the middle of the view the scale has reached maxScale.
    EXPECT_EQ(Pose("Indicator").LocalScale().x, 3);
    // The target is out of view again, but clearOnScreenExit dropped it when it left the screen,
    // so no indicator returns.
    beacon->GetTransform().SetPosition({30, 0, 0});
    game.Step();
    EXPECT_FALSE(game.IsShown("Indicator"));

    const Ref<SceneObject> goal = &game.Object("Goal");
    // The target is removed from inside its own notice, while the indicators are still handling
    // it.
    OnScreenIndicators::AddTarget(goal, [goal] { OnScreenIndicators::RemoveTarget(goal); });
    game.Step();
    EXPECT_FALSE(game.IsShown("Indicator"));
}

TEST_F(Racetrack, ARunSteeredByJoystickIsReplayedByAGhostAfterARestart) {
    GhostManager::Instance()->StartRecording({}, {});
    game.Press({100, 300});
    // The pull is cut to 3, so one second leads to x 3, and the stick trails to 400 - 162 = 238.
    game.MoveTo({400, 300});
    game.Run(1);
    const Vector3 corner = Pose("Runner").Position();
    // Straight above the trailing stick, so the second leg runs along y alone and ends near (3,
    // 3).
    game.MoveTo({238, 800});
    game.Run(1);
    game.Release();
    game.Run(0.2f);
    const Vector3 end = Pose("Runner").Position();
    GhostManager::Instance()->FinishRecording("1");
    ASSERT_TRUE(IsNear(end, {3, 3, 0}, 0.2f));

    game.Restart();
    // The folder that recordings are saved to has to be added by hand before the restarted game
    // can find them.
    Resources::AddFolder(game.DataFolder() / "Resources");
    Enter();
    ASSERT_EQ(GhostManager::Instance()->BuildFileNamesForLevel("1", GhostManager::CompareType::TIME), 1);
    Haunt("Ghost", GhostManager::Instance()->GetAndRemoveGhostData(0));
    game.Run(1);
    EXPECT_TRUE(IsNear(Pose("Ghost").Position(), corner, 0.15f));
    game.Run(2);
    EXPECT_TRUE(IsNear(Pose("Ghost").Position(), end));
    // Both the event and its 250 come from ReachGoal during the recorded run.
    EXPECT_THAT(Diary("Ghost"), ElementsAre("event 3 with 250", "finish"));
}

TEST_F(Racetrack, ARecordingTakesTheFirstFreeNameInsideItsFolder) {
    Ship("Track_l2_g0", "{}");
    GhostManager& ghosts = *GhostManager::Instance();
    // Finishing a recording that was never started writes no file.
    ghosts.FinishRecording("unstarted");
    for (const char* level : {"2", "2", "/../x"}) {
        ghosts.StartRecording({1, 0.1f, 0}, {});
        ghosts.FinishRecording(level);
    }
    const auto folder = game.DataFolder() / "Resources/GhostData";
    // The shipped recording takes number 0, so saving starts at 1 although this folder holds no
    // number 0. Slashes in a level's name become underscores, which keeps the file inside the
    // folder.
    EXPECT_THAT(Files().List(folder), ElementsAre(folder / "Track_l2_g1.bytes", folder / "Track_l2_g2.bytes",
                                                  folder / "Track_l_.._x_g0.bytes"));
    // The whole text is compared, since field names, their order and the way numbers are written
    // make up the format. Starting a recording already stores the first frame.
    EXPECT_EQ(Files().Read(folder / "Track_l2_g1.bytes"),
              R"({"m_fileName":"Track_l2_g1","m_recordingTime":0.0,"m_frameRate":30.0,"m_frames":[{"position":)"
              R"({"x":1.0,"y":0.1,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"events":0,"metadata":[]}]})");
}

TEST_F(Racetrack, GhostsAreOrderedAndDamagedOnesLeftOut) {
    Ship("Track_l3_g0", R"({"m_recordingTime": 12, "m_frames": [{}, {}]})");
    Ship("Track_l3_g1", R"({"m_recordingTime": 10, "m_frames": [{}]})");
    // A frame that is a number instead of an object makes this recording unreadable, so it is
    // logged and left out of both lists.
    Ship("Track_l3_g2", R"({"m_frames": [7]})");
    Ship("Track_l3_g3", R"({"m_recordingTime": 11, "m_frames": [{}, {}, {}]})");
    const auto timesBy = [](GhostManager::CompareType order) {
        GhostManager::Instance()->BuildFileNamesForLevel("3", order);
        std::vector<float> times;
        // Taking a ghost removes it, so index 0 is always the next one, and an empty result ends
        // the loop.
        while (const auto ghost = GhostManager::Instance()->GetAndRemoveGhostData(0)) {
            times.push_back(ghost->recordingTime);
        }
        return times;
    };
    EXPECT_THAT(timesBy(GhostManager::CompareType::TIME), ElementsAre(10, 11, 12));
    // Times run upwards but frame counts run downwards: 3, 2 and 1 frames belong to the times 11,
    // 12 and 10.
    EXPECT_THAT(timesBy(GhostManager::CompareType::FRAMES), ElementsAre(11, 12, 10));
    EXPECT_TRUE(Testing::WasLogged("Cannot open file."));
}

TEST_F(Racetrack, AReplayDriftsOntoItsPathAndCanBePacedAndRewound) {
    // The scene's own manager makes way for one that has rubber banding turned on.
    GhostManager::Instance()->Object().DestroyNow();
    game.Build("GhostManager: {useRubberBandingOnPlay: true}");
    game.Build("{name: Late, position: [0, 8, 0], Runner: , GhostPlayer: {lerpTime: 2, fixedUpdate: false}}");
    // One frame per second, so the path takes two seconds. 0x80000001 has bits 0 and 31 set, the
    // lowest and the highest event.
    const GhostData ghost{.frameRate = 1,
                          .frames = {{}, {.position = {4, 0, 0}, .events = 0x80000001}, {.position = {8, 0, 0}}}};
    GhostPlayer& player = Haunt("Late", std::make_shared<GhostData>(ghost));
    game.Step(2, QUARTER);
    // Half a second at the Runner's pace of 2 counts as one second. The path is then at x 4 and
    // half of the lerpTime of 2 has passed, so the ghost is halfway between (0, 8) and (4, 0).
    EXPECT_TRUE(IsNear(Pose("Late").Position(), {2, 4, 0}));

    // Goes back further than the ghost has played.
    player.Rewind(10);
    game.Step(3, QUARTER);
    EXPECT_THAT(Diary("Late"), ElementsAre("event 0 with 0", "event 31 with 0"));

    // A strong negative speed runs the replay back to its start, and the ghost stands where it was
    // built, so the drift is undone along with the path.
    player.SetSpeedModifier(-9);
    game.Step(1, QUARTER);
    EXPECT_TRUE(IsNear(Pose("Late").Position(), {0, 8, 0}));

    GhostPlayer::SendGhostResetEvent();
    player.SetSpeedModifier(2);
    game.Step(3, QUARTER);
    // After the reset the events are told again, and the higher speed takes the ghost past its
    // last frame within three steps.
    EXPECT_THAT(Diary("Late"), ElementsAre("event 0 with 0", "event 31 with 0", "finish"));
}

} // namespace
