/*
 * Checks collision queries, trigger entries and flock steering against numbers worked out by hand.
 * The tests build small scenes from text, let time pass with Run or Step where movement matters,
 * then read back positions, velocities or names. Turnstile turns trigger events into a list that a
 * test can compare, and the Flock fixture puts its agents into one shared manager, so agents that
 * joined earlier in a test influence those that join later.
 */
#include "core/utils/TransformExtensions.h"
#include "engine/runtime/Time.h"
#include "kit/MotionTest.h"
#include "kit/motion/Flock.h"
#include "kit/placement/PrefabPainter.h"

#include <fmt/format.h>

namespace {

using namespace Engine;
using namespace LmGameplay;
using testing::ElementsAre;
using Testing::IsNear;
using Colliders = Testing::MotionTest;

class Turnstile final : public Component {
public:
    static void Describe(Fields<Turnstile>& fields) {
        fields.Operation("Admit", &Turnstile::Admit<Collider>).Operation("Admit2D", &Turnstile::Admit<Collider2D>);
    }

    std::vector<std::string> admitted;

private:
    // One body serves both collider kinds. Names are kept in order of entry and repeats are not
    // merged, so a second entry by the same object shows up.
    template <class Kind>
    void Admit(const Ref<Kind>& other) {
        admitted.push_back(other->Object().Name());
    }
};

// Lets scene text create the component by name, as the gate below does.
const Registration<Turnstile> TURNSTILE("Turnstile");

TEST_F(Colliders, PenetrateByTheShortestWayOut) {
    // A zero wayOut means that no penetration is expected.
    struct Case {
        std::string moved;
        Vector3 position;
        float turn;
        Vector3 wayOut;
    };
    const auto cube = Make<Collider>("BoxCollider: {size: 2}");
    // The cube reaches 1 from its centre. A unit box at x 1.25 starts at 0.75, so it must move
    // 0.25; at 1.5 it merely touches, which does not count. Turned by 45 degrees, its corner hangs
    // 0.707 down, from 1.5 to 0.793, which is 0.207 too deep. The scaled box has its centre at
    // -6.5 + 4 = -2.5 and ends at -0.5, 0.5 past the face at -1. The sphere at 0.8 has its centre
    // inside the cube and needs 1 + 0.5 - 0.8 = 0.7.
    const std::vector<Case> cases = {
        {"BoxCollider:", {1.25f, 0.1f, 0}, 0, {0.25f, 0, 0}},
        {"BoxCollider:", {1.5f, 0, 0}, 0, {}},
        {"BoxCollider:", {0, 1.5f, 0}, 45, {0, 0.207f, 0}},
        {"{scale: [1, 1, 4], BoxCollider: {centre: [0, 0, 1]}}", {0, 0, -6.5f}, 0, {0, 0, -0.5f}},
        {"SphereCollider:", {1.3f, 0, 0}, 0, {0.2f, 0, 0}},
        {"SphereCollider:", {0.8f, 0, 0}, 0, {0.7f, 0, 0}},
        {"SphereCollider:", {1.4f, 1.4f, 0}, 0, {}},
        {"MeshCollider: {convex: true, vertices: [[-2,0,0], [0,1,0], [0,-1,1], [0,-1,-1]]}",
         {2.9f, 0, 0},
         0,
         {0.1f, 0, 0}},
    };
    for (const Case& test : cases) {
        const auto found = Physics::ComputePenetration(*Make<Collider>(test.moved), test.position,
                                                       FromEuler({0, 0, test.turn}), *cube, {}, {});
        EXPECT_EQ(found.has_value(), test.wayOut != Vector3(0)) << test.moved;
        EXPECT_TRUE(IsNear(found ? found->direction * found->distance : Vector3(0), test.wayOut, 0.01f)) << test.moved;
    }
    for (const char* shape : {"BoxCollider:", "SphereCollider:"}) {
        const auto twin = Make<Collider>(shape);
        // Two shapes in the same place have no single shortest direction, so only the distance is
        // compared: one full width.
        EXPECT_NEAR(Physics::ComputePenetration(*twin, {}, {}, *twin, {}, {}).value().distance, 1, 0.05f) << shape;
    }
}

TEST_F(Colliders, TellWhetherAPlaceIsTaken) {
    using CollisionHelper::DoesIntersectWithOtherSpawnedObjects;
    const auto target = game.Build("BoxCollider: {size: 4}");
    const auto bare = game.Build("name: Bare");
    // Nothing here may count as an overlap: a null entry, the target itself, an object without a
    // collider, a sphere too far away, and a mesh that is not convex, which is logged instead.
    std::vector<Ref<SceneObject>> others = {nullptr, target, bare, game.Build("{position: 9, SphereCollider: }"),
                                            game.Build("{name: Cave, MeshCollider: {vertices: [-1, 1]}}")};
    // An object without a collider is reported as overlapping even when the list is empty.
    EXPECT_TRUE(DoesIntersectWithOtherSpawnedObjects(*bare, {}));
    EXPECT_FALSE(DoesIntersectWithOtherSpawnedObjects(*target, others));
    EXPECT_TRUE(Testing::WasLogged("Overlapping will happen. Cave needs a convex mesh collider"));

    // The sphere starts at x 1.5 and the target ends at 2, so they overlap by 0.5. With 2 as the
    // third argument that depth no longer counts.
    others.push_back(game.Build("{position: [2, 0, 0], SphereCollider: }"));
    EXPECT_TRUE(DoesIntersectWithOtherSpawnedObjects(*target, others));
    EXPECT_FALSE(DoesIntersectWithOtherSpawnedObjects(*target, others, 2));
}

TEST_F(Colliders, YieldRandomPointsInsideASphere) {
    // Radius 2 at scale 3 is 6 in the world. The furthest of the draws must lie between 5 and 6,
    // so none falls outside and the outer part is reached.
    const auto sphere = Make<SphereCollider>("{position: 9, scale: 3, SphereCollider: {radius: 2}}");
    float furthest = 0;
    for (int draw = 0; draw < 100; ++draw) {
        furthest = std::max(furthest, glm::distance(ColliderExtension::RandomPointInSphere(*sphere), Vector3(9)));
    }
    EXPECT_NEAR(furthest, 5.5f, 0.5f);
}

TEST_F(Colliders, ReportEachEntryIntoATriggerOfTheirOwnKind) {
    const auto gate = Make<Turnstile>(R"(
        Turnstile:
        BoxCollider: {isTrigger: true}
        BoxCollider2D: {isTrigger: true}
        ExecuteOnTrigger: {events: Admit}
        ExecuteOnTrigger2D: {events: Admit2D})");
    // The floor overlaps the gate but has no Rigidbody, and it must not be admitted.
    game.Build("{name: Floor, BoxCollider: {size: [50, 1, 50]}}");
    // Behind passes at depth 9, out of reach of the 3D trigger. Disc has the same depth and still
    // counts, because 2D collision ignores z.
    game.Build("{name: Behind, position: [-2, 0, 9], SphereCollider: , Rigidbody: {velocity: [2, 0, 0]}}");
    game.Build("{name: Disc, position: [-3, 0, 9], CircleCollider2D: , Rigidbody: {velocity: [2, 0, 0]}}");
    // The circle's centre is 0.566 from the gate's corner, just over its radius of 0.5, though
    // their bounding squares overlap.
    game.Build("{name: Corner, position: [0.9, 0.9, 0], CircleCollider2D: , Rigidbody: }");
    const auto ball = Make<Rigidbody>("{name: Ball, position: [-2, 0, 0], SphereCollider: , Rigidbody: {mass: 2}}");

    // A force lasting one fixed step changes the speed by force * step / mass, here 4 / 2 = 2, so
    // two seconds carry the ball from -2 to 2.
    ball->AddForce({4 / Time::FIXED_DELTA_TIME, 0, 0});
    game.Run(2);
    EXPECT_TRUE(IsNear(Pose("Ball").Position(), {2, 0, 0}, 0.05f));
    // Ball has 1 unit to go before it touches the gate and Disc has 2, both at speed 2, so Ball
    // comes first.
    EXPECT_THAT(gate->admitted, ElementsAre("Ball", "Disc"));

    ball->SetVelocity({-2, 0, 0});
    game.Run(1);
    EXPECT_THAT(gate->admitted, ElementsAre("Ball", "Disc", "Ball"));
}

class Flock : public Testing::MotionTest {
protected:
    Ref<FlockAgent> Join(float x) {
        // Doubled braces come out as single ones. The number is used for x and y alike, so agents
        // stand on a diagonal.
        const auto agent = Make<FlockAgent>(fmt::format("{{position: [{0}, {0}, 0], Rigidbody: , FlockAgent: }}", x));
        flock->RegisterFlockAgent(*agent);
        return agent;
    }

