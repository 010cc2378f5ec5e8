/*
 * Turns scene items into painter calls for one camera, or for none. View holds the mapping from
 * world to pixels and sends each item to its way of drawing; for a canvas, CanvasWalk goes through
 * the objects and passes placement, opacity and clips down. KeptView::Render gathers the items,
 * lets Divide sort them into backdrop and strokes, and compares the result with what it kept from
 * the last picture. If the target still holds that picture, only the ink is continued; otherwise
 * it is painted anew.
 */
#include "engine/render/View.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

/// What an object hands down to its children.
struct Placement {
    Matrix toPixels;
    Rect rect;
    float opacity = 1;

    // A RectTransform is laid out inside the parent's rect. An object without one passes an empty
    // rect on to its children.
    Placement Enter(const SceneObject& object) const {
        Placement inner{.opacity = opacity};
        const Transform& transform = object.GetTransform();
        if (const RectTransform* own = object.GetRect()) {
            inner.rect = own->LocalRectIn(rect);
            inner.toPixels = toPixels * transform.LocalToParentAt(own->LocalPositionIn(rect));
        } else {
            inner.toPixels = toPixels * transform.LocalToParent();
        }
        return inner;
    }
};

/// What the components of one object do to the picture.
struct Effects {
    float alpha = 1;
    bool clips = false;
    bool isCanvas = false;
    bool hasGraphics = false;

    // Disabled components have the role NONE and so change nothing. Several groups on one object
    // multiply their alphas.
    explicit Effects(const SceneObject& object) {
        for (const auto& component : object.Components()) {
            const RenderRole role = RoleOf(*component);
            if (role == RenderRole::GROUP) {
                alpha *= static_cast<const CanvasGroup&>(*component).Alpha();
            }
            clips |= role == RenderRole::CLIP;
            isCanvas |= role == RenderRole::CANVAS;
            hasGraphics |= role == RenderRole::GRAPHIC || role == RenderRole::INK_LAYER;
        }
    }
};

/// Paints the graphics of one canvas, leaving the canvases inside it to their own turn.
class CanvasWalk {
public:
    CanvasWalk(Painter& painter, const Canvas& canvas) : m_painter(painter), m_top(canvas.Object()) {}

    void Run(const Matrix& worldToPixels) {
        // Starts from the parent's placement, because a canvas may sit below objects that move,
        // fade or clip it. The clips pushed for them stay until the walk is done.
        Visit(m_top, Inherit(m_top.Parent(), worldToPixels));
        for (; m_inheritedClips > 0; --m_inheritedClips) {
            m_painter.PopClip();
        }
    }

private:
    /// Applies the poses, fades and clips of `object` and its ancestors.
    Placement Inherit(const SceneObject* object, const Matrix& worldToPixels) {
        if (!object) {
            return {worldToPixels};
        }
        const Effects effects(*object);
        // Goes up to the root before it applies this object, so the outermost clip is pushed
        // first.
        Placement placement = Inherit(object->Parent(), worldToPixels).Enter(*object);
        placement.opacity *= effects.alpha;
        if (effects.clips) {
            PushClip(placement);
            ++m_inheritedClips;
        }
        return placement;
    }

    void Visit(const SceneObject& object, const Placement& parent) {
        if (!object.IsActive()) {
            return;
        }
        const Effects effects(object);
        // A nested canvas is an item of its own and would otherwise be painted twice. Nothing
        // below a fully faded object can show, since opacities multiply.
        if ((effects.isCanvas && &object != &m_top) || parent.opacity * effects.alpha <= 0) {
            return;
        }
        Placement placement = parent.Enter(object);
        placement.opacity *= effects.alpha;
        // Comes before the clip is pushed, so an object's clip limits its children but not its own
        // graphics.
        if (effects.hasGraphics && object.GetRect()) {
            DrawGraphics(object, placement);
        }
        if (effects.clips) {
            PushClip(placement);
        }
        // Children are skipped when the clip leaves nothing to see. The clip must still be popped
        // below to keep the painter's stack balanced.
        if (!effects.clips || m_painter.IsVisible(placement.rect)) {
            for (const SceneObject* child : object.Children()) {
                Visit(*child, placement);
            }
        }
        if (effects.clips) {
            m_painter.PopClip();
        }
    }

    void DrawGraphics(const SceneObject& object, const Placement& placement) {
        m_painter.SetSpace(placement.toPixels, placement.opacity);
        for (const auto& component : object.Components()) {
            const RenderRole role = RoleOf(*component);
            if (role == RenderRole::GRAPHIC || role == RenderRole::INK_LAYER) {
                Guarded([&] { static_cast<Graphic&>(*component).Draw(m_painter, placement.rect); });
            }
        }
    }

    void PushClip(const Placement& placement) {
        m_painter.SetSpace(placement.toPixels, placement.opacity);
        m_painter.PushClip(placement.rect);
    }

    Painter& m_painter;
    const SceneObject& m_top;
    int m_inheritedClips = 0;
};

/// Differs whenever the sprite would look different.
std::uint64_t PictureVersion(const Asset<Sprite>& sprite) {
    if (!sprite) {
        return 0;
    }
    // A file sprite keeps its picture, so its id is enough, while a run-time texture may be
    // redrawn and needs its version. Both numbers come from NextRenderId, which starts at 1, so
    // they cannot clash with each other or with the 0 for no sprite.
    return sprite->IsFromFile() ? sprite->Id() : sprite->GetTexture()->Version();
}

} // namespace

