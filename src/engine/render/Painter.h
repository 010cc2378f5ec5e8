#pragma once

#include "engine/render/DrawList.h"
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
    /// Starts a picture of that many pixels. Without a background it is drawn over what the target holds.
    void Begin(Vector2 size, std::optional<Colour> background);

    /// Draws the picture into `target`, or on the screen when that is null.
    void End(Texture* target);

    /// `localToPixels` maps to the target's pixels from its lower-left corner; `opacity` multiplies every colour.
    void SetSpace(const Matrix& localToPixels, float opacity);

    float Opacity() const { return m_opacity; }

    /// How many pixels one local unit covers.
    float PixelsPerUnit() const { return std::max(m_scale.x, m_scale.y); }

    Vector2 ToPixels(Vector2 local) const { return m_origin + m_axes * local; }

    /// The pixels for each unit of whatever is not being scaled, such as a canvas's scale factor.
    void SetRestingScale(float pixelsPerUnit) { m_restingScale = pixelsPerUnit; }
    float RestingScale() const { return m_restingScale; }

    /// The pixels for each unit at which to rasterise something: the resting scale, doubled or halved until it is
    /// near PixelsPerUnit. It holds still while an animation pulses or bounces.
    float RasterScale() const;

    /// False when nothing of `rect` could show.
    bool IsVisible(const Rect& rect) const;

    /// Until the matching PopClip, only what is inside the upright bounds of `rect` shows. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();

    void DrawShape(const Rect& rect, const Paint& paint);

    /// Stretches the part `uv` of the picture, in shares from its lower-left corner, over the shape.
    void DrawTexture(const Rect& rect, const Paint& paint, std::shared_ptr<const Texture> texture,
                     const Rect& uv = {0, 0, 1, 1});
    void DrawSprite(const Rect& rect, const Paint& paint, const Sprite& sprite, const Rect& uv = {0, 0, 1, 1});

    /// A straight piece of line with round ends. When it goes on from a piece that began at `before`, it leaves out
    /// what that one covered, so that the joint is no darker or harder than the rest.
    void DrawSegment(Vector2 from, Vector2 to, float width, Colour colour, std::optional<Vector2> before = {});

    /// Draws a small picture, such as a glyph, from the shared atlas. `rasterise` runs when the atlas does not hold
    /// `key`, which must identify the picture for the whole run.
    void DrawStamp(const Rect& rect, Colour colour, std::uint64_t key, const std::function<Bitmap()>& rasterise);

private:
    PixelBox BoundsOf(const Rect& rect, float margin) const;
    Figure FigureOf(const Rect& rect, const Paint& paint) const;
    void Draw(const Rect& rect, const Paint& paint, std::shared_ptr<const Texture> texture, const Rect& uv);

    DrawList m_list;
    std::vector<PixelBox> m_clips;
    glm::mat2 m_axes{1};
    Vector2 m_origin{0};
    Vector2 m_scale{1};
    bool m_upright = true;
    float m_opacity = 1;
    float m_restingScale = 1;
};

} // namespace Engine
