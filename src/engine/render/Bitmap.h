#pragma once

#include "engine/base/Colour.h"
#include "engine/runtime/Service.h"

#include <string>
#include <vector>

namespace Engine {

/// 8-bit RGBA pixels with straight alpha in main memory. Row 0 is the bottom row, as everywhere in the engine.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Filled(int width, int height, Colour colour);

    /// Clear outside the picture.
    Colour At(int x, int y) const;
};

/// Turns picture files into pixels and back.
class ImageCodec : public Service {
public:
    /// Reads PNG or JPEG, which may come from anywhere. None when the bytes are neither, or the picture is huge.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) const = 0;

    /// Draws one of our own SVG files at `scale` times its stated size.
    virtual std::optional<Bitmap> Rasterise(std::string_view svg, float scale) const = 0;

    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

} // namespace Engine