View::View(const Camera* camera) {
    if (camera) {
        m_worldToPixels = camera->WorldToPixels();
        // The 0 leaves the camera's position out, so this is how many pixels one unit along its up
        // direction covers.
        m_pixelsPerUnit = (m_worldToPixels * Vector4(camera->GetTransform().Up(), 0)).y;
        m_mask = camera->Mask();
        if (camera->Viewport() != Rect{0, 0, 1, 1}) {
            m_clip = camera->PixelRect();
        }
    }
}

Matrix View::ToPixels(const Component& component) const {
    return m_worldToPixels * component.GetTransform().LocalToWorld();
}

Stroke View::StrokeOf(const LineRenderer& line) const {
    const Matrix toPixels = line.UsesWorldSpace() ? m_worldToPixels : ToPixels(line);
    // Under perspective, w grows with distance. A width of 0.1 at 500 pixels per unit and a
    // distance of 5 becomes 10 pixels. The first point's distance serves for the whole line.
    const float distance = (toPixels * Vector4(line.Point(0), 1)).w;
    return {&line, toPixels, Ratio(line.Width() * m_pixelsPerUnit, distance)};
}

void View::Clipped(Painter& painter, const std::function<void()>& draw) const {
    if (!m_clip) {
        draw();
        return;
    }
    // The clip is in pixels, so the space is reset for it. `draw` has to set the space it needs.
    painter.SetSpace(Matrix(1), 1);
    painter.PushClip(*m_clip);
    draw();
    painter.PopClip();
}

void View::Draw(Painter& painter, const SceneItem& item) const {
    Clipped(painter, [&] { DrawItem(painter, item); });
}

void View::DrawItem(Painter& painter, const SceneItem& item) const {
    if (item.role == RenderRole::CANVAS) {
        const auto& canvas = static_cast<const Canvas&>(*item.component);
        painter.SetRestingScale(canvas.ScaleFactor());
        CanvasWalk(painter, canvas).Run(m_worldToPixels);
    } else if (item.role == RenderRole::SPRITE) {
        painter.SetRestingScale(m_pixelsPerUnit);
        painter.SetSpace(ToPixels(*item.component), 1);
        static_cast<const SpriteRenderer&>(*item.component).Draw(painter);
    } else {
        // The stroke carries its own matrix, so the painter stays in pixels.
        painter.SetSpace(Matrix(1), 1);
        StrokeOf(static_cast<const LineRenderer&>(*item.component)).Draw(painter);
    }
}

void KeptView::Render(const Camera& camera, Texture& target) {
    const View view(&camera);
    m_items.clear();
    // Copies the items, because the next gather overwrites the shared list.
    std::ranges::copy_if(GatherSceneItems(), std::back_inserter(m_items),
                         [&](const SceneItem& item) { return !item.overlay && view.Sees(item); });

    const bool keepable = Divide(view);
    // Continuing is right only if nothing has touched the target since the last render, and
    // background, backdrop and earlier ink are unchanged. A kept version of 0 matches no texture.
    if (keepable && target.Version() == m_keptVersion && camera.BackgroundColour() == m_keptBackground &&
        m_backdrop == m_keptBackdrop && m_ink.CanContinue(m_strokes)) {
        m_painter.Begin(target.Size(), std::nullopt);
    } else {
        m_ink.Forget();
        m_painter.Begin(target.Size(), camera.BackgroundColour());
        // Divide adds one look per sprite and accepts sprites only ahead of the first line, so the
        // backdrop's size is the number of leading items to paint. When the picture is not
        // keepable, lines are painted here too.
        for (const SceneItem& item : std::span(m_items).first(keepable ? m_backdrop.size() : m_items.size())) {
            view.Draw(m_painter, item);
        }
    }
    if (keepable) {
        view.Clipped(m_painter, [&] {
            m_painter.SetSpace(Matrix(1), 1);
            m_ink.Continue(m_painter, m_strokes, true);
        });
    }
    m_painter.End(&target);

    // Read after End, so that it counts this render's own changes to the target.
    m_keptVersion = keepable ? target.Version() : 0;
    m_keptBackground = camera.BackgroundColour();
    // The old backdrop's storage is reused, and Divide clears it next time.
    m_keptBackdrop.swap(m_backdrop);
}

// Sprite, sprite, line gives two looks and one stroke. Sprite, line, sprite is refused, because
// new ink would land on top of the last sprite. On refusal the lists are left half filled.
bool KeptView::Divide(const View& view) {
    m_backdrop.clear();
    m_strokes.clear();
    for (const SceneItem& item : m_items) {
        if (item.role == RenderRole::LINE) {
            m_strokes.push_back(view.StrokeOf(static_cast<const LineRenderer&>(*item.component)));
        } else if (item.role == RenderRole::SPRITE && m_strokes.empty()) {
            const auto& sprite = static_cast<const SpriteRenderer&>(*item.component);
            m_backdrop.push_back(
                {PictureVersion(sprite.GetSprite()), view.ToPixels(sprite), sprite.Size(), sprite.DrawnColour()});
        } else {
            return false;
        }
    }
    return true;
}

} // namespace Engine
