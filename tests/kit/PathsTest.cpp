/*
 * Tests splines, the components that draw them or line them with copies, and the movements and
 * patterns that animate objects. Most expected values can be worked out by hand, because the
 * splines run along x and the frames last a quarter of a second. A spline is read either by its
 * raw parameter, where each curve takes an equal share, or by length. Movements drive one property
 * each, and a Pattern plays the movements on its object in turn.
 */
#include "kit/MotionTest.h"
#include "kit/paths/PathDrawers.h"
#include "kit/paths/Pattern.h"

#include <fmt/format.h>

namespace {

using namespace Engine;
using namespace LmGameplay;
using Mode = Spline::BezierControlPointMode;
using Testing::IsNear;
using Splines = Testing::MotionTest;

/// Along x: a curve of length 3, then one of length 9.
constexpr std::string_view UNEVEN = "[[0,0,0], [1,0,0], [2,0,0], [3,0,0], [6,0,0], [9,0,0], [12,0,0]]";

TEST_F(Splines, AreEvaluatedByParameterOrByLength) {
    // A spline without given points runs from x = 1 to x = 4, which later tests rely on too.
    EXPECT_TRUE(IsNear(Make<Spline>("Spline:")->GetPoint(0.5f), {2.5f, 0, 0}));

    const auto spline = Make<Spline>(fmt::format(
        "{{position: [0, 5, 0], Spline: {{points: {}, distributedEvaluation: true, isInWorldSpace: true}}}}", UNEVEN));
    // Read by length, t is a share of the 12 units: 0.25 gives 3 and 0.5 gives 6. Values outside 0
    // to 1 are held at the ends.
    for (const auto& [t, x] : {std::pair{-1.0f, 0.0f}, {0.25f, 3}, {0.5f, 6}, {0.9999999f, 12}, {7, 12}}) {
        EXPECT_TRUE(IsNear(spline->GetPoint(t), {x, 5, 0})) << t;
    }
    // By raw parameter 0.5 is the joint between the two curves, at 3.
    EXPECT_TRUE(IsNear(spline->GetPointInternal(0.5f, false), {3, 0, 0}));
    EXPECT_TRUE(IsNear(spline->GetVelocity(0.75f), {9, -5, 0}));
    // The bounds may come in either order and are held in range, so this measures from parameter
    // 0.5 to 1, which is x = 3 to 12.
    EXPECT_NEAR(spline->GetLengthApproximately(2, 0.5f, 100), 9, 1e-3f);

    float t = 0;
    // At the lowest accuracy only coarse steps are tried, and 0.4 of 12 gives 4.8. A finer search
    // gets close to 4. The parameter found is handed back through t.
    EXPECT_TRUE(IsNear(spline->FindClosestPoint({4, 9, 0}, t, 0), {4.8f, 5, 0}));
    EXPECT_FLOAT_EQ(t, 0.4f);
    EXPECT_TRUE(IsNear(spline->FindClosestPoint({4, 9, 0}, t, 10000), {4, 5, 0}, 0.02f));
}

TEST_F(Splines, WithoutLengthStayWhereTheyAre) {
    // A curve whose points coincide, a lone point and an empty list all have no length to divide
    // by. A NaN would fail these checks, as it compares false with any tolerance.
    for (const char* points : {"[0, 0, 0, 0]", "[0, 0, 0, 0, 1, 2, 3]", "[0]", "[]"}) {
        const auto spline = Make<Spline>(fmt::format("Spline: {{points: {}, distributedEvaluation: true}}", points));
        EXPECT_TRUE(IsNear(spline->GetPoint(0), {0, 0, 0})) << points;
        EXPECT_TRUE(IsNear(spline->GetVelocity(0), {0, 0, 0})) << points;
        EXPECT_NEAR(spline->GetLengthApproximately(0.5f, 0.5000001f, 1000), 0, 1e-3f) << points;
    }
}

TEST_F(Splines, KeepTheirHandlesTiedWhileEdited) {
    const auto spline = Make<Spline>(fmt::format("Spline: {{points: {}}}", UNEVEN));
    spline->SetControlPointMode(3, Mode::Aligned);
    // An aligned handle turns with its partner but keeps its own length: point 4 was 3 away from
    // the joint, so it goes to 3 below it while point 2 is only 2 above.
    spline->SetControlPoint(2, {3, 2, 0});
    EXPECT_TRUE(IsNear(spline->GetControlPoint(4), {3, -3, 0}));
    // Points 2, 3 and 4 share one mode. The handle that is named stays put and the opposite one is
    // mirrored from it.
    spline->SetControlPointMode(4, Mode::Mirrored);
    EXPECT_TRUE(IsNear(spline->GetControlPoint(2), {3, 3, 0}));

    spline->SetLoop(true);
    // In a loop the first and last points are one. Moving it carries the handles on both sides, 1
    // and 5, by the same amount.
    spline->SetControlPoint(0, {0, 0, 1});
    EXPECT_TRUE(IsNear(spline->GetControlPoint(1), {1, 0, 1}));
    EXPECT_TRUE(IsNear(spline->GetControlPoint(5), {9, 0, 1}));
    EXPECT_TRUE(IsNear(spline->GetControlPoint(6), {0, 0, 1}));
    spline->SetControlPointMode(6, Mode::Mirrored);
    EXPECT_EQ(spline->GetControlPointMode(0), Mode::Mirrored);
    // Point 5 is mirrored through the shared joint: 2 * {0, 0, 1} - {9, 0, 1} = {-9, 0, 1}.
    EXPECT_TRUE(IsNear(spline->GetControlPoint(1), {-9, 0, 1}));

    for (const int anchor : {0, 3, 1}) {
        spline->AddPointAtIndex(anchor);
    }
    // Only one of the three calls adds a curve. Its new joint lies halfway between {0, 0, 1} and
    // {3, 0, 0}.
    EXPECT_EQ(spline->CurveCount(), 3);
    EXPECT_TRUE(IsNear(spline->GetControlPoint(3), {1.5f, 0, 0.5f}));
}

TEST_F(Splines, AreDrawnAndLinedWithCopies) {
    const auto drawer = Make<SplineDrawer>(R"(
        Spline:
        SplineDrawer: {spline: ., updateInRealtime: true, lineMat: {colour: "#FF0000"}, lineCurve: [[0, 0], [1, 2]]}
        SplinePlacer: {spline: ., objectToSpawn: Prefabs/Kit/Indicator, faceDirection: true}
        children: [{name: Unset, SplineDrawer: , SplinePlacer: {spline: Unset}, Spline: }])");
    // Both errors come from the child named Unset, whose drawer has no spline and whose placer has
    // no object. They must be announced before the step that raises them.
    Testing::ExpectError("Spline is null");
    Testing::ExpectError("Object to spawn on spline is null");
    game.Step();

    const LineRenderer& line = *drawer->LineRender();
    EXPECT_EQ(line.PointCount(), 101);
    EXPECT_EQ(line.DrawnColour(), (Colour{1, 0, 0, 1}));
    // Point 75 of 100 is three quarters along a width curve from 0 to 2.
    EXPECT_NEAR(line.Width() * line.WidthFactor(75), 1.5f, 0.02f);
    const auto children = drawer->Object().Children();
    ASSERT_EQ(children.size(), 5U);
    EXPECT_TRUE(IsNear(children[3]->GetTransform().Position(), {2, 0, 0}));
    EXPECT_TRUE(IsNear(children[3]->GetTransform().Forward(), {1, 0, 0}));

    drawer->GetComponent<Spline>()->SetControlPoint(3, {4, 4, 0});
    game.Step(2);
    EXPECT_TRUE(IsNear(line.Point(100), {4, 4, 0}));
}

class Patterns : public Testing::MotionTest {
protected:
    std::vector<float> Trace(const Transform& transform, int frames) {
        std::vector<float> xs;
        for (int frame = 0; frame < frames; ++frame) {
            game.Step(1, QUARTER);
            xs.push_back(transform.LocalPosition().x);
        }
        return xs;
    }

