/*
 * Checks when components are called, how objects and scenes come and go, where rectangles lie and
 * when routines resume. Witness components write each call they get to one shared list, which a
 * test takes and empties after each stage, so each expectation covers only what happened since the
 * last one. Hooks on a witness let a test destroy objects or throw from inside a call.
 */
#include "engine/runtime/Time.h"
#include "support/Harness.h"

#include <fmt/format.h>

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> s_calls;

// Leaves the list empty, so a call taken once can't turn up in a later check.
std::vector<std::string> TakeCalls() {
    return std::exchange(s_calls, {});
}

/// Notes each call that it gets, and runs `hook` with it.
class Witness : public Component {
public:
    std::function<void(std::string_view)> hook;

private:
    void Note(std::string_view call) {
        // The call is noted before the hook runs, because the hook may throw or destroy this very
        // object. Nothing here touches the component afterwards.
        s_calls.push_back(fmt::format("{} {}", Object().Name(), call));
        CallIfSet(hook, call);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
};

// Templates name the component by the part after the dot, as in "Witness:".
const Registration<Witness> WITNESS("Testing.Witness");

class Scene : public testing::Test {
protected:
    // The list outlives each test, so calls noted while an earlier game was taken down must not
    // leak into this one.
    Scene() { s_calls.clear(); }

    Testing::Harness game;
};

// Children come before their parent. Start waits for the first frame, and all updates run before
// the first late update.
TEST_F(Scene, ComponentsLiveInTheDocumentedOrder) {
    const auto parent = game.Build("{name: A, Witness: , children: [{name: B, Witness: }]}");
    EXPECT_THAT(TakeCalls(), ElementsAre("B create", "B enable", "A create", "A enable"));

    game.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("B start", "A start", "B update", "A update", "B late", "A late"));

    // Destroy waits for the end of the frame, so B still gets its update and late update before it
    // goes.
    parent->Find("B")->Destroy();
    game.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("B update", "A update", "B late", "A late", "B disable", "B destroy"));

    // No update is noted for the step taken while paused. Quitting a running game pauses it first.
    game.Pause();
    game.Step();
    game.Resume();
    game.Quit();
    EXPECT_THAT(TakeCalls(), ElementsAre("A pause", "A resume", "A pause", "A quit"));
}

// An object that was never active gets no call at all, not even when it is destroyed. Switching it
// off and on again does not create it twice.
TEST_F(Scene, AnInactiveObjectIsCreatedWhenItIsFirstSwitchedOn) {
    const auto waiting = game.Build("{name: A, active: false, Witness: }");
    game.Build("{name: Never, active: false, Witness: }")->DestroyNow();
    game.Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    waiting->SetActive(true);
    waiting->SetActive(false);
    waiting->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "A enable", "A disable", "A enable"));
}

TEST_F(Scene, AComponentMayDestroyItsAncestorFromAnyOfItsCalls) {
    for (const std::string_view fatalCall : {"start", "update", "late", "disable", "destroy"}) {
        const auto parent = game.Build("{name: A, Witness: , children: [{name: B, Witness: }]}");
        const auto child = parent->Find("B")->GetComponent<Witness>();
        child->hook = [&](std::string_view call) {
            // The parent's destruction also ends B, which calls this hook again. The reference is
            // empty once the parent is gone.
            if (call == fatalCall && parent) {
                parent->DestroyNow();
            }
        };
        game.Step();
        // With the first three fatal calls the step has already ended both objects. The last two
        // calls only come when B itself is destroyed here, so the parent is then destroyed from
        // within its child's own destruction.
        if (child) {
            child->Object().DestroyNow();
        }
        game.Step();

        EXPECT_FALSE(parent || child) << fatalCall;
        const auto calls = TakeCalls();
        EXPECT_EQ(std::ranges::count(calls, "A destroy"), 1) << fatalCall;
        EXPECT_EQ(std::ranges::count(calls, "B destroy"), 1) << fatalCall;
    }
}

TEST_F(Scene, AnExceptionEndsOneCallAlone) {
    Testing::ExpectError("An empty or destroyed");
    const auto parent = game.Build("{name: A, Witness: , children: [{name: B, Witness: }]}");
    game.Step();
    TakeCalls();
    // Using an empty reference throws, so each later call to B fails right after it is noted. B
    // still gets its late update, and A misses nothing.
    game.Get<Witness>("B").hook = [](std::string_view) { Ref<SceneObject>()->SetActive(true); };

    game.Step();

    EXPECT_THAT(TakeCalls(), ElementsAre("B update", "A update", "B late", "A late"));
}

TEST_F(Scene, LoadingReplacesEverythingThatIsNotKept) {
    const auto passing = SceneObject::Create("Passing");
    const auto kept = SceneObject::Create("Kept");
    kept->KeepAcrossLoads();
    // A name that climbs out of the scene folder is refused, and nothing is loaded.
    EXPECT_FALSE(Scenes::Load("../Scenes/Meadow"));

    ASSERT_TRUE(Scenes::Load("Meadow"));
    game.Step();
    EXPECT_TRUE(kept && !passing && game.IsShown("Flower"));
    EXPECT_EQ(Scenes::ActiveName(), "Meadow");

    Scenes::Unload("Meadow");
    game.Step();
    EXPECT_TRUE(kept && !game.IsShown("Flower"));
}

