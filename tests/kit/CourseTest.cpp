#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "kit/MotionTest.h"
#include "kit/controls/DragControls.h"
#include "kit/levels/LevelOrder.h"
#include "kit/levels/SceneChaining.h"
#include "kit/motion/GhostManager.h"
#include "kit/motion/GhostPlayer.h"
#include "support/OnlineHarness.h"

namespace {

using namespace Engine;
using namespace LmGameplay;
using Testing::IsNear;

/// Drives over the ground where its joystick points, leaves its track for the ghosts, and follows one when told.
class Driver final : public Component, public IJoyControllable, public IGhostPlayerInterface {
public:
    bool m_recording = false;
    bool m_finished = false;

private:
    // Sampling in the fixed step ties the trail to physics time instead of frame length.
    void OnFixedUpdate() override {
        if (m_recording) {
            GhostManager::Instance()->Record(GetTransform().Position(), GetTransform().Rotation());
        }
    }

    void ControlStart() override {}
    // These two need a Rigidbody beside the Driver. The ghost is built without one and is moved
    // only through SetRecordData.
    void ControlStop() override { GetComponent<Rigidbody>()->SetVelocity({}); }
    void ControlChanged(Vector2 offset) override { GetComponent<Rigidbody>()->SetVelocity({offset.x, 0, offset.y}); }

    void SetRecordData(Vector3 position, const Quaternion&, Metadata) override { GetTransform().SetPosition(position); }
    void TriggerEvent(int, Metadata) override {}
    void Finish() override { m_finished = true; }
    bool IsMoving() const override { return true; }
    float RubberbandingValue() const override { return 1; }
};

const Registration<Driver> DRIVER("Driver");

/// The stand-in server offers one level of two pieces: a straight and a bend that ends off to the right.
class Course : public testing::Test {
protected:
    void SetUp() override {
        // The reply is patched before LayCourse settles the game, so the fetch already sees it.
        // Piece b is an end stage and closes the level, which puts both pieces in GetScenes(0, 0).
        game.peer.PatchFixture("levels", R"({"hits": {
            "a": {"object_type": "pictoduel_level", "client_id": "Straight", "level_type": "stage"},
            "b": {"object_type": "pictoduel_level", "client_id": "Bend", "level_type": "end_stage"}},
            "helper_objects": {"level_order": {"ordered_level_ids": ["a", "b"]}}})");
        LayCourse();
    }

    /// Fetches the level and lays its pieces end to end from the origin.
    void LayCourse() {
        ASSERT_TRUE(game.Settle());
        game.Build("{name: Order, LevelOrderManager: {order: levelsWithChunks}}");
        game.Build("{name: Chain, SceneHandler: }");
        ASSERT_TRUE(game.Settle());
        bool laid = false;
        SceneHandler::Instance()->LoadScenario(
            Key(), LevelOrderManager::Instance()->GetScenes(0, 0), [&] { laid = true; }, true, false);
        ASSERT_EQ(LevelOrderManager::Instance()->GetScenes(0, 0).size(), 2U);
        game.Step();
        ASSERT_TRUE(laid);
    }

    // One key, "l0s0", names the loaded scenario, the saved recording and the lookup after the
    // restart.
    static std::string Key() { return LevelOrderManager::GetSenarioKey(0, 0); }

    static Vector3 At(std::string_view name) { return Scenes::Find(name)->GetTransform().Position(); }

    Testing::OnlineHarness game{{.scene = "Kit"}};
};

TEST_F(Course, ALevelFromTheServerIsDrivenByJoystickAndReplayedByAGhostAfterARestart) {
    const Ref<SceneObject> canvas =
        game.Build("{name: Canvas, rect: , Canvas: , children: [{name: Area, TouchArea: }]}");
    const Ref<SceneObject> joystick = game.Spawn("Prefabs/Kit/Joystick", canvas);
    Driver& driver =
        *game.Build("{name: Driver, Rigidbody: , SphereCollider: , Driver: , VirtualJoystick: {factor: 10}}")
             ->GetComponent<Driver>();
    game.Get<VirtualJoystick>("Driver").RegisterUIVisuals(joystick);
    // No start offset is given, so the straight begins at the origin and takes up 11 units.
    ASSERT_TRUE(IsNear(At("Bend"), {0, 0, 11}));

    // Up the straight at three units a second, then off to the right on the bend.
    GhostManager::Instance()->StartRecording(At("Driver"), {});
    driver.m_recording = true;
    game.Press({100, 100});
    game.MoveTo({100, 400});
    EXPECT_TRUE(joystick->IsActive());
    game.Run(4);
    const Vector3 straight = At("Driver");
    // The finger is now 138 above where it was pressed, yet z is expected to stay at 12: the
    // stick's centre has followed the first drag.
    game.MoveTo({400, 238});
    game.Run(1);
    game.Release();
    // The stop on release shows here: at three units a second, another 0.2 seconds would add 0.6
    // to x, beyond the tolerance of 0.3.
    game.Run(0.2f);
    const Vector3 end = At("Driver");
    driver.m_recording = false;
    GhostManager::Instance()->FinishRecording(Key());
    ASSERT_TRUE(IsNear(straight, {0, 0, 12}, 0.2f));
    ASSERT_TRUE(IsNear(end, {3, 0, 12}, 0.3f));
    EXPECT_FALSE(joystick->IsActive());

    game.Restart();
    Resources::AddFolder(game.DataFolder() / "Resources");
    LayCourse();
    ASSERT_EQ(GhostManager::Instance()->BuildFileNamesForLevel(Key(), GhostManager::CompareType::TIME), 1);
    GhostPlayer& ghost =
        *game.Build("{name: Ghost, Driver: , GhostPlayer: {lerpTime: 0}}")->GetComponent<GhostPlayer>();
    ghost.RegisterAiController(&game.Get<Driver>("Ghost"));
    ghost.StartPlayback(GhostManager::Instance()->GetAndRemoveGhostData(0));
    // The recording lasts about 4 + 1 + 0.2 seconds, so the ghost is still under way after 4 and
    // has finished after 6.
    game.Run(4);
    EXPECT_TRUE(IsNear(At("Ghost"), straight, 0.3f));
    EXPECT_FALSE(game.Get<Driver>("Ghost").m_finished);
    game.Run(2);
    EXPECT_TRUE(IsNear(At("Ghost"), end, 0.01f));
    EXPECT_TRUE(game.Get<Driver>("Ghost").m_finished);
}

} // namespace
