/*
 * Turns a name into a function that shapes the way from 0 to 1. Named picks a family's
 * accelerating curve and a side, and the call operator applies that curve as it is, mirrored, or
 * one half each way. An Ease without a curve is linear.
 */
#include "engine/animation/Ease.h"

#include "engine/animation/EaseCurves.h"
#include "engine/base/Math.h"
#include "engine/resources/Node.h"

#include <array>

namespace Engine {

namespace {

struct Family {
    std::string_view name;
    EaseCurves::Curve easeIn;
};

constexpr std::array<Family, 8> FAMILIES = {{
    {"Sine", EaseCurves::Sine},
    {"Quad", EaseCurves::Quad},
    {"Cubic", EaseCurves::Cubic},
    {"Quart", EaseCurves::Quart},
    {"Expo", EaseCurves::Expo},
    {"Back", EaseCurves::Back},
    {"Elastic", EaseCurves::Elastic},
    {"Bounce", EaseCurves::Bounce},
}};

} // namespace

Ease Ease::Step() {
    Ease ease;
    // The call operator answers for both ends itself, so this covers only what lies between.
    ease.m_easeIn = [](float) { return 0.0f; };
    return ease;
}

std::optional<Ease> Ease::Named(std::string_view name) {
    Ease ease;
    if (name == "linear") {
        return ease;
    }
    if (name == "step") {
        return Step();
    }
    for (const auto& [prefix, side] : {std::pair{"in", Side::IN}, {"out", Side::OUT}, {"inOut", Side::IN_OUT}}) {
        for (const Family& family : FAMILIES) {
            // The whole rest must match: inOutQuad leaves inOut, which is not mistaken for in.
            if (name.ends_with(family.name) && name.substr(0, name.size() - family.name.size()) == prefix) {
                ease.m_easeIn = family.easeIn;
                ease.m_side = side;
                return ease;
            }
        }
    }
    return std::nullopt;
}

float Ease::operator()(float share) const {
    // The ends bypass the curve, as not every formula meets them smoothly: Expo is already near
    // 0.001 just above 0. Written this way round, the test also catches a share that is not a
    // number.
    if (!m_easeIn || !(share > 0 && share < 1)) {
        return Clamp01(share);
    }
    if (m_side == Side::IN_OUT) {
        return EaseCurves::InOut(m_easeIn, share);
    }
    return m_side == Side::IN ? m_easeIn(share) : EaseCurves::Out(m_easeIn, share);
}

void ReadValue(const Node& node, const Scope&, Ease& ease) {
    const std::optional<Ease> named = Ease::Named(node.Text());
    if (!named) {
        node.Fail("there is no ease \"" + node.Text() + "\"");
    }
    ease = *named;
}

} // namespace Engine
