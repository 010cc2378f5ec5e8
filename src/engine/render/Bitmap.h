#pragma once

#include "engine/base/Colour.h"
#include "engine/runtime/Service.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

/// The four channels at 8 bits each.
std::array<std::uint8_t, 4> ToBytes(Colour colour);

/// 8-bit RGBA pixels with straight alpha in main memory. Row 0 is the bottom row, as everywhere in the engine.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Filled(int width, int height, Colour colour);

    /// Clear outside the picture.
    Colour At(int x, int y) const;

    /// A copy of a block, which is clear where it reaches outside the picture.
    Bitmap Crop(int x, int y, int blockWidth, int blockHeight) const;

    /// The place in `pixels` of a pixel's first byte.
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

/// The size that one of our own SVG files states; zero when it states none.
Vector2 SvgSize(std::string_view svg);

/// Turns picture files into pixels and back.
class ImageCodec : public Service {
public:
    /// Reads PNG or JPEG, which may come from anywhere. None when the bytes are neither, or the picture is huge.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) const = 0;

    /// The size that Decode would give, read from the header alone; none where Decode would give nothing.
    virtual std::optional<glm::ivec2> SizeOf(std::string_view bytes) const = 0;

    /// Draws one of our own SVG files at `scale` times its stated size.
    virtual std::optional<Bitmap> Rasterise(std::string_view svg, float scale) const = 0;

    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

} // namespace Engine
