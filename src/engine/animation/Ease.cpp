#include "engine/animation/Ease.h"

#include "engine/base/Math.h"
#include "engine/resources/Node.h"

#include <array>
#include <numbers>

namespace Engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float OVERSHOOT = 1.70158f; // Ten per cent.

/// A ball dropped from a height of 1, run backwards. Each hop is a parabola half as wide as the one before.
float BounceIn(float t) {
    constexpr float SPAN = 2.75f;
    float top = 0;
    float reach = 1;
    const float time = (1 - t) * SPAN;
    for (int hop = 0; hop < 3 && time > top + reach; ++hop) {
        top += 1.5f * reach;
        reach /= 2;
    }
    return reach * reach - (time - top) * (time - top);
}

struct Family {
    std::string_view name;
    float (*easeIn)(float);
};

constexpr std::array<Family, 8> FAMILIES = {{
    {"Sine", [](float t) { return 1 - std::cos(t * PI / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Expo", [](float t) { return (std::exp2(10 * t) - 1) / 1023; }},
    {"Back", [](float t) { return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f); }},
    {"Bounce", BounceIn},
}};

} // namespace

Ease Ease::Step() {
    Ease ease;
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
    if (!m_easeIn || !(share > 0 && share < 1)) {
        return Clamp01(share);
    }
    if (m_side == Side::IN_OUT) {
        return share < 0.5f ? m_easeIn(2 * share) / 2 : 1 - m_easeIn(2 - 2 * share) / 2;
    }
    return m_side == Side::IN ? m_easeIn(share) : 1 - m_easeIn(1 - share);
}

void ReadValue(const Node& node, const Scope&, Ease& ease) {
    const std::optional<Ease> named = Ease::Named(node.Text());
    if (!named) {
        node.Fail("there is no ease \"" + node.Text() + "\"");
    }
    ease = *named;
}

} // namespace Engine
