/*
 * Checks the easing curves and the maths helpers against tables of expected values. Most tests
 * build a list of results beside their expected values and compare them in one loop, so a failure
 * names a row, counted from 0. Tolerances allow for float rounding, while exact comparisons mark
 * results that must hold to the bit, such as the ends of an easing curve.
 */
#include "kit/MotionTest.h"
#include "kit/maths/MathHelper.h"
#include "kit/tween/LmEase.h"

#include <numbers>

namespace {

using namespace Engine;
using namespace LmGameplay;
using namespace LmGameplay::MathHelper;
using Testing::IsNear;

constexpr float PI = std::numbers::pi_v<float>;

TEST(LmEase, EveryTypeFollowsItsPublishedCurve) {
    // At 0.2, 0.45 and 0.8, in the order of the types.
    constexpr std::array<float, 3> PLACES = {0.2f, 0.45f, 0.8f};
    // The row number is cast to LmEase::Type, so rows must keep the order of the enum. After
    // Linear each family has three rows: in, out and in-out. Quad at 0.2 gives 0.2² = 0.04, then 1
    // - 0.8² = 0.36, then 2 * 0.2² = 0.08.
    const std::vector<std::array<float, 3>> expected = {
        {0.20000f, 0.45000f, 0.80000f},                                                                    // Linear
        {0.04894f, 0.23959f, 0.69098f},   {0.30902f, 0.64945f, 0.95106f}, {0.09549f, 0.42178f, 0.90451f},  // Sine
        {-0.04645f, -0.09839f, 0.29420f}, {0.70580f, 1.06525f, 1.04645f}, {-0.09256f, 0.25941f, 1.09256f}, // Back
        {0.04000f, 0.20250f, 0.64000f},   {0.36000f, 0.69750f, 0.96000f}, {0.08000f, 0.40500f, 0.92000f},  // Quad
        {0.00800f, 0.09113f, 0.51200f},   {0.48800f, 0.83362f, 0.99200f}, {0.03200f, 0.36450f, 0.96800f},  // Cubic
        {0.00160f, 0.04101f, 0.40960f},   {0.59040f, 0.90849f, 0.99840f}, {0.01280f, 0.32805f, 0.98720f},  // Quart
        {0.00032f, 0.01845f, 0.32768f},   {0.67232f, 0.94967f, 0.99968f}, {0.00512f, 0.29525f, 0.99488f},  // Quint
        {0.00391f, 0.02210f, 0.25000f},   {0.75000f, 0.95581f, 0.99609f}, {0.00781f, 0.25000f, 0.99219f},  // Expo
        {0.02020f, 0.10697f, 0.40000f},   {0.60000f, 0.83516f, 0.97980f}, {0.04174f, 0.28206f, 0.95826f},  // Circ
        {-0.00195f, 0.01105f, -0.12500f}, {1.12500f, 1.04419f, 1.00195f}, {-0.00391f, 0.04341f, 1.00391f}, // Elastic
        {0.06000f, 0.24984f, 0.69750f},   {0.30250f, 0.81891f, 0.94000f}, {0.11375f, 0.46219f, 0.88625f},  // Bounce
    };
    for (std::size_t type = 0; type < expected.size(); ++type) {
        const LmEase::EaseFunction ease = LmEase::GetEase(static_cast<LmEase::Type>(type));
        // The ends must be exact even where the bare formula misses them: 2^(10t - 10) is about
        // 0.001 at t = 0, not 0.
        EXPECT_EQ(ease(0), 0) << type;
        EXPECT_EQ(ease(1), 1) << type;
        for (std::size_t place = 0; place < PLACES.size(); ++place) {
            EXPECT_NEAR(ease(PLACES[place]), expected[type][place], 2e-5f) << type << " at " << PLACES[place];
        }
    }
}

TEST(LmEase, IsLinearWithoutAKnownTypeOrACurve) {
    const AnimationCurve curve = AnimationCurve::Linear(0, -1, 1, 3);
    // The 31 types are numbered 0 to 30, so -1 and 31 lie just outside on either side.
    EXPECT_EQ(LmEase::GetEase(static_cast<LmEase::Type>(-1))(0.3f), 0.3f);
    EXPECT_EQ(LmEase::GetEase(static_cast<LmEase::Type>(31))(0.3f), 0.3f);
    EXPECT_EQ(LmEase::GetEase(nullptr)(0.3f), 0.3f);
    // The curve rises from -1 to 3, so at 0.75 it gives -1 + 0.75 * 4 = 2.
    EXPECT_EQ(LmEase::GetEase(&curve)(0.75f), 2);
}

TEST(MathHelper, MapsRangesAndAngles) {
    const auto rounded = [](float z, float precision) {
        return ToEuler(RoundRotation2D(FromEuler({0, 0, z}), precision)).z;
    };
    // An empty source range gives the start of the target range instead of dividing by zero;
    // KeyInterpolate then jumps to the end once the key is passed. Normalized angles stay below
    // 360, so -1e-6, which would round up to 360 as a float, gives 0. ClampAngle reads 300 as -60,
    // holds it at -30 and returns 330. Halves round up, and a precision of 0 leaves the angle
    // alone.
    const std::vector<std::pair<float, float>> cases = {
        {MapFloatUnclamped(15, 0, 10, 100, 200), 250},
        {MapFloatClamped(15, 0, 10, 100, 200), 200},
        {MapFloatUnclamped(3, 5, 5, 100, 200), 100},
        {Remap(-5, 0, 10, 1, 3), 0},
        {KeyInterpolate(5, 2, 8, 0, 10), 5},
        {KeyInterpolate(50, 2, 8, 0, 10), 10},
        {KeyInterpolate(2, 2, 2, 0, 10), 0},
        {KeyInterpolate(3, 2, 2, 0, 10), 10},
        {AngleBetween({0, 0}, {0, 1}), 90},
        {AngleBetween({1, 1}, {1, 0}), -90},
        {AngleBetween({0, 0}, {-1, 0}), 180},
        {AngleBetween3D({0, 0, 0}, {1, 7, -1}), -45},
        {NormalizeAngle(-30), 330},
        {NormalizeAngle(720), 0},
        {NormalizeAngle(-1e-6f), 0},
        {ClampAngle(350, -30, 30), 350},
        {ClampAngle(300, -30, 30), 330},
        {ClampAngle(100, -30, 30), 30},
        {rounded(45, 90), 90},
        {rounded(130, 90), 90},
        {rounded(20, 0), 20},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        EXPECT_NEAR(cases[row].first, cases[row].second, 1e-3f) << "row " << row;
    }
    EXPECT_EQ(LongPower(-3, 5), -243);
    EXPECT_EQ(LongPower(7, 0), 1);
    // 2^63 is one more than the largest 64-bit integer and wraps round to the smallest.
    EXPECT_EQ(LongPower(2, 63), std::numeric_limits<std::int64_t>::min());
}

TEST(MathHelper, WorksOutDirectionsAndPointsOnCircles) {
    Testing::Harness game;
    // Sets the clock to a quarter of a second before the table is filled. MoveInCircle reads it:
    // at 2π a second that is a quarter turn, from {1, 1} with radius 2 to {1, 3}, or {1, -1} the
    // other way round.
    game.Step(1, 0.25f);
    const std::vector<Vector3> points = {{5, 0, 0}, {0, 2, 0}, {2, 0, 0}};
    // Equal points have no direction and give zero, not NaN. The helpers for the ground plane drop
    // the height. Two of the points are 2 away from the origin, and the first in the list wins.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {DirectionTo({1, 1, 1}, {1, 4, 5}), {0, 0.6f, 0.8f}},
        {DirectionTo({1, 1, 1}, {1, 1, 1}), {0, 0, 0}},
        {PerpendicularVector2D({1, 2}), {2, -1, 0}},
        {PerpendicularVector2D({1, 2}, false), {-2, 1, 0}},
        {RotateDirectionByAngle({2, 0, 1}, 90), {0, 2, 1}},
        {LookAt2D({0, 0}, {3, 0}) * Vector3(0, -1, 0), {1, 0, 0}},
        {MoveInCircle({1, 1}, 2, 0, 2 * PI), {1, 3, 0}},
        {MoveInCircle({1, 1}, 2, 0, 2 * PI, true), {1, -1, 0}},
        {PointOnCircle3D({1, 5, 1}, PI / 2), {1, 0, 2}},
        {RotateByAngle({0, 9, 4}, PI / 2), {-1, 0, 0}},
        {LimitMagnitude({3, 4, 0}, 5), {3, 4, 0}},
        {LimitMagnitude({15, 20, 0}, 10), {6, 8, 0}},
        {GetClosest({0, 0, 0}, points), {0, 2, 0}},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        EXPECT_TRUE(IsNear(cases[row].first, cases[row].second)) << "row " << row;
    }
    // With nothing to choose from, the result is marked by minus infinity.
    EXPECT_EQ(GetClosest({0, 0, 0}, std::vector<Vector3>()).y, -std::numeric_limits<float>::infinity());