    /// A pattern over one movement for each duration. Movement n holds its object at x = n + 1.
    std::vector<float> TracePattern(std::string_view fields, const std::vector<float>& durations, int frames) {
        // Built inactive, so that the Pattern does not start before all its movements have been
        // added.
        const Ref<SceneObject> object = game.Build(fmt::format("{{active: false, Pattern: {{{}}}}}", fields));
        float x = 1;
        for (const float duration : durations) {
            const std::string yaml =
                fmt::format("{{type: position, initial: {0}, end: {0}, duration: {1}}}", x++, duration);
            ReadValue(ParseDocument(yaml), Scope(), *object->AddComponent<PatternMovement>());
        }
        object->SetActive(true);
        std::vector<float> xs = Trace(object->GetTransform(), frames);
        // Runs of equal values shrink to one, which leaves the order of the movements without
        // their timing.
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        return xs;
    }
};

TEST_F(Patterns, AMovementFollowsItsSettings) {
    // One frame is a quarter of a second. Loops count the repeats after the first run, so two of
    // them make three legs with pingpong. An initial time of 0.5 starts halfway, wraps round and
    // ends after one full duration back at 4. The curve would overshoot to 16 but is held at the
    // end value, and endless loops of no duration settle at the end.
    const std::vector<std::pair<std::string, std::vector<float>>> cases = {
        {"duration: 1", {2, 4, 6, 8, 8}},
        {"duration: 1, reversed: true, timeOffset: 0.5", {2, 0, 0}},
        {"duration: 0.5, loops: 2, pingpong: true", {4, 8, 4, 0, 4, 8, 8}},
        {"duration: 0.5, loops: -1", {4, 8, 4, 8, 4, 8, 4}},
        {"duration: 1, initialTime: 0.5", {6, 8, 2, 4, 4}},
        {"duration: 1, curve: [[0, 0], [1, 2]]", {4, 8, 8}},
        {"duration: 0, loops: -1", {8, 8}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto mover =
            Make(fmt::format("PatternMovement: {{type: position, end: 8, playAtStart: true, {}}}", fields));
        EXPECT_EQ(Trace(*mover, static_cast<int>(expected.size())), expected) << fields;
    }
}

TEST_F(Patterns, EachTypeDrivesItsOwnPropertyAndCanBeReset) {
    game.Build(R"(
        scale: 2
        children:
          - name: Slide
            PatternMovement: {type: position, end: [10, 0, 0], duration: 2, playAtStart: true}
            PatternDrawer:
          - {name: Turn, PatternMovement: {type: rotation, end: [0, 0, 80], duration: 2, playAtStart: true}}
          - {name: Grow, PatternMovement: {type: scale, initial: 1, end: 5, duration: 2, playAtStart: true}})");
    const auto rider = Make<PatternMovement>("{name: Ride, Spline: , PatternMovement: {type: spline, spline: ., "
                                             "duration: 0.8, orientateToSplineDirection: true}}");
    float overshoot = 0;
    // The ride takes 0.8 of the full second played, and the callback is told of the 0.2 left over.
    rider->Play([&](float seconds) { overshoot = seconds; });
    game.Step(4, QUARTER);

    // Positions are driven in world space: halfway to 10 is 5, which is 2.5 under a parent of
    // scale 2. Scale is driven locally, so Grow stands at 3.
    EXPECT_TRUE(IsNear(Pose("Slide").LocalPosition(), {2.5f, 0, 0}));
    EXPECT_TRUE(IsNear(game.Get<LineRenderer>("Slide/LineRender").Point(1), {10, 0, 0}));
    EXPECT_TRUE(IsNear(Pose("Turn").LocalEulerAngles(), {0, 0, 40}));
    EXPECT_TRUE(IsNear(Pose("Grow").LocalScale(), {3, 3, 3}));
    EXPECT_TRUE(IsNear(Pose("Ride").LocalPosition(), {4, 0, 0}));
    EXPECT_NEAR(std::abs(Pose("Ride").Forward().x), 1, 1e-3f);
    EXPECT_FLOAT_EQ(overshoot, 0.2f);

    // Stopping with true returns to the initial value, while pausing keeps the current one.
    game.Get<PatternMovement>("Grow").Stop(true);
    game.Get<PatternMovement>("Turn").Pause();
    game.Step();
    EXPECT_TRUE(IsNear(Pose("Grow").LocalScale(), {1, 1, 1}));
    EXPECT_TRUE(IsNear(Pose("Turn").LocalEulerAngles(), {0, 0, 40}));
}

TEST_F(Patterns, PlayTheirMovementsInTurn) {
    using Order = std::vector<float>;
    EXPECT_EQ(TracePattern("", {1, 1, 1}, 16), (Order{1, 2, 3, 1, 2}));
    // Each end is played twice, once each way: 1, 2, 3, 3, 2, 1, 1, 2 over the 7 seconds. The
    // doubled ends merge in the trace.
    EXPECT_EQ(TracePattern("pingpong: true", {1, 1, 1}, 28), (Order{1, 2, 3, 2, 1, 2}));
    EXPECT_EQ(TracePattern("timeOffset: 1.5", {1, 1, 1}, 4), (Order{2, 3}));
    EXPECT_EQ(TracePattern("timeOffset: -0.75", {0, 1, 1}, 4), (Order{2, 3}));
    // A huge offset is reduced to a remainder of the total length, here 0, so playing starts with
    // the first movement.
    EXPECT_EQ(TracePattern("timeOffset: 1e30", {1, 1}, 2), Order{1});
    // Without any duration, or without movements, nothing is played and the object stays at 0.
    EXPECT_EQ(TracePattern("", {0, 0}, 2), Order{0});
    EXPECT_EQ(TracePattern("", {}, 2), Order{0});
}

} // namespace
