/*
 * Fills, samples and crops bitmaps in memory, and reads the stated size out of SVG text.
 * Coordinates outside a picture are allowed and give clear pixels, and negative sizes become empty
 * bitmaps. Crop builds on Filled, which supplies the clear background.
 */
#include "engine/render/Bitmap.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

/// The number at `index` in the space-separated value of an attribute; 0 when there is none.
float NumberIn(std::string_view tag, std::string_view opening, int index) {
    const std::size_t at = tag.find(opening);
    if (at == std::string_view::npos) {
        return 0;
    }
    tag.remove_prefix(at + opening.size());
    for (; index > 0; --index) {
        // When no space is left, npos + 1 wraps to 0 and nothing is removed, instead of running
        // past the end.
        tag.remove_prefix(tag.find(' ') + 1);
    }
    float number = 0;
    // Reading stops at the first character that is not part of the number, so "24px" gives 24; on
    // failure the 0 stays.
    std::from_chars(tag.data(), tag.data() + tag.size(), number);
    return number;
}

} // namespace

std::array<std::uint8_t, 4> ToBytes(Colour colour) {
    // Clamping first keeps the cast within a byte; 0.5 becomes 128.
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)};
}

Bitmap Bitmap::Filled(int width, int height, Colour colour) {
    Bitmap bitmap{std::max(width, 0), std::max(height, 0)};
    bitmap.pixels.resize(bitmap.Offset(0, bitmap.height));
    // The zeros that resize writes are clear already.
    if (colour != Colour::Clear()) {
        const auto bytes = ToBytes(colour);
        for (std::size_t i = 0; i < bitmap.pixels.size(); i += bytes.size()) {
            std::memcpy(&bitmap.pixels[i], bytes.data(), bytes.size());
        }
    }
    return bitmap;
}

Colour Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Colour::Clear();
    }
    const auto channel = [pixel = &pixels[Offset(x, y)]](int index) { return static_cast<float>(pixel[index]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Bitmap Bitmap::Crop(int x, int y, int blockWidth, int blockHeight) const {
    Bitmap block = Filled(blockWidth, blockHeight, Colour::Clear());
    const int left = std::max(x, 0);
    const int right = std::min(SaturatingAdd(x, block.width), width);
    const int top = std::min(SaturatingAdd(y, block.height), height);
    // Without left < right, a block wholly beside the picture would turn a negative width into a
    // huge byte count. For x = -2, a block 5 wide and a picture 10 wide, columns 0 to 2 land in
    // block columns 2 to 4.
    for (int row = std::max(y, 0); row < top && left < right; ++row) {
        std::memcpy(&block.pixels[block.Offset(left - x, row - y)], &pixels[Offset(left, row)],
                    Offset(right - left, 0));
    }
    return block;
}

Vector2 SvgSize(std::string_view svg) {
    // Text without an svg tag becomes empty here, which ends in a size of zero.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view tag = svg.substr(0, svg.find('>'));
    // The leading space keeps names such as stroke-width from matching. If either number is
    // missing, the third and fourth of the viewBox serve: "0 0 24 32" gives 24 by 32.
    const Vector2 size(NumberIn(tag, " width=\"", 0), NumberIn(tag, " height=\"", 0));
    return size.x > 0 && size.y > 0 ? size : Vector2(NumberIn(tag, "viewBox=\"", 2), NumberIn(tag, "viewBox=\"", 3));
}

} // namespace Engine
