#pragma once

#include "engine/base/Math.h"

#include <array>

namespace Engine {

/// The whole pixels from `left` and `bottom` up to but not including `right` and `top`.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const PixelBox&) const = default;

    /// The pixels whose centres lie between the two points.
    static PixelBox Between(Vector2 min, Vector2 max);

    bool IsEmpty() const { return left >= right || bottom >= top; }
    int Area() const { return IsEmpty() ? 0 : (right - left) * (top - bottom); }
    bool Overlaps(const PixelBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    PixelBox Within(const PixelBox& other) const;

    /// What is left around `hole`, which must overlap this box. Some of the four may be empty.
    std::array<PixelBox, 4> Without(const PixelBox& hole) const;
};

} // namespace Engine
