#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// An anti-aliased line of one colour and width, with round caps and joints. Its points are in world space or in its
/// object's space. An InkLayer may show it on the screen; otherwise it is sorted among the canvases and sprites.
class LineRenderer final : public Component {
public:
    /// Fields: points, width, colour, worldSpace, sortingLayer, sortingOrder.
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
    Colour GetColour() const { return m_colour; }
    void SetColour(Colour colour) { m_colour = colour; }
    bool UsesWorldSpace() const { return m_worldSpace; }
    void SetUseWorldSpace(bool worldSpace) { m_worldSpace = worldSpace; }
    Sorting GetSorting() const { return {m_sortingLayer, m_sortingOrder}; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    /// Stays the same while the line only grows or moves its last point, and differs between any two lines.
    std::uint64_t Version() const { return m_version; }

    /// True when the last point was placed with SetPoint, and so may well be moved again.
    bool HasLooseEnd() const { return m_looseEnd; }

private:
    std::vector<Vector3> m_points;
    float m_width = 0.1f;
    Colour m_colour = Colour::White();
    bool m_worldSpace = true;
    bool m_looseEnd = false;
    SortingLayer m_sortingLayer = SortingLayer::DEFAULT;
    int m_sortingOrder = 0;
    std::uint64_t m_version = NextRenderId();
};

} // namespace Engine
