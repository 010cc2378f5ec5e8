#pragma once

#include "engine/resources/Fields.h"

namespace Engine {

/// A designer's function of one number, written as keys `[time, value]` or `[time, value, ease]`. The ease shapes the
/// way from the key before. Beyond its ends the curve keeps their values; without keys it is 0.
class AnimationCurve {
public:
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    bool IsEmpty() const;

    /// The time of the last key.
    float EndTime() const;

    friend void ReadValue(const Node& node, const Scope& scope, AnimationCurve& curve);
};

} // namespace Engine
