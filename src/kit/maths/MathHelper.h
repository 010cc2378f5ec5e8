#pragma once

#include "engine/scene/Transform.h"

/// Small vector, angle, circle, range and colour functions. The 2D ones work in the x-y plane, and those named 3D on
/// the ground, the x-z plane. A range or direction of no length gives a finite answer.
namespace LmGameplay::MathHelper {

template <glm::length_t AXES>
glm::vec<AXES, float> Abs(const glm::vec<AXES, float>& v) {
    return glm::abs(v);
}

float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax);
float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax);

/// Unclamped.
float Remap(float value, float from1, float to1, float from2, float to2);

/// Keys outside the range give the value at its nearer end.
float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue);

/// Wraps round on overflow.
std::int64_t LongPower(std::int64_t base, std::uint64_t exponent);

// The heading from the first point to the second, in degrees from +x: -180 to 180.
float AngleBetween(Engine::Vector2 vec1, Engine::Vector2 vec2);
float AngleBetween3D(Engine::Vector3 vec1, Engine::Vector3 vec2);

Engine::Vector3 DirectionTo(Engine::Vector3 from, Engine::Vector3 target);

/// (y, -x) when `left`, else (-y, x).
Engine::Vector3 PerpendicularVector2D(Engine::Vector2 vector, bool left = true);

/// By degrees about z.
Engine::Vector3 RotateDirectionByAngle(Engine::Vector3 direction, float angle);

/// The turn about z after which the down axis points from `from` to `target`.
Engine::Quaternion LookAt2D(Engine::Vector2 from, Engine::Vector2 target);

// Angles on a circle are in radians, and its radius is 1 unless one is given.
float AngleOnCircle(Engine::Vector2 circleCenter, Engine::Vector2 pointOnCircle);
float AngleOnCircle3D(Engine::Vector3 circleCenter, Engine::Vector3 point);
Engine::Vector3 PointOnCircle(Engine::Vector2 circleCenter, float angle);
Engine::Vector3 PointOnCircle3D(Engine::Vector3 circleCenter, float angle);
Engine::Vector3 MoveInCircleByAngle3D(Engine::Vector3 circleCenter, float startAngle, float angle);

/// The point that this frame's turn leads to. The caller advances its own angle.
Engine::Vector3 MoveInCircle(Engine::Vector2 circleCenter, float radius, float angleOnCircle, float angularVelocity,
                             bool clockWise = false);

/// The unit vector on the ground that lies `angle` radians on from `vector`.
Engine::Vector3 RotateByAngle(Engine::Vector3 vector, float angle);

/// The first of the nearest that are strictly within `maxDistance`. Destroyed ones are skipped.
Engine::Ref<Engine::Transform> GetClosest(Engine::Vector3 referencePoint,
                                          std::span<const Engine::Ref<Engine::Transform>> objects,
                                          float maxDistance = std::numeric_limits<float>::infinity());

/// Minus infinity on every axis when there are no points.
Engine::Vector3 GetClosest(Engine::Vector3 referencePoint, std::span<const Engine::Vector3> objects);

/// From 0 up to but not including 360.
float NormalizeAngle(float eulerAngle);

/// Clamps to the range, shifted by whole turns to lie nearest the angle.
float ClampAngle(float angle, float min, float max);

/// The turn about z alone, at the nearest multiple of `anglePrecision` degrees. A tie goes up.
Engine::Quaternion RoundRotation2D(const Engine::Quaternion& rotation, float anglePrecision);

/// The normalised linear blend along the shorter way. `share` is not clamped.
Engine::Quaternion BlendRotations(const Engine::Quaternion& from, const Engine::Quaternion& to, float share);

Engine::Vector3 LimitMagnitude(Engine::Vector3 v, float maxMagnitude);
Engine::Vector3 MoveTowards(Engine::Vector3 from, Engine::Vector3 target, float maxDistance);

inline float SquaredDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return glm::dot(b - a, b - a);
}

/// Bright, opaque and not too strong.
Engine::Colour MakeRandomColour();

/// Reads "RGB", "RGBA", "RRGGBB" or "RRGGBBAA". Anything else gives white.
Engine::Colour HexToColor(std::string_view hexCode);

/// "RRGGBBAA".
std::string ColorToHex(Engine::Colour colour);

bool AreColoursEqual(Engine::Colour colour1, Engine::Colour colour2, float tolerance = 0.02f);

} // namespace LmGameplay::MathHelper
