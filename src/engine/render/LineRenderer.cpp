/*
 * Keeps a line's points together with a version that tells whether what was drawn of it still
 * holds. Without a width curve, growing the line or moving its last point keeps the version; other
 * changes to the points, and a new curve, take a fresh one.
 */
#include "engine/render/LineRenderer.h"

namespace Engine {

namespace {

const Registration<LineRenderer> LINE_RENDERER("Engine.LineRenderer");

} // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<WorldRenderer>()
        .Add("points", &LineRenderer::SetPoints)
        .Add("width", &LineRenderer::m_width)
        .Add("widthCurve", &LineRenderer::SetWidthCurve)
        .Add("worldSpace", &LineRenderer::m_worldSpace);
}

void LineRenderer::SetPointCount(int count) {
    // A width curve spreads over the whole line, so one more point changes the width of the pieces
    // before it.
    if (count < PointCount() || !m_widthCurve.IsEmpty()) {
        m_version = NextRenderId();
    }
    // A negative count empties the line. An empty line grows from zero, which Point gives for
    // index -1.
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
    if (!m_widthCurve.IsEmpty()) {
        m_version = NextRenderId();
    }
    m_points.push_back(point);
    m_looseEnd = false;
}

void LineRenderer::SetPoints(std::vector<Vector3> points) {
    m_points = std::move(points);
    m_version = NextRenderId();
    m_looseEnd = false;
}

void LineRenderer::SetWidthCurve(AnimationCurve curve) {
    m_widthCurve = std::move(curve);
    m_version = NextRenderId();
}

float LineRenderer::WidthFactor(int index) const {
    if (m_widthCurve.IsEmpty()) {
        return 1;
    }
    // The half step back samples the middle of the piece: of 5 points, index 2 is read at 1.5 / 4
    // = 0.375.
    return m_widthCurve.Evaluate(
        InverseLerp(0, static_cast<float>(PointCount() - 1), static_cast<float>(index) - 0.5f));
}

} // namespace Engine
