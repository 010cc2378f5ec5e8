#include "engine/ui/InkLayer.h"

#include "engine/render/SceneItems.h"

namespace Engine {

namespace {

const Registration<InkLayer> INK_LAYER("Engine.InkLayer");

constexpr float MAX_TEXTURE_SIDE = 2048;

/// So many of the newest points are drawn straight on the screen. A software driver stalls on each texture that was
/// drawn into in the same frame, which costs far more than they do.
constexpr int MAX_BACKLOG = 16;

/// Leaves out the ancestors of `top`, so the result stays exactly the same however they move.
Matrix LocalToAncestor(const SceneObject& object, const SceneObject& top) {
    return &object == &top ? Matrix(1) : LocalToAncestor(*object.Parent(), top) * object.GetTransform().LocalToParent();
}

/// Undoes a pose within the x-y plane, whatever it does to z.
Matrix FlatInverse(const Matrix& pose) {
    return glm::translate(Matrix(glm::inverse(glm::mat2(pose))), -Vector3(pose[3]));
}

} // namespace

void InkLayer::Describe(Fields<InkLayer>& fields) {
    fields.Inherit<Graphic>().Add("collects", &InkLayer::m_collects).Add("radius", &InkLayer::m_radius);
}

void InkLayer::Draw(Painter& painter, const Rect& rect) {
    if (rect.width <= 0 || rect.height <= 0 || painter.PixelsPerUnit() <= 0 || !painter.IsVisible(rect)) {
        return;
    }
    GatherStrokes();
    if (m_strokes.empty()) {
        m_texture.reset();
        return;
    }
    PrepareTexture(rect, std::max(painter.RasterScale(), painter.RestingScale()));
    if (ShouldSettle(rect, painter.Opacity() * GetColour().a)) {
        Settle(rect);
    }
    painter.DrawTexture(rect, {.colour = GetColour(), .radius = m_radius}, m_texture);
    painter.PushClip(rect);
    m_ink.DrawBacklog(painter, m_strokes, GetColour());
    painter.PopClip();
}

void InkLayer::GatherStrokes() {
    m_strokes.clear();
    std::optional<Matrix> worldToLocal;
    for (const SceneItem& item : SceneItems()) {
        if (item.inkLayer != this) {
            continue;
        }
        const auto& line = static_cast<const LineRenderer&>(*item.component);
        if (!line.UsesWorldSpace()) {
            const float width = Ratio(line.Width(), std::abs(GetTransform().LocalScale().x));
            m_strokes.push_back({&line, LocalToAncestor(line.Object(), Object()), width});
            continue;
        }
        if (!worldToLocal) {
            worldToLocal = FlatInverse(GetTransform().LocalToWorld());
        }
        m_strokes.push_back({&line, *worldToLocal, line.Width() * glm::length(Vector2((*worldToLocal)[0]))});
    }
}

void InkLayer::PrepareTexture(const Rect& rect, float pixelsPerUnit) {
    const Vector2 size = glm::clamp(glm::round(rect.Size() * pixelsPerUnit), 1.0f, MAX_TEXTURE_SIDE);
    if (!m_texture || m_texture->Size() != size) {
        m_texture = std::make_shared<Texture>(RoundToInt(size.x), RoundToInt(size.y));
        m_textureRect = {};
    }
    if (std::exchange(m_textureRect, rect) != rect || !m_ink.CanContinue(m_strokes)) {
        m_texture->Fill(Colour::Clear());
        m_ink.Forget();
    }
}

bool InkLayer::ShouldSettle(const Rect& rect, float opacity) const {
    // Only the texture is cut to the round corners, and only there do strokes fade as one.
    const KeptInk::Backlog backlog = m_ink.Measure(m_strokes);
    const Vector2 room = glm::min(backlog.min - rect.Min(), rect.Max() - backlog.max);
    return backlog.points > MAX_BACKLOG || opacity < 1 || std::max(room.x, room.y) < m_radius;
}

void InkLayer::Settle(const Rect& rect) {
    const Vector2 size = m_texture->Size();
    const Matrix stretch = glm::scale(Matrix(1), Vector3(size / rect.Size(), 1));
    m_painter.Begin(size, std::nullopt);
    m_painter.SetSpace(glm::translate(stretch, Vector3(-rect.Min(), 0)), 1);
    m_ink.Continue(m_painter, m_strokes, false);
    m_painter.End(m_texture.get());
}

} // namespace Engine
