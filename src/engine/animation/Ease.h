#pragma once

#include <optional>
#include <string_view>

namespace Engine {

class Node;
struct Scope;

/// Shapes the way from 0 to 1. Linear unless it is named.
class Ease {
public:
    /// "linear", "step", or "in", "out" or "inOut" followed by Sine, Quad, Cubic, Quart, Expo, Back, Elastic or Bounce.
    static std::optional<Ease> Named(std::string_view name);

    /// Stays at 0 until the very end.
    static Ease Step();

    /// Exactly 0 up to 0 and exactly 1 from 1 on; in between it may overshoot.
    float operator()(float share) const;

private:
    enum class Side { IN, OUT, IN_OUT };

    float (*m_easeIn)(float) = nullptr;
    Side m_side = Side::IN;
};

void ReadValue(const Node& node, const Scope& scope, Ease& ease);

} // namespace Engine
