#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// An anti-aliased line of one colour and width, with round caps and joints. Its points are in world space or in its
/// object's space. An InkLayer may show it on the screen; otherwise it is sorted among the canvases and sprites.
class LineRenderer final : public Component {
public:
    /// Fields: points, width, colour, worldSpace, sortingLayer, sortingOrder.
    static void Describe(Fields<LineRenderer>& fields);

    std::span<const Vector3> Points() const;
    int PointCount() const;

    /// New points repeat the last one until they are set.
    void SetPointCount(int count);

    /// An index outside the line gives zero, and sets nothing.
    Vector3 Point(int index) const;
    void SetPoint(int index, Vector3 point);

    void AddPoint(Vector3 point);
    void SetPoints(std::vector<Vector3> points);

    /// In world units; for a local-space line in an InkLayer, in the units of that layer's parent.
    float Width() const;
    void SetWidth(float width);
    Colour GetColour() const;
    void SetColour(Colour colour);
    bool UsesWorldSpace() const;
    void SetUseWorldSpace(bool worldSpace);
    Sorting GetSorting() const;
    void SetSortingOrder(int order);
};

} // namespace Engine
