/*
 * Small maths helpers for ranges, angles, circles, rotations, distances and colours. They keep no
 * state, though MoveInCircle reads the frame time and MakeRandomColour draws from the random
 * source. The 3D circle helpers drop the height, work on x and z through their 2D counterparts and
 * return points at height 0. Units differ: the circle helpers take and return radians, while
 * AngleBetween, the angle clamping and the rotation helpers work in degrees.
 */
#include "kit/maths/MathHelper.h"

#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

#include <fmt/format.h>

namespace LmGameplay::MathHelper {

using namespace Engine;

namespace {

constexpr float FULL_TURN = 360;

// The z axis becomes the second coordinate, so ground angles run from +x towards +z.
Vector2 OnGround(Vector3 point) {
    return {point.x, point.z};
}

Quaternion AboutZ(float degrees) {
    return FromEuler({0, 0, degrees});
}

Colour FromHsv(float hue, float saturation, float value) {
    // Hue is in turns, 0 to 1. Hue 0 gives (0, 4, 2), then (3, 1, 1) after the distance from 3,
    // and (1, 0, 0) once lowered and clamped: red.
    const Vector3 pure = glm::clamp(glm::abs(glm::mod(hue * 6 + Vector3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vector3 mixed = Lerp(Vector3(1), pure, saturation) * value;
    return {mixed.r, mixed.g, mixed.b, 1};
}

} // namespace

float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax) {
    return Ratio((value - inMin) * (outMax - outMin), inMax - inMin) + outMin;
}

float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax) {
    return Clamp(MapFloatUnclamped(value, inMin, inMax, outMin, outMax), outMin, outMax);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return LerpUnclamped(from2, to2, Ratio(value - from1, to1 - from1));
}

float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue) {
    // With no span between the keys this is a step: a key equal to both gives minValue.
    if (minKey == maxKey) {
        return key > maxKey ? maxValue : minValue;
    }
    return Lerp(minValue, maxValue, InverseLerp(minKey, maxKey, key));
}

// Squares the base and multiplies in the squares for the exponent's set bits: 3 to the 5th is 3 *
// 81 = 243. Exponent 0 gives 1. Unsigned arithmetic makes overflow wrap instead of being
// undefined, and negative bases still come out right.
std::int64_t LongPower(std::int64_t base, std::uint64_t exponent) {
    std::uint64_t power = 1;
    for (auto square = static_cast<std::uint64_t>(base); exponent != 0; exponent /= 2, square *= square) {
        if (exponent % 2 != 0) {
            power *= square;
        }
    }
    return static_cast<std::int64_t>(power);
}

// Treats the arguments as points: the direction from vec1 to vec2, from -180 to 180, not the angle
// between two directions. (0, 0) to (0, 1) gives 90.
float AngleBetween(Vector2 vec1, Vector2 vec2) {
    return glm::degrees(AngleOnCircle(vec1, vec2));
}

float AngleBetween3D(Vector3 vec1, Vector3 vec2) {
    return AngleBetween(OnGround(vec1), OnGround(vec2));
}

Vector3 DirectionTo(Vector3 from, Vector3 target) {
    return Normalised(target - from);
}

Vector3 PerpendicularVector2D(Vector2 vector, bool left) {
    return left ? Vector3(vector.y, -vector.x, 0) : Vector3(-vector.y, vector.x, 0);
}

Vector3 RotateDirectionByAngle(Vector3 direction, float angle) {
    return AboutZ(angle) * direction;
}

Quaternion LookAt2D(Vector2 from, Vector2 target) {
    return AboutZ(AngleBetween(target, from) - 90);
}

float AngleOnCircle(Vector2 circleCenter, Vector2 pointOnCircle) {
    return std::atan2(pointOnCircle.y - circleCenter.y, pointOnCircle.x - circleCenter.x);
}

float AngleOnCircle3D(Vector3 circleCenter, Vector3 point) {
    return AngleOnCircle(OnGround(circleCenter), OnGround(point));
}

// The radius is 1; MoveInCircle scales the result around the origin before adding the centre.
Vector3 PointOnCircle(Vector2 circleCenter, float angle) {
    return {circleCenter.x + std::cos(angle), circleCenter.y + std::sin(angle), 0};
}

Vector3 PointOnCircle3D(Vector3 circleCenter, float angle) {
    const Vector3 flat = PointOnCircle(OnGround(circleCenter), angle);
    return {flat.x, 0, flat.y};
}

Vector3 MoveInCircleByAngle3D(Vector3 circleCenter, float startAngle, float angle) {
    return PointOnCircle3D(circleCenter, startAngle + angle);
}

Vector3 MoveInCircle(Vector2 circleCenter, float radius, float angleOnCircle, float angularVelocity, bool clockWise) {
    // The velocity is in radians per second.
    const float turn = (clockWise ? -angularVelocity : angularVelocity) * Time::DeltaTime();
    return Vector3(circleCenter, 0) + PointOnCircle(Vector2(0), angleOnCircle + turn) * radius;
}

// Takes radians, unlike RotateDirectionByAngle, and returns a unit vector on the ground whatever
// the input's length.
Vector3 RotateByAngle(Vector3 vector, float angle) {
    return MoveInCircleByAngle3D(Vector3(0), AngleOnCircle3D(Vector3(0), vector), angle);
}

Ref<Transform> GetClosest(Vector3 referencePoint, std::span<const Ref<Transform>> objects, float maxDistance) {
    Ref<Transform> closest;
    for (const Ref<Transform>& object : objects) {
        // An empty ref counts as maxDistance, so it fails the strict test below. As maxDistance
        // shrinks to the best distance so far, ties keep the earlier object, and one exactly at
        // the limit is left out.
        const float distance = object ? glm::distance(referencePoint, object->Position()) : maxDistance;
        if (distance < maxDistance) {
            maxDistance = distance;
            closest = object;
        }
    }
    return closest;
}

// Squared distances sort like real ones without the root. An empty list gives negative infinity on
// each axis.
Vector3 GetClosest(Vector3 referencePoint, std::span<const Vector3> objects) {
    const auto distance = [referencePoint](Vector3 point) { return SquaredDistance(referencePoint, point); };
    return objects.empty() ? Vector3(-std::numeric_limits<float>::infinity()) : std::ranges::min(objects, {}, distance);
}

float NormalizeAngle(float eulerAngle) {
    // fmod keeps the sign: -450 leaves -90, which becomes 270.
    const float rest = std::fmod(eulerAngle, FULL_TURN);
    // A tiny negative rest rounds up to the full turn.
    return rest < 0 ? std::fmod(rest + FULL_TURN, FULL_TURN) : rest;
}

float ClampAngle(float angle, float min, float max) {
    // Whole turns that bring the range within half a turn of the angle. For 300 in -30 to 30 the
    // offset is 360, so the limits are 330 and 390 and the result is 330, not wrapped back.
    const float offset = std::floor((angle - ((min + max) * 0.5f - 180)) / FULL_TURN) * FULL_TURN;
    return Clamp(angle, offset + min, offset + max);
}

// Keeps only the turn about z. With steps of 45, 50 goes to 45; a tie goes to the higher step.
Quaternion RoundRotation2D(const Quaternion& rotation, float anglePrecision) {
    const float z = ToEuler(rotation).z;
    if (anglePrecision == 0) {
        return AboutZ(z);
    }
    const float low = std::floor(z / anglePrecision) * anglePrecision;
    const float high = std::ceil(z / anglePrecision) * anglePrecision;
    return AboutZ(std::abs(z - low) < std::abs(z - high) ? low : high);
}

Quaternion BlendRotations(const Quaternion& from, const Quaternion& to, float share) {
    // A quaternion and its negative are the same rotation, so flipping the sign takes the shorter
    // way round. Normalising restores the unit length that a straight blend loses.
    return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, share));
}

