#pragma once

/// The standard easing curves. Each family is given by the curve that accelerates from 0 to 1; `Out` and `InOut` mirror
/// it. Nothing is clamped: beyond 0 and 1 the formulas simply go on.
namespace Engine::EaseCurves {

using Curve = float (*)(float);

/// Makes Back swing out by ten per cent.
inline constexpr float OVERSHOOT = 1.70158f;

/// How long Bounce lasts, in units of its first fall.
inline constexpr float BOUNCE_SPAN = 2.75f;

float Sine(float t);
float Quad(float t);
float Cubic(float t);
float Quart(float t);
float Quint(float t);
float Expo(float t);

/// Not a number beyond -1 and 1.
float Circ(float t);

float Back(float t);
float BackBy(float overshoot, float t);
float Elastic(float t);
float ElasticEvery(float period, float t);
float Bounce(float t);

inline float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

inline float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace Engine::EaseCurves