TEST_F(Scene, RectanglesFollowTheirAnchorsAndKeepTheirPlaceWhenMoved) {
    game.Build(R"(
        rect: {size: [400, 200]}
        scale: 2
        children:
          - {name: Bar, rect: {anchor: fillTop, size: [0, 50], at: [0, -25], margin: [10, 0, 30, 0]}}
    )");
    auto& bar = game.Get<RectTransform>("Bar");
    // The bar fills the parent's width of -200 to 200 less margins of 10 and 30, so -190 to 170.
    // Its height of 50 hangs from the top edge, 50 to 100. The parent's scale of 2 doubles all
    // four numbers.
    const auto expected =
        ElementsAre(Vector3(-380, 100, 0), Vector3(-380, 200, 0), Vector3(340, 200, 0), Vector3(340, 100, 0));
    EXPECT_THAT(bar.WorldCorners(), expected);

    // The flag keeps the place in the world, though the new parent has another position and scale.
    bar.Object().SetParent(game.Build("{rect: {size: 64, at: [8, 16]}, scale: 0.5}"), true);
    EXPECT_THAT(bar.WorldCorners(), expected);
}

// Counts before it waits, so the first tick comes as soon as the routine starts. `ticks` must
// outlive the routine.
Routine Count(int* ticks, float seconds) {
    while (true) {
        ++*ticks;
        co_await Seconds(seconds);
    }
}

TEST_F(Scene, ARoutineStartsAtOnceAndEndsWithItsHost) {
    const std::vector<std::function<void(Witness&, RoutineHandle)>> endings = {
        [](Witness&, RoutineHandle routine) { routine.Stop(); },
        [](Witness& host, RoutineHandle) { host.DestroyNow(); },
        [](Witness& host, RoutineHandle) { host.Object().DestroyNow(); },
        [](Witness& host, RoutineHandle) {
            // Switching the host off ends its routines, and switching it on again does not bring
            // them back.
            host.Object().SetActive(false);
            host.Object().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        int ticks = 0;
        const auto host = SceneObject::Create("Host")->AddComponent<Witness>();
        const RoutineHandle routine = host->StartRoutine(Count(&ticks, 0));
        EXPECT_EQ(ticks, 1);
        game.Step(2);

        end(*host, routine);
        game.Step(2);

        // One tick at the start and one for each of the two frames before the end. The two frames
        // after it add none.
        EXPECT_EQ(ticks, 3);
        EXPECT_FALSE(routine.IsRunning());
    }
}

// `text` is taken by value, so the routine owns it while it waits and the caller's string may be
// gone by then.
Routine Note(std::string text, Wait wait) {
    co_await wait;
    s_calls.push_back(text);
}

Routine WaitInEveryWay(Ref<Component> host) {
    Routine inner = Note("end of frame", EndOfFrame());
    co_await inner;
    const RoutineHandle other = host->StartRoutine(Note("real", RealSeconds(0.5f)));
    co_await other;
    const auto isRunning = [] { return Time::Scale() > 0; };
    co_await Until(isRunning);
    co_await FixedStep();
    s_calls.push_back(fmt::format("fixed {}", Time::DeltaTime()));
    // Destroying the host does not cut off the code that is running. The routine goes on to its
    // next wait and is never resumed from there.
    host->Object().DestroyNow();
    s_calls.emplace_back("outlived its host");
    co_await NextFrame();
    s_calls.emplace_back("never");
}

TEST(Waits, OfTheConditionKindAreRefusedWithoutACondition) {
    const int context = 0;
    EXPECT_THROW(Wait{Wait::Kind::CONDITION}, std::invalid_argument);
    EXPECT_THROW((Wait{nullptr, &context}), std::invalid_argument);
    EXPECT_NO_THROW((Wait{Wait::Kind::SECONDS, 1}));
}

TEST_F(Scene, WaitsEndOnTheirOwnClocks) {
    const auto host = SceneObject::Create("Host")->AddComponent<Component>();
    Time::SetScale(0);
    // Sits on another object, so the end of the first host does not stop it.
    SceneObject::Create("Other")->AddComponent<Component>()->StartRoutine(Note("scaled", Seconds(1)));
    host->StartRoutine(WaitInEveryWay(host));

    game.Run(5);
    EXPECT_THAT(TakeCalls(), ElementsAre("end of frame", "real"));

    Time::SetScale(2);
    // At scale 2 this is 0.9 scaled seconds, just short of the one second awaited. The next 0.1
    // brings it to 1.1.
    game.Run(0.45f);
    EXPECT_THAT(TakeCalls(), ElementsAre("fixed 0.02", "outlived its host"));
    game.Run(0.1f);
    EXPECT_THAT(TakeCalls(), ElementsAre("scaled"));
}

} // namespace