    const std::vector<Ref<Transform>> objects = {nullptr, &game.Build("position: [0, 3, 0]")->GetTransform(),
                                                 &game.Build("position: [2, 0, 0]")->GetTransform()};
    EXPECT_EQ(GetClosest({0, 0, 0}, objects), objects[2]);
    // The limit itself is excluded: the nearest object is exactly 2 away, so none is found. Null
    // entries are skipped.
    EXPECT_FALSE(GetClosest({0, 0, 0}, objects, 2));
}

TEST(MathHelper, ReadsWritesAndInventsColours) {
    // Three or four digits are doubled, a missing alpha becomes FF, and text that can't be read
    // gives white.
    for (const auto& [read, written] : {std::pair{"f80", "FF8800FF"},
                                        {"f804", "FF880044"},
                                        {"12ab3C", "12AB3CFF"},
                                        {"12AB3C80", "12AB3C80"},
                                        {"nonsense", "FFFFFFFF"}}) {
        EXPECT_EQ(ColorToHex(HexToColor(read)), written);
    }
    // Channels are held between 0 and 1 before they are written.
    EXPECT_EQ(ColorToHex({2, -1, 0, 1}), "FF0000FF");
    EXPECT_TRUE(AreColoursEqual({0, 0, 0, 0}, {0, 0, 0, 0.019f}));
    EXPECT_FALSE(AreColoursEqual({0, 0, 0, 0}, {0, 0, 0, 0.02f}));

    for (int draw = 0; draw < 50; ++draw) {
        const Colour colour = MakeRandomColour();
        const auto [least, value] = std::minmax({colour.r, colour.g, colour.b});
        // The largest channel is the brightness, here 0.8 to 1, and 1 - least / value is the
        // saturation, 0.5 to 0.8. Both bounds have 0.001 to spare for rounding.
        EXPECT_NEAR(value, 0.9f, 0.101f);
        EXPECT_NEAR(1 - least / value, 0.65f, 0.151f);
    }
}

} // namespace
