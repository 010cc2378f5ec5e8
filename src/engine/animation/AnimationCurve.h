#pragma once

#include "engine/animation/Ease.h"
#include "engine/resources/Fields.h"

namespace Engine {

/// Values of up to four numbers over time. Beyond its ends it keeps their values; without keys it is zero.
class Keyframes {
public:
    struct Key {
        float time = 0;
        Vector4 value;
        Ease ease; ///< Shapes the way from the key before.
    };

    using ValueReader = Vector4 (*)(const Node&);

    /// Reads a list of keys `[time, value]` or `[time, value, ease]`, or one constant value. Throws DataError.
    static Keyframes Read(const Node& node, ValueReader readValue);
    static Vector4 ReadNumber(const Node& node);

    Keyframes() = default;
    explicit Keyframes(std::vector<Key> keys) : m_keys(std::move(keys)) {}

    /// Makes each value hold until the next key.
    void MakeStepped();

    Vector4 Evaluate(float time) const;
    bool IsEmpty() const { return m_keys.empty(); }
    float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

private:
    std::vector<Key> m_keys;
};

/// A designer's function of one number, written as keys `[time, value]` or `[time, value, ease]`. The ease shapes the
/// way from the key before. Beyond its ends the curve keeps their values; without keys it is 0.
class AnimationCurve {
public:
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const { return m_keys.Evaluate(time).x; }
    bool IsEmpty() const { return m_keys.IsEmpty(); }

    /// The time of the last key.
    float EndTime() const { return m_keys.EndTime(); }

    friend void ReadValue(const Node& node, const Scope& scope, AnimationCurve& curve);

private:
    Keyframes m_keys;
};

} // namespace Engine
