#include "content/Painter.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace Content {

namespace {

using Engine::Vector2;

constexpr float BRUSH_AREA = std::numbers::pi_v<float> * BRUSH_RADIUS * BRUSH_RADIUS;

float InBrushes(const Patch& patch) {
    return static_cast<float>(patch.size()) / BRUSH_AREA;
}

/// Which way a patch stretches, and how much: from 0 for a disc or a star to 1 for a line.
struct Stretch {
    float angle = 0;
    float amount = 0;
};

Stretch StretchOf(const Patch& patch) {
    const Vector2 centre = Centre(patch);
    // Doubling the angles makes opposite offsets add up rather than cancel.
    Vector2 doubled(0);
    float total = 0;
    for (const Pixel& pixel : patch) {
        const Vector2 offset = Vector2(pixel) - centre;
        doubled += Vector2(offset.x * offset.x - offset.y * offset.y, 2 * offset.x * offset.y);
        total += glm::dot(offset, offset);
    }
    return {std::atan2(doubled.y, doubled.x) / 2, Engine::Ratio(glm::length(doubled), total)};
}

/// What shows of a coat, and what only details will cover: nobody paints around an eye.
Mask AreaToPaint(const Coat& coat) {
    Mask area = coat.visible;
    for (const Patch& hidden : Patches(coat.shape & ~area)) {
        if (InBrushes(hidden) < 8) {
            area = area | ToMask(hidden, SIGHT_SIZE);
        }
    }
    return area;
}

/// The arcs that a hand sweeps back and forth along, as it turns about the wrist.
struct Sweep {
    Vector2 origin;
    Vector2 along;
    float bend = 0;

    Vector2 Across() const { return {-along.y, along.x}; }
    Vector2 At(Vector2 place) const {
        return origin + along * place.x + Across() * (place.y + bend * place.x * place.x);
    }
    Vector2 PlaceOf(Vector2 point) const {
        const float x = glm::dot(point - origin, along);
        return {x, glm::dot(point - origin, Across()) - bend * x * x};
    }

    /// How far the arc through `place` stays in the mask in the direction `side`.
    float End(const Mask& mask, Vector2 place, float side) const {
        while (mask.At(glm::round(At(place + Vector2(side, 0))))) {
            place.x += side;
        }
        return place.x;
    }

    /// The middle of the longest stretch of the mask on the arc `y` between two places on it.
    std::optional<float> Middle(const Mask& mask, float y, float from, float to) const {
        std::optional<float> middle;
        int longest = 0;
        int length = 0;
        for (int x = static_cast<int>(from); x <= static_cast<int>(to); ++x) {
            length = mask.At(glm::round(At({x, y}))) ? length + 1 : 0;
            if (length > longest) {
                longest = length;
                middle = x - length / 2;
            }
        }
        return middle;
    }
};

/// Works through a picture and keeps in mind what is still bare of the shape in hand.
class Planner {
public:
    explicit Planner(Painter& painter) : m_painter(painter), m_circles(painter.Chance(0.35f)) {}

    void PaintCoat(const Coat& coat) {
        m_colour = coat.colour;
        const Mask area = AreaToPaint(coat);
        std::vector<Patch> shapes = Patches(coat.shape);
        for (auto shape = shapes.begin(); shape != shapes.end(); ++shape) {
            // The nearest shape comes next, unless another is much larger.
            std::iter_swap(shape, std::ranges::min_element(shape, shapes.end(), {}, [&](const Patch& patch) {
                               return glm::distance(Centre(patch), m_finger) - 4 * InBrushes(patch);
                           }));
            if (!Overlooks(*shape)) {
                const Mask whole = ToMask(*shape, SIGHT_SIZE);
                m_bare = whole & area;
                PaintShape(whole);
            }
        }
        m_underlay = m_underlay | coat.shape;
    }

    std::vector<Gesture> TakePlan() { return std::move(m_plan); }

private:
    /// Nobody paints specks. The careless also leave out scenery at the edge of the board, but keep to the subject.
    bool Overlooks(const Patch& shape) {
        const Vector2 centre = Centre(shape);
        constexpr int MIDDLE = SIGHT_SIZE / 2;
        constexpr int EDGE_BAND = SIGHT_SIZE / 3; ///< Whole pixels from the middle where the edge begins.
        const bool isScenery = !m_underlay[centre] && glm::distance(centre, Vector2(MIDDLE)) > EDGE_BAND;
        return InBrushes(shape) < 0.48f || (isScenery && m_painter.Chance(m_painter.BySkill(0.55f, -0.4f)));
    }