    // Base classes are constructed before members, so the fixture's game already exists when the
    // manager is looked up.
    Ref<FlockManager> flock = FlockManager::Instance();
};

TEST_F(Flock, AttractionGrowsWithTheDistanceToTheLeader) {
    flock->RegisterLeader(Make<Rigidbody>("Rigidbody: {velocity: [0, 0, 4]}"));
    // The pull acts along x alone, although the agent is off in y as well. The 2 in z is half of
    // the leader's speed.
    for (const auto& [x, pull] : {std::pair{0.0f, 0.0f}, {1, 0}, {5, 23.4f}, {30, 46.8f}}) {
        // Without this, agents from earlier rounds would add their own push.
        flock->ClearAgentList();
        EXPECT_TRUE(IsNear(Join(x)->CalculateFlockVelocity(), {-pull, 0, 2})) << x;
    }
}

TEST_F(Flock, NearNeighboursPushEachOtherApart) {
    const auto agent = Join(0);
    const auto twin = Join(0);
    const auto near = Join(1);
    const auto far = Join(-20);
    // A destroyed agent must leave no push behind; the velocities below come from the living ones.
    Join(-1)->Object().DestroyNow();

    EXPECT_TRUE(IsNear(agent->CalculateFlockVelocity(), {-3, 0, 0}));
    agent->SetFollowMode(FlockAgent::FollowMode::DONT_MOVE_TOWARDS_LEADER);
    // Not moving towards the leader cuts the same push to a twentieth.
    EXPECT_TRUE(IsNear(agent->CalculateFlockVelocity(), {-0.15f, 0, 0}));

    const auto isFar = [&](const FlockAgent& other) { return other.Id() == far->Id(); };
    // agent and twin are equally close, and the one that joined first is returned.
    EXPECT_EQ(flock->GetClosestAgent(*near), agent);
    // The limit is a squared distance without y: 20 * 20 = 400, while the diagonal would give 800.
    // It is exclusive, so 401 finds the agent and 400 does not.
    EXPECT_EQ(flock->GetClosestAgentThatCanDoSomething(*twin, isFar, 401), far);
    EXPECT_FALSE(flock->GetClosestAgentThatCanDoSomething(*twin, isFar, 400));
}

TEST_F(Flock, AnAgentKeepsToTheSpeedLimitAndCanBeHeld) {
    flock->RegisterLeader(Make<Rigidbody>("Rigidbody:"));
    const auto agent = Join(30);
    game.Run(1);
    // The pull at 30 is far above 10, yet one second covers just 10 units.
    EXPECT_NEAR(agent->GetTransform().Position().x, 20, 0.5f);

    agent->SetCanMove(false);
    game.Step();
    EXPECT_EQ(agent->GetComponent<Rigidbody>()->Velocity(), Vector3(0));
    // Holding an agent stops its body but leaves the last known velocity as it was.
    EXPECT_TRUE(IsNear(agent->LastKnownVelocity(), {-10, 0, 0}));
}

} // namespace
