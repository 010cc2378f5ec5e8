#pragma once

#include "engine/render/KeptInk.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneItems.h"

#include <functional>
#include <optional>

namespace Engine {

class Camera;

/// How world space appears in one picture.
class View {
public:
    /// Without a camera the world is the picture's pixels, as it is for an overlay canvas.
    explicit View(const Camera* camera);

    bool Sees(const SceneItem& item) const { return m_mask.Contains(item.component->Object().GetLayer()); }
    Matrix ToPixels(const Component& component) const;
    Stroke StrokeOf(const LineRenderer& line) const;
    void Draw(Painter& painter, const SceneItem& item) const;

    /// Keeps what `draw` paints inside the camera's viewport.
    void Clipped(Painter& painter, const std::function<void()>& draw) const;

private:
    void DrawItem(Painter& painter, const SceneItem& item) const;

    Matrix m_worldToPixels{1};
    std::optional<Rect> m_clip; ///< In pixels; none when the viewport is the whole picture.
    float m_pixelsPerUnit = 1;  ///< Under perspective, at a distance of 1.
    LayerMask m_mask;
};

/// Keeps a camera's target up to date. While that shows only lines over sprites, just new ink is drawn.
class KeptView {
public:
    void Render(const Camera& camera, Texture& target);

private:
    struct SpriteLook {
        std::uint64_t picture = 0;
        Matrix toPixels;
        Vector2 size;
        Colour colour;

        bool operator==(const SpriteLook&) const = default;
    };

    /// Divides the items into the backdrop and the strokes over it; false when they are not of that form.
    bool Divide(const View& view);

    Painter m_painter;
    KeptInk m_ink;
    std::vector<SceneItem> m_items;
    std::vector<Stroke> m_strokes;
    std::vector<SpriteLook> m_backdrop;
    std::vector<SpriteLook> m_keptBackdrop;
    Colour m_keptBackground;
    std::uint64_t m_keptVersion = 0;
};

} // namespace Engine
