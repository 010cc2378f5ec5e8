#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

/// A glyph as shaping placed it. Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
    std::uint32_t id = 0;    ///< Names face and glyph in 20 bits, alike in every run.
    std::size_t cluster = 0; ///< The index of the first character that it stands for.
    float advance = 0;
    Vector2 offset;
    Rect ink; ///< From the offset; empty for a space.
};

/// How a glyph is to be drawn. Lengths are in pixels.
struct GlyphRaster {
    float pixelsPerEm = 0;
    float spread = 0; ///< How far the outline is pushed outwards.
    Vector2 origin;   ///< Where the glyph's own origin lies in the picture.
    glm::ivec2 size;
};

/// The game's typeface, with a fall-back for the scripts that it lacks.
class Fonts : public Service {
public:
    /// The glyphs of a run of text without line breaks, from left to right.
    virtual std::vector<Glyph> Shape(std::u32string_view text, bool bold) = 0;

    /// White, with the coverage as alpha.
    virtual Bitmap Rasterise(std::uint32_t glyph, const GlyphRaster& raster) = 0;
};

} // namespace Engine
