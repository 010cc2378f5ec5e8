#pragma once

#include "engine/render/LineRenderer.h"

namespace Engine {

class Painter;

/// A line as one picture shows it.
struct Stroke {
    const LineRenderer* line = nullptr;
    Matrix toPicture; ///< From the line's points to the painter's space, after division by w.
    float width = 0;  ///< In the painter's space.

    void Draw(Painter& painter) const;
};

/// Remembers how much of some strokes, given back to front, a picture already holds, so that only what they have gained
/// since needs drawing. The result is the same as if they had been drawn in one go.
class KeptInk {
public:
    /// False when the picture holds something that the strokes no longer show. It must then be cleared.
    bool CanContinue(std::span<const Stroke> strokes) const;
    void Forget() { m_pens.clear(); }

    /// Draws what the picture lacks. It can leave out a loose end of the topmost stroke, which may yet move.
    void Continue(Painter& painter, std::span<const Stroke> strokes, bool withLooseEnd);

    /// What the picture lacks.
    struct Backlog {
        int points = 0;
        Vector2 min{std::numeric_limits<float>::max()};
        Vector2 max{std::numeric_limits<float>::lowest()};
    };
    Backlog Measure(std::span<const Stroke> strokes) const;

    /// Draws what the picture lacks somewhere else, and does not remember it.
    void DrawBacklog(Painter& painter, std::span<const Stroke> strokes, Colour tint) const;

private:
    /// How far along one stroke the picture is.
    struct Pen {
        std::uint64_t version = 0;
        Matrix toPicture;
        float width = 0;
        Colour colour;
        int drawn = 0;
        Vector3 lastPoint;
        std::optional<Vector2> at;
        std::optional<Vector2> before;

        void Advance(Painter& painter, const LineRenderer& line, int pointCount);
    };

    friend struct Stroke;

    static Pen PenFor(const Stroke& stroke);

    /// The first stroke that can have anything left to draw.
    std::size_t FirstOpen() const { return m_pens.empty() ? 0 : m_pens.size() - 1; }

    std::vector<Pen> m_pens;
};

} // namespace Engine
