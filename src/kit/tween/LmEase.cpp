/*
 * Finds the function for a tween's ease, either from a fixed table by type or by wrapping a
 * designer's curve, and falls back to Linear when there is neither.
 */
#include "kit/tween/LmEase.h"

namespace LmGameplay::LmEase {

namespace {

// Type indexes this table, so its order must follow the enumerators: IN_BACK is 4 and finds
// EaseInBack.
constexpr std::array<Curves::Curve, 31> BY_TYPE = {
    Linear,        EaseInSine,     EaseOutSine,    EaseInOutSine, EaseInBack,     EaseOutBack,    EaseInOutBack,
    EaseInQuad,    EaseOutQuad,    EaseInOutQuad,  EaseInCubic,   EaseOutCubic,   EaseInOutCubic, EaseInQuart,
    EaseOutQuart,  EaseInOutQuart, EaseInQuint,    EaseOutQuint,  EaseInOutQuint, EaseInExpo,     EaseOutExpo,
    EaseInOutExpo, EaseInCirc,     EaseOutCirc,    EaseInOutCirc, EaseInElastic,  EaseOutElastic, EaseInOutElastic,
    EaseInBounce,  EaseOutBounce,  EaseInOutBounce};

} // namespace

EaseFunction GetEase(Type type) {
    const auto index = static_cast<std::size_t>(type);
    return index < BY_TYPE.size() ? BY_TYPE[index] : Linear;
}

EaseFunction GetEase(const Engine::AnimationCurve* curve) {
    if (!curve) {
        return Linear;
    }
    // The copy lets the function outlive the caller's curve.
    return [copy = *curve](float x) { return copy.Evaluate(x); };
}

float WideBack(float x) {
    return Curves::BackBy(IN_OUT_BACK_C2, x);
}

float SlowElastic(float x) {
    return Curves::ElasticEvery(0.45f, x);
}

float Linear(float x) {
    return x;
}

} // namespace LmGameplay::LmEase
