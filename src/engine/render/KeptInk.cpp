/*
 * Draws strokes piece by piece and keeps a pen for each, so that a later call goes on where the
 * last one stopped. CanContinue comes first; when it is false, the picture must be cleared and the
 * pens dropped with Forget before Continue draws again. Only the last pen may lag behind its line,
 * so drawing and measuring start at FirstOpen.
 */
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
            pen.toPicture == strokes[i].toPicture && pen.width == strokes[i].width && pen.colour == line.DrawnColour();
        // Moving the last point leaves the version alone, so the last point drawn is compared as
        // well.
        const bool samePoints = pen.version == line.Version() && pen.lastPoint == line.Point(pen.drawn - 1);
        // A lower stroke's new piece would land on top of the strokes above it. With two pens, the
        // first at 5 of 7 points means starting over.
        const bool grewUnderAnother = i + 1 < m_pens.size() && pen.drawn != line.PointCount();
        if (!sameLook || !samePoints || grewUnderAnother) {
            return false;
        }
    }
    return true;
}

void KeptInk::Continue(Painter& painter, std::span<const Stroke> strokes, bool withLooseEnd) {
    for (std::size_t i = FirstOpen(); i < strokes.size(); ++i) {
        if (i == m_pens.size()) {
            m_pens.push_back(PenFor(strokes[i]));
        }
        const LineRenderer& line = *strokes[i].line;
        // Of 4 points with a loose end, 3 are drawn now, and the pen takes up the fourth later.
        const bool holdBack = !withLooseEnd && i + 1 == strokes.size() && line.HasLooseEnd();
        m_pens[i].Advance(painter, line, line.PointCount() - (holdBack ? 1 : 0));
    }
}

KeptInk::Backlog KeptInk::Measure(std::span<const Stroke> strokes) const {
    Backlog backlog;
    for (std::size_t i = FirstOpen(); i < strokes.size(); ++i) {
        const Stroke& stroke = strokes[i];
        const int drawn = i < m_pens.size() ? m_pens[i].drawn : 0;
        backlog.points += stroke.line->PointCount() - drawn;
        // The next piece begins at the last point drawn, so with 3 drawn the bounds start from
        // index 2.
        for (const Vector3& point : stroke.line->Points().subspan(std::max(drawn - 1, 0))) {
            const Vector4 projected = stroke.toPicture * Vector4(point, 1);
            backlog.min = glm::min(backlog.min, Vector2(projected) / projected.w - stroke.width / 2);
            backlog.max = glm::max(backlog.max, Vector2(projected) / projected.w + stroke.width / 2);
        }
    }
    return backlog;
}

void KeptInk::DrawBacklog(Painter& painter, std::span<const Stroke> strokes, Colour tint) const {
    for (std::size_t i = FirstOpen(); i < strokes.size(); ++i) {
        // Advancing a copy leaves m_pens, and so the next Continue, unaffected.
        Pen pen = i < m_pens.size() ? m_pens[i] : PenFor(strokes[i]);
        pen.colour = pen.colour * tint;
        pen.Advance(painter, *strokes[i].line, strokes[i].line->PointCount());
    }
}

KeptInk::Pen KeptInk::PenFor(const Stroke& stroke) {
    return {stroke.line->Version(), stroke.toPicture, stroke.width, stroke.line->DrawnColour()};
}

void KeptInk::Pen::Advance(Painter& painter, const LineRenderer& line, int pointCount) {
    for (; drawn < pointCount; ++drawn) {
        lastPoint = line.Point(drawn);
        const Vector4 projected = toPicture * Vector4(lastPoint, 1);
        const Vector2 point = Vector2(projected) / projected.w;
        // Skipped points still count as drawn, and the next piece starts from the last point that
        // was accepted.
        if (projected.w <= 0 || point == at) {
            continue;
        }
        // The first point has nothing to start from, so it gives a piece of no length, which shows
        // as a dot.
        const Vector2 from = at.value_or(point);
        // The piece before can only be left out when it was as wide as this one.
        const float factor = line.WidthFactor(drawn);
        const bool isEven = factor == line.WidthFactor(drawn - 1);
        painter.DrawSegment(from, point, width * factor, colour, isEven ? before : std::nullopt);
        before = from;
        at = point;
    }
}

} // namespace Engine
