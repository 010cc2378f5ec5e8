#include "engine/render/KeptInk.h"

#include "engine/render/Painter.h"

namespace Engine {

void Stroke::Draw(Painter& painter) const {
    KeptInk::PenFor(*this).Advance(painter, *line, line->PointCount());
}

bool KeptInk::CanContinue(std::span<const Stroke> strokes) const {
    if (strokes.size() < m_pens.size()) {
        return false;
    }
    for (std::size_t i = 0; i < m_pens.size(); ++i) {
        const Pen& pen = m_pens[i];
        const LineRenderer& line = *strokes[i].line;
        const bool sameLook =
            pen.toPicture == strokes[i].toPicture && pen.width == strokes[i].width && pen.colour == line.GetColour();
        const bool samePoints = pen.version == line.Version() && pen.lastPoint == line.Point(pen.drawn - 1);
        const bool grewUnderAnother = i + 1 < m_pens.size() && pen.drawn != line.PointCount();
        if (!sameLook || !samePoints || grewUnderAnother) {
            return false;
        }
    }
    return true;
}

void KeptInk::Continue(Painter& painter, std::span<const Stroke> strokes, bool withLooseEnd) {
    for (std::size_t i = m_pens.empty() ? 0 : m_pens.size() - 1; i < strokes.size(); ++i) {
        if (i == m_pens.size()) {
            m_pens.push_back(PenFor(strokes[i]));
        }
        const LineRenderer& line = *strokes[i].line;
        const bool holdBack = !withLooseEnd && i + 1 == strokes.size() && line.HasLooseEnd();
        m_pens[i].Advance(painter, line, line.PointCount() - (holdBack ? 1 : 0));
    }
}

void KeptInk::DrawLooseEnd(Painter& painter, std::span<const Stroke> strokes, Colour tint) const {
    if (!strokes.empty()) {
        Pen pen = m_pens.back();
        pen.colour = pen.colour * tint;
        pen.Advance(painter, *strokes.back().line, strokes.back().line->PointCount());
    }
}

KeptInk::Pen KeptInk::PenFor(const Stroke& stroke) {
    return {stroke.line->Version(), stroke.toPicture, stroke.width, stroke.line->GetColour()};
}

void KeptInk::Pen::Advance(Painter& painter, const LineRenderer& line, int pointCount) {
    for (; drawn < pointCount; ++drawn) {
        lastPoint = line.Point(drawn);
        const Vector4 projected = toPicture * Vector4(lastPoint, 1);
        const Vector2 point = Vector2(projected) / projected.w;
        if (projected.w <= 0 || point == at) {
            continue;
        }
        const Vector2 from = at.value_or(point);
        painter.DrawSegment(from, point, width, colour, before);
        before = from;
        at = point;
    }
}

} // namespace Engine
