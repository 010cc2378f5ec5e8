/*
 * Gives tweens one way to take an ease, whether it is a listed type or a curve drawn by a
 * designer. A Choice resolves either of them through GetEase when it is built, so a tween just
 * calls the stored function. The named eases rest on the engine's curves: the plain curve serves
 * as the In form, while Out and InOut wrap it.
 */
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/EaseCurves.h"

/// The functions that turn a tween's steady progress into the share of the way that it has come.
namespace LmGameplay::LmEase {

namespace Curves = Engine::EaseCurves;

using EaseFunction = std::function<float(float)>;

// The values run from 0 without gaps because GetEase uses them as an index into its table. A new
// type needs its place here, in NamesOf and in that table, in the same order.
enum class Type {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    IN_OUT_QUART,
    IN_QUINT,
    OUT_QUINT,
    IN_OUT_QUINT,
    IN_EXPO,
    OUT_EXPO,
    IN_OUT_EXPO,
    IN_CIRC,
    OUT_CIRC,
    IN_OUT_CIRC,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
    IN_BOUNCE,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
};

// One word per enumerator, parted by spaces and in the enum's order, so the fifth word, inBack,
// belongs to IN_BACK with the value 4. The argument's value is not read.
constexpr std::string_view NamesOf(Type) {
    return "linear inSine outSine inOutSine inBack outBack inOutBack inQuad outQuad inOutQuad inCubic outCubic "
           "inOutCubic inQuart outQuart inOutQuart inQuint outQuint inOutQuint inExpo outExpo inOutExpo inCirc outCirc "
           "inOutCirc inElastic outElastic inOutElastic inBounce outBounce inOutBounce";
}

inline constexpr float IN_BACK_C1 = Curves::OVERSHOOT;
inline constexpr float IN_BACK_C3 = IN_BACK_C1 + 1;
inline constexpr float OUT_BACK_C1 = Curves::OVERSHOOT;
inline constexpr float OUT_BACK_C3 = OUT_BACK_C1 + 1;
inline constexpr float IN_OUT_BACK_C1 = Curves::OVERSHOOT;
// WideBack hands this to BackBy, so it sets the swing of EaseInOutBack and leaves the one-sided
// forms alone.
inline constexpr float IN_OUT_BACK_C2 = IN_OUT_BACK_C1 * 1.525f;
inline constexpr float OUT_BOUNCE_D1 = Curves::BOUNCE_SPAN;
inline constexpr float OUT_BOUNCE_N1 = OUT_BOUNCE_D1 * OUT_BOUNCE_D1;

/// Linear for a value that names no curve.
EaseFunction GetEase(Type type);

/// Linear without a curve. The function keeps a copy of the curve.
EaseFunction GetEase(const Engine::AnimationCurve* curve);

/// How a tween is told its ease: by type, or by a designer's curve. Linear by default.
struct Choice {
    // Both constructors are implicit, so a caller can pass a Type or a curve pointer straight to a
    // tween. An empty `{}` lands here with LINEAR.
    Choice(Type type = Type::LINEAR) : function(GetEase(type)) {}
    // A null curve is allowed and gives Linear.
    Choice(const Engine::AnimationCurve* curve) : function(GetEase(curve)) {}

    EaseFunction function;
};

// The curve is a template argument rather than a captured value, so each instance is a plain
// function that fits in a Curve constant.
template <Curves::Curve IN>
float Out(float x) {
    return Curves::Out(IN, x);
}

template <Curves::Curve IN>
float InOut(float x) {
    return Curves::InOut(IN, x);
}

// Squeezed into half the way, these two need a wider swing to look like their one-sided relatives.
float WideBack(float x);
// Must be declared ahead of the constants, since InOut<SlowElastic> names it.
float SlowElastic(float x);

// Hands back its input unchanged, without clamping it to 0 to 1.
float Linear(float x);
inline constexpr Curves::Curve EaseInSine = Curves::Sine;
inline constexpr Curves::Curve EaseOutSine = Out<Curves::Sine>;
inline constexpr Curves::Curve EaseInOutSine = InOut<Curves::Sine>;
inline constexpr Curves::Curve EaseInBack = Curves::Back;
inline constexpr Curves::Curve EaseOutBack = Out<Curves::Back>;
inline constexpr Curves::Curve EaseInOutBack = InOut<WideBack>;
inline constexpr Curves::Curve EaseInQuad = Curves::Quad;
inline constexpr Curves::Curve EaseOutQuad = Out<Curves::Quad>;
inline constexpr Curves::Curve EaseInOutQuad = InOut<Curves::Quad>;
inline constexpr Curves::Curve EaseInCubic = Curves::Cubic;
inline constexpr Curves::Curve EaseOutCubic = Out<Curves::Cubic>;
inline constexpr Curves::Curve EaseInOutCubic = InOut<Curves::Cubic>;
inline constexpr Curves::Curve EaseInQuart = Curves::Quart;
inline constexpr Curves::Curve EaseOutQuart = Out<Curves::Quart>;
inline constexpr Curves::Curve EaseInOutQuart = InOut<Curves::Quart>;
inline constexpr Curves::Curve EaseInQuint = Curves::Quint;
inline constexpr Curves::Curve EaseOutQuint = Out<Curves::Quint>;
inline constexpr Curves::Curve EaseInOutQuint = InOut<Curves::Quint>;
inline constexpr Curves::Curve EaseInExpo = Curves::Expo;
inline constexpr Curves::Curve EaseOutExpo = Out<Curves::Expo>;
inline constexpr Curves::Curve EaseInOutExpo = InOut<Curves::Expo>;
inline constexpr Curves::Curve EaseInCirc = Curves::Circ;
inline constexpr Curves::Curve EaseOutCirc = Out<Curves::Circ>;
inline constexpr Curves::Curve EaseInOutCirc = InOut<Curves::Circ>;
inline constexpr Curves::Curve EaseInElastic = Curves::Elastic;
inline constexpr Curves::Curve EaseOutElastic = Out<Curves::Elastic>;
inline constexpr Curves::Curve EaseInOutElastic = InOut<SlowElastic>;
inline constexpr Curves::Curve EaseInBounce = Curves::Bounce;
inline constexpr Curves::Curve EaseOutBounce = Out<Curves::Bounce>;
inline constexpr Curves::Curve EaseInOutBounce = InOut<Curves::Bounce>;

} // namespace LmGameplay::LmEase