    void PaintShape(const Mask& area) {
        const Mask core = Shrink(area, BRUSH_RADIUS * 0.95f);
        Mask reached(SIGHT_SIZE);
        for (const Patch& patch : Patches(core)) {
            // A core that is no more than a point or a line is better served by a dab or by one stroke.
            const Mask part = ToMask(patch, SIGHT_SIZE);
            if (!Patches(Shrink(part, 2)).empty()) {
                Outline(part);
                Fill(part);
                reached = reached | Grow(part, BRUSH_RADIUS + 1.5f);
            }
        }
        m_bare = m_bare & ~reached;
        const bool isDetail = Patches(reached).empty();
        TouchUp(Gesture::Kind::TRACE, isDetail ? 0.25f : m_painter.BySkill(0.9f, 0.35f));
    }

    void Outline(const Mask& core) {
        for (Path contour : Contours(core)) {
            StartNear(contour, m_finger - Vector2(0, 60));
            if (m_painter.Chance(0.5f)) {
                std::reverse(contour.begin() + 1, contour.end());
            }
            contour.push_back(contour.front());
            std::ranges::transform(contour, contour.begin(), KeepOnBoard);
            TraceWhereBare(Smooth(contour, 3));
        }
    }

    /// Leaves out the long stretches of a line that would add nothing.
    void TraceWhereBare(const Path& line) {
        constexpr int LONGEST_DETOUR = 45;
        constexpr int SHORTEST_TRACE = 12;
        const Mask nearBare = Grow(m_bare, BRUSH_RADIUS * 0.6f);
        const auto isUseful = [&](Vector2 point) { return nearBare.At(point) != 0; };
        auto from = std::ranges::find_if(line, isUseful);
        while (from != line.end()) {
            auto to = from;
            for (auto point = from; point != line.end() && point - to < LONGEST_DETOUR; ++point) {
                to = isUseful(*point) ? point : to;
            }
            if (to - from >= SHORTEST_TRACE) {
                Add(Gesture::Kind::TRACE, Path(from, to + 1));
            }
            from = std::find_if(to + 1, line.end(), isUseful);
        }
    }

    /// Covers the inside patch by patch. Gaps between the lines are filled in only by those who care.
    void Fill(const Mask& core) {
        Mask toDo = m_bare & core;
        for (int attempt = 0; attempt < 12; ++attempt) {
            const std::vector<Patch> patches = Patches(toDo);
            if (patches.empty() || InBrushes(patches.front()) < 2.5f) {
                break;
            }
            const Patch& patch = patches.front();
            const float spacing = BRUSH_RADIUS * m_painter.BySkill(4.6f, 1.7f) * m_painter.Random(0.92f, 1.08f);
            const Mask area = ToMask(patch, SIGHT_SIZE);
            const Path path = m_circles && attempt == 0 && Contours(area).size() == 1
                                  ? Spiral(area, spacing)
                                  : Zigzag(patch, core & Grow(area, 2), spacing);
            Add(Gesture::Kind::SCRIBBLE, path.empty() ? Spine(patch, SIGHT_SIZE) : path);
            Erase(toDo, m_plan.back().path, std::max(BRUSH_RADIUS, spacing * 0.75f));
        }
        const Mask outside = m_bare & ~core;
        m_bare = m_painter.Chance(m_painter.BySkill(-1.2f, 1.5f)) ? m_bare & core : toDo;
        TouchUp(Gesture::Kind::SCRIBBLE, m_painter.BySkill(1.5f, 0.2f));
        m_bare = outside;
    }

    /// Goes back and forth across the patch from one end, for as long as the way ahead is inside `room`.
    Path Zigzag(const Patch& patch, const Mask& room, float spacing) {
        const float angle =
            StretchOf(patch).angle + m_painter.Random(0.25f, 0.8f) * (m_painter.Chance(0.75f) ? -1.0f : 1.0f);
        const Sweep sweep{Centre(patch), {std::cos(angle), std::sin(angle)}, m_painter.Random(0.0008f, 0.0025f)};
        Vector2 place = sweep.PlaceOf(std::ranges::min(patch, {}, [&](Pixel p) { return sweep.PlaceOf(p).y; }));
        Path turns{place};
        float left = place.x - spacing;
        float right = place.x + spacing;
        for (bool toRight = m_painter.Chance(0.5f);; toRight = !toRight) {
            place.y += spacing / 2 * m_painter.Random(0.75f, 1.25f);
            const std::optional<float> middle = sweep.Middle(room, place.y, left, right);
            if (!middle) {
                break;
            }
            left = sweep.End(room, {*middle, place.y}, -1);
            right = sweep.End(room, {*middle, place.y}, 1);
            const float overshoot = m_painter.Random(-1, 1) * m_painter.BySkill(14, 1.5f);
            turns.emplace_back((toRight ? right : left) + overshoot, place.y);
        }
        Path path = Resample(turns, 2);
        std::ranges::transform(path, path.begin(), [&](Vector2 point) { return sweep.At(point); });
        return turns.size() > 2 ? path : Path();
    }

