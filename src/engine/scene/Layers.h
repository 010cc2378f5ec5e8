#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace Engine {

class Node;
struct Scope;

/// Groups objects for cameras and queries.
enum class Layer { DEFAULT, IGNORE_RAYCAST, UI, DRAWING, BACKDROP };

constexpr std::string_view NamesOf(Layer) {
    return "default ignoreRaycast ui drawing backdrop";
}

/// A set of layers, written in templates as a list of their names.
struct LayerMask {
    std::uint32_t bits = ~0U;

    constexpr bool Contains(Layer layer) const { return (bits >> static_cast<int>(layer) & 1) != 0; }
};

void ReadValue(const Node& node, const Scope& scope, LayerMask& mask);

/// The coarse drawing order, back to front.
enum class SortingLayer { BACKGROUND, DEFAULT, FOREGROUND, POP_UPS, ADS, SYSTEM };

constexpr std::string_view NamesOf(SortingLayer) {
    return "background default foreground popUps ads system";
}

/// Where a canvas, line or sprite is drawn among the others. Equal ones are drawn in scene order.
struct Sorting {
    SortingLayer layer = SortingLayer::DEFAULT;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

} // namespace Engine
