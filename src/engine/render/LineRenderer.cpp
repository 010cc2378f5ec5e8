#include "engine/render/LineRenderer.h"

namespace Engine {

namespace {

const Registration<LineRenderer> LINE_RENDERER("Engine.LineRenderer");

} // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Add("points", &LineRenderer::SetPoints)
        .Add("width", &LineRenderer::m_width)
        .Add("colour", &LineRenderer::m_colour)
        .Add("worldSpace", &LineRenderer::m_worldSpace)
        .Add("sortingLayer", &LineRenderer::m_sortingLayer)
        .Add("sortingOrder", &LineRenderer::m_sortingOrder);
}

void LineRenderer::SetPointCount(int count) {
    if (count < PointCount()) {
        m_version = NextRenderId();
    }
    m_points.resize(std::max(count, 0), Point(PointCount() - 1));
    m_looseEnd = true;
}

Vector3 LineRenderer::Point(int index) const {
    return index >= 0 && index < PointCount() ? m_points[index] : Vector3(0);
}

void LineRenderer::SetPoint(int index, Vector3 point) {
    if (index < 0 || index >= PointCount() || m_points[index] == point) {
        return;
    }
    m_points[index] = point;
    if (index == PointCount() - 1) {
        m_looseEnd = true;
    } else {
        m_version = NextRenderId();
    }
}

void LineRenderer::AddPoint(Vector3 point) {
    m_points.push_back(point);
    m_looseEnd = false;
}

void LineRenderer::SetPoints(std::vector<Vector3> points) {
    m_points = std::move(points);
    m_version = NextRenderId();
    m_looseEnd = false;
}

} // namespace Engine