    /// Circles inwards from the border of the area.
    Path Spiral(const Mask& area, float spacing) const {
        Path path;
        for (Mask inner = Shrink(area, spacing * 0.3f);; inner = Shrink(inner, spacing)) {
            const std::vector<Patch> patches = Patches(inner);
            if (patches.empty() || patches.front().size() == std::size_t{SIGHT_SIZE} * SIGHT_SIZE) {
                return Smooth(path, 8);
            }
            inner = ToMask(patches.front(), SIGHT_SIZE);
            Path ring = Contours(inner).front();
            StartNear(ring, path.empty() ? m_finger : path.back());
            path.insert(path.end(), ring.begin(), ring.end());
        }
    }

    /// Dabs or strokes whatever is bare and larger than `smallest` brushes. A small patch gets only one go.
    void TouchUp(Gesture::Kind kind, float smallest) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::vector<Patch> patches = Patches(m_bare);
            std::erase_if(patches, [&](const Patch& patch) { return InBrushes(patch) < smallest; });
            if (patches.empty()) {
                return;
            }
            const Patch& patch = *std::ranges::min_element(
                patches, {}, [&](const Patch& candidate) { return glm::distance(Centre(candidate), m_finger); });
            Add(kind, StrokeFor(patch));
            if (InBrushes(patch) < 2.5f) {
                m_bare = m_bare & ~ToMask(patch, SIGHT_SIZE);
            }
        }
    }

    Path StrokeFor(const Patch& patch) const {
        // The round ends of the brush reach beyond the ends of its path.
        constexpr int TRIM = static_cast<int>(BRUSH_RADIUS * 0.6f);
        const Path spine = Smooth(Spine(patch, SIGHT_SIZE), 3);
        const Vector2 centre = Centre(patch);
        const auto fromCentre = [&](Vector2 point) { return glm::distance(point, centre); };
        const float reach = fromCentre(std::ranges::max(spine, {}, fromCentre));
        const bool isRound = StretchOf(patch).amount < 0.3f;
        if (spine.size() <= 2 * static_cast<std::size_t>(TRIM) || reach < BRUSH_RADIUS * (isRound ? 1.8f : 1.2f)) {
            return {centre};
        }
        Path path(spine.begin() + TRIM, spine.end() - TRIM);
        if (glm::distance(path.back(), m_finger) < glm::distance(path.front(), m_finger)) {
            std::ranges::reverse(path);
        }
        return path;
    }

    static void StartNear(Path& loop, Vector2 place) {
        std::ranges::rotate(
            loop, std::ranges::min_element(loop, {}, [&](Vector2 point) { return glm::distance(point, place); }));
    }

    void Add(Gesture::Kind kind, Path path) {
        Erase(m_bare, path, BRUSH_RADIUS + 0.5f);
        m_finger = path.back();
        m_plan.push_back({kind, m_colour, std::move(path)});
    }

    Painter& m_painter;
    /// Some people fill by circling inwards, most by scribbling.
    bool m_circles;
    Engine::Colour m_colour;
    /// Where there are earlier shapes, rather than the background.
    Mask m_underlay{SIGHT_SIZE};
    Mask m_bare{SIGHT_SIZE};
    Vector2 m_finger{SIGHT_SIZE / 3, SIGHT_SIZE / 3};
    std::vector<Gesture> m_plan;
};

} // namespace

std::vector<Gesture> Plan(Painter& painter, const Picture& picture, const std::vector<Coat>& coats) {
    Planner planner(painter);
    for (std::size_t i = 1; i < coats.size(); ++i) {
        if (picture.Offers(coats[i].colour)) {
            planner.PaintCoat(coats[i]);
        }
    }
    return planner.TakePlan();
}

} // namespace Content