Vector3 LimitMagnitude(Vector3 v, float maxMagnitude) {
    // A zero vector passes this test, so it is never normalised.
    return glm::dot(v, v) <= maxMagnitude * maxMagnitude ? v : Normalised(v) * maxMagnitude;
}

Vector3 MoveTowards(Vector3 from, Vector3 target, float maxDistance) {
    // Returns the target itself once in reach, which prevents overshooting.
    return glm::distance(from, target) <= maxDistance ? target : from + DirectionTo(from, target) * maxDistance;
}

Colour MakeRandomColour() {
    // Separate statements fix the order of the draws; arguments of one call have no set order.
    const float hue = Random::Range(0.0f, 0.8f);
    const float saturation = Random::Range(0.5f, 0.8f);
    return FromHsv(hue, saturation, Random::Range(0.8f, 1.0f));
}

Colour HexToColor(std::string_view hexCode) {
    std::string text = "#";
    for (const char digit : hexCode) {
        // Up to four digits are short form and get doubled: "F80" becomes "#FF8800". Text that
        // doesn't parse gives white.
        text.append(hexCode.size() <= 4 ? 2 : 1, digit);
    }
    return Colour::Parse(text).value_or(Colour::White());
}

std::string ColorToHex(Colour colour) {
    // Clamping keeps each channel to two digits; opaque red gives "FF0000FF", with no leading #.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
}

bool AreColoursEqual(Colour colour1, Colour colour2, float tolerance) {
    // Alpha counts too. The test is strict, so a tolerance of 0 makes even identical colours
    // unequal.
    return glm::all(glm::lessThan(Abs((colour1 - colour2).ToVector()), Vector4(tolerance)));
}

} // namespace LmGameplay::MathHelper
