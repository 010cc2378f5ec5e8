/*
 * Reads colours from hexadecimal text and compares them with a tolerance for 8-bit rounding.
 */
#include "engine/base/Colour.h"

#include <charconv>

namespace Engine {

std::optional<Colour> Colour::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Opaque when no alpha is given: FF8000 becomes FF8000FF.
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Colour{channel(24), channel(16), channel(8), channel(0)};
}

bool Colour::IsCloseTo(const Colour& other) const {
    return glm::all(glm::lessThan(glm::abs((*this - other).ToVector()), Vector4(0.9f / 255)));
}

} // namespace Engine
