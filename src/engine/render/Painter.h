#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

/// How a rectangle is filled and what shape it has. Edges are anti-aliased.
struct Paint {
    Colour colour = Colour::White();
    std::optional<Colour> bottomColour; ///< Makes a vertical gradient.
    float radius = 0;                   ///< Of the corners; half the shorter side or more gives a pill or a disc.
    float outline = 0;                  ///< Above 0, only a band this wide inside the edge is drawn.
    float blur = 0;                     ///< Softens the edge over this distance to each side, for shadows.
    float sweep = 1;                    ///< The share of a full turn that is drawn, clockwise from the top.
};

/// Collects what one picture shows and batches it for the graphics processor. Things appear in the order drawn.
/// Coordinates are in the local space of what is being painted.
class Painter {
public:
    /// `localToPixels` maps to the target's pixels from its lower-left corner; `opacity` multiplies every colour.
    void SetSpace(const Matrix& localToPixels, float opacity);

    /// How many pixels one local unit covers.
    float PixelsPerUnit() const;

    /// Until the matching PopClip, only what is inside the upright bounds of `rect` shows. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();

    void DrawShape(const Rect& rect, const Paint& paint);

    /// Stretches the part `uv` of the picture, in shares from its lower-left corner, over the shape.
    void DrawTexture(const Rect& rect, const Paint& paint, std::shared_ptr<const Texture> texture,
                     const Rect& uv = {0, 0, 1, 1});
    void DrawSprite(const Rect& rect, const Paint& paint, const Sprite& sprite, const Rect& uv = {0, 0, 1, 1});

    /// A straight piece of line with round ends.
    void DrawSegment(Vector2 from, Vector2 to, float width, Colour colour);

    /// Draws a small picture, such as a glyph, from the shared atlas. `rasterise` runs when the atlas does not hold
    /// `key`, which must identify the picture for the whole run.
    void DrawStamp(const Rect& rect, Colour colour, std::uint64_t key, const std::function<Bitmap()>& rasterise);
};

} // namespace Engine
