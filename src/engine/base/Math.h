#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Engine {

// Space is left-handed: x points right, y up and z away from the viewer. Angles are in degrees.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix = glm::mat4;
using Quaternion = glm::quat;

/// An axis-aligned rectangle whose x and y are its lower-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Centre() const { return Min() + Size() * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

/// Truncates toward zero. Values beyond the type's range give its nearest end, and NaN gives 0.
template <std::signed_integral Integer = int>
Integer TruncateToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

/// Rounds to the nearest integer, halves to even, and saturates like TruncateToInt.
template <std::signed_integral Integer = int>
Integer RoundToInt(double value) {
    return TruncateToInt<Integer>(std::nearbyint(value));
}

template <std::signed_integral Integer>
Integer SaturatingAdd(Integer a, std::type_identity_t<Integer> b) {
    Integer sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
    }
    return sum;
}

template <std::signed_integral Integer>
Integer SaturatingSubtract(Integer a, std::type_identity_t<Integer> b) {
    Integer difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b > 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
    }
    return difference;
}

template <std::signed_integral Integer>
Integer SaturatingMultiply(Integer a, std::type_identity_t<Integer> b) {
    Integer product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
    }
    return product;
}

/// Unlike std::clamp this accepts reversed bounds (`min` is tested first), and NaN gives `min`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value >= min ? std::min(value, max) : min;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// `part / whole`, or 0 when `whole` is 0.
constexpr float Ratio(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

template <class T>
T Lerp(const T& from, const T& to, float share) {
    return LerpUnclamped(from, to, Clamp01(share));
}

/// Where `value` lies between `from` and `to`, from 0 to 1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return Clamp01(Ratio(value - from, to - from));
}

/// Equal but for rounding.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalised(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// The rotation about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// The reverse of FromEuler, each angle from 0 to 360.
Vector3 ToEuler(const Quaternion& rotation);

/// The rotation that turns +z to `forward`; none when `forward` is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

} // namespace Engine
