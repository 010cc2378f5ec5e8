#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// An anti-aliased line of one colour, with round caps and joints. Its points are in world space or in its
/// object's space. An InkLayer may show it on the screen; otherwise it is sorted among the canvases and sprites.
class LineRenderer final : public WorldRenderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    std::span<const Vector3> Points() const { return m_points; }
    int PointCount() const { return static_cast<int>(m_points.size()); }

    /// New points repeat the last one until they are set.
    void SetPointCount(int count);

    /// An index outside the line gives zero, and sets nothing.
    Vector3 Point(int index) const;
    void SetPoint(int index, Vector3 point);

    void AddPoint(Vector3 point);
    void SetPoints(std::vector<Vector3> points);

    /// In world units; for a local-space line in an InkLayer, in the units of that layer's parent.
    float Width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }

    /// Multiplies the width, from 0 at the first point to 1 at the last. Without keys the width is even.
    void SetWidthCurve(AnimationCurve curve);

    /// What the width curve makes of the piece that ends at that point.
    float WidthFactor(int index) const;

    bool UsesWorldSpace() const { return m_worldSpace; }
    void SetUseWorldSpace(bool worldSpace) { m_worldSpace = worldSpace; }

    /// Stays the same while an even line only grows or moves its last point, and differs between any two lines.
    std::uint64_t Version() const { return m_version; }

    /// True when the last point was placed with SetPoint, and so may well be moved again.
    bool HasLooseEnd() const { return m_looseEnd; }

private:
    std::vector<Vector3> m_points;
    float m_width = 0.1f;
    AnimationCurve m_widthCurve;
    bool m_worldSpace = true;
    bool m_looseEnd = false;
    std::uint64_t m_version = NextRenderId();
};

} // namespace Engine
