#include "engine/animation/EaseCurves.h"

#include <cmath>
#include <numbers>

namespace Engine::EaseCurves {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

} // namespace

float Sine(float t) {
    return 1 - std::sin((1 - t) * PI / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return t * t * t * t;
}

float Quint(float t) {
    return t * t * t * t * t;
}

float Expo(float t) {
    return t == 0 ? 0 : std::exp2(10 * t - 10);
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    return BackBy(OVERSHOOT, t);
}

float BackBy(float overshoot, float t) {
    return t * t * (t + overshoot * (t - 1));
}

float Elastic(float t) {
    return ElasticEvery(0.3f, t);
}

float ElasticEvery(float period, float t) {
    return Expo(t) * std::cos((t - 1) * 2 * PI / period);
}

/// A ball dropped from a height of 1, run backwards. Each hop is a parabola half as wide as the one before.
float Bounce(float t) {
    float top = 0;
    float reach = 1;
    const float time = (1 - t) * BOUNCE_SPAN;
    for (int hop = 0; hop < 3 && time > top + reach; ++hop) {
        top += 1.5f * reach;
        reach /= 2;
    }
    return reach * reach - (time - top) * (time - top);
}

} // namespace Engine::EaseCurves
