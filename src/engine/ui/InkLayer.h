#pragma once

#include "engine/render/KeptInk.h"
#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows lines as a part of the canvas, cut to its rectangle: those on its descendants, and the world-space lines of
/// the object layers that it `collects`. Cameras with a target still see them as lines.
///
/// Settled ink is kept in a texture. While lines only grow at their ends a frame costs the same however long they are,
/// and moving, scaling or fading an ancestor costs nothing. World-space lines stay where they are in the world.
class InkLayer final : public Graphic {
public:
    static void Describe(Fields<InkLayer>& fields);

    LayerMask Collects() const { return m_collects; }

    void Draw(Painter& painter, const Rect& rect) override;

private:
    void GatherStrokes();

    /// Makes sure that the texture holds nothing that the strokes no longer show.
    void PrepareTexture(const Rect& rect, float pixelsPerUnit);
    bool ShouldSettle(const Rect& rect, float opacity) const;
    void Settle(const Rect& rect);

    LayerMask m_collects{0};
    float m_radius = 0;

    std::vector<Stroke> m_strokes;
    KeptInk m_ink;
    Painter m_painter;
    std::shared_ptr<Texture> m_texture;
    Rect m_textureRect;
};

} // namespace Engine
