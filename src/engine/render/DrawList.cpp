/*
 * Collects figures and the pixel boxes they are drawn in, then turns them into batches of
 * triangles. Begin starts a picture, each AddFigure is followed by the pieces that show it, and
 * End does the work. End walks the pieces from the top down to drop or cut what opaque ones hide,
 * then Draw goes from the bottom up, placing each piece in a group that keeps the visible order.
 * For the screen, Draw runs once for each damaged box; for a texture, once for the whole. Pieces
 * refer to figures by index, so the figures must stay until drawing is done.
 */
#include "engine/render/DrawList.h"

#include "engine/base/RunStatic.h"

#include <bit>

namespace Engine {

namespace {

// The shading that small blended pieces share, so that plain, textured and shaped ones fit in one
// batch.
constexpr unsigned GENERAL_SHADING = Shading::BLEND | Shading::TEXTURE | Shading::SHAPE;
constexpr float FAR_AWAY = 20000;

RunStatic<std::int64_t> s_drawCalls;

/// Tells looks apart: a change in any one of the values that make it up always changes it.
class Digest {
public:
    std::uint64_t Value() const { return m_value; }

    // Both the exclusive or and the multiplication by an odd number can be undone modulo 2^64, so
    // two digests that differ stay different while equal values follow.
    void Add(std::uint64_t bits) { m_value = (m_value ^ bits) * 0x100000001B3U; }
    void Add(int value) { Add(std::uint64_t{static_cast<std::uint32_t>(value)}); }
    void Add(unsigned value) { Add(std::uint64_t{value}); }
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void Add(Vector2 value) { AddAll(value.x, value.y); }
    void Add(const Vector4& value) { AddAll(value.x, value.y, value.z, value.w); }
    void Add(const Colour& value) { AddAll(value.r, value.g, value.b, value.a); }
    void Add(const Rect& value) { AddAll(value.x, value.y, value.width, value.height); }

    template <class... Values>
    void AddAll(const Values&... values) {
        (Add(values), ...);
    }

private:
    std::uint64_t m_value = 0xCBF29CE484222325U;
};

/// A convex outline. Each cut can add one corner; the rest of the room is for what rounding may add.
struct Polygon {
    std::array<Vector2, 20> corners;
    std::size_t count = 0;

    void Add(Vector2 corner) { corners[count++] = corner; }

    /// Keeps the side of the line `axis` = `limit` that `direction` points to.
    void Cut(int axis, int limit, float direction) {
        const Polygon whole = *this;
        count = 0;
        for (std::size_t i = 0; i < whole.count; ++i) {
            const Vector2 from = whole.corners[i];
            const Vector2 to = whole.corners[(i + 1) % whole.count];
            const float fromDepth = (from[axis] - static_cast<float>(limit)) * direction;
            const float toDepth = (to[axis] - static_cast<float>(limit)) * direction;
            if (fromDepth >= 0) {
                Add(from);
            }
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // The depths lie on different sides of zero, so the divisor is never 0. Depths 3
                // and -1 put the new corner 3 / 4 of the way along.
                Add(LerpUnclamped(from, to, fromDepth / (fromDepth - toDepth)));
            }
        }
    }
};

// An upright figure fills its box exactly. A turned one is widened by its margin and then clipped
// to the box, because its piece may be only a part of it. The corners stay in order around the
// outline, which Triangulate relies on.
Polygon OutlineOf(const Figure& figure, const PixelBox& box) {
    if (figure.upright) {
        return {{{{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}}}, 4};
    }
    const Vector2 min = -figure.margin;
    const Vector2 max = figure.margin + 1.0f;
    Polygon outline;
    for (const Vector2& share : {min, Vector2(max.x, min.y), max, Vector2(min.x, max.y)}) {
        outline.Add(figure.origin + figure.axes * share);
    }
    outline.Cut(0, box.left, 1);
    outline.Cut(0, box.right, -1);
    outline.Cut(1, box.bottom, 1);
    outline.Cut(1, box.top, -1);
    return outline;
}

} // namespace

PixelBox PixelBox::Between(Vector2 min, Vector2 max) {
    // A pixel belongs to the box when its centre does: 2.3 and 2.5 give 2, and 2.6 gives 3. Boxes
    // that share an edge therefore round it alike and leave neither gap nor overlap.
    const auto edge = [](float at) { return static_cast<int>(std::ceil(Clamp(at, -FAR_AWAY, FAR_AWAY) - 0.5f)); };
    return {edge(min.x), edge(min.y), edge(max.x), edge(max.y)};
}

PixelBox PixelBox::Within(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

std::array<PixelBox, 4> PixelBox::Without(const PixelBox& hole) const {
    // The strips below and above take the full width, and those at the sides only the height of
    // the gap, so none overlap. A 10 by 10 box with a 2 by 2 hole in its middle gives 40 + 40 + 8
    // + 8 = 96 pixels. A strip is empty where the hole reaches the edge.
    const PixelBox gap = Within(hole);
    return {{{left, bottom, right, gap.bottom},
             {left, gap.top, right, top},
             {left, gap.bottom, gap.left, gap.top},
             {gap.right, gap.bottom, right, gap.top}}};
}

bool DrawList::Group::Overlaps(const PixelBox& box) const {
    return bounds.Overlaps(box) &&
           std::any_of(pieces.rbegin(), pieces.rend(), [&](const Piece& piece) { return piece.box.Overlaps(box); });
}

bool DrawList::Group::Accepts(const Piece& piece, const Texture* pieceTexture) const {
    // A batch has one texture, but pieces without any can join, since their vertices tell the
    // shader to ignore it.
    if (pieceTexture && texture && pieceTexture != texture) {
        return false;
    }
    return piece.shading == shading ||
           (shading == GENERAL_SHADING && (piece.shading & ~shading) == 0 && piece.box.Area() < SMALL_AREA);
}

std::int64_t DrawList::DrawCallCount() {
    return *s_drawCalls;
}

void DrawList::Begin(glm::ivec2 size, std::optional<Colour> background) {
    m_size = size;
    m_background = background;
    m_figures.clear();
    m_pieces.clear();
}

void DrawList::AddPiece(const PixelBox& box, unsigned shading) {
    if (!box.IsEmpty()) {
        // The piece belongs to the figure added last, so AddFigure must come first.
        m_pieces.push_back({box, shading, m_figures.size() - 1});
    }
}

void DrawList::End(Texture* target) {
    // A texture without pieces needs no draw call. The screen goes on even then, because pieces of
    // the picture before may have to be erased.
    if (target && m_pieces.empty()) {
        if (m_background) {
            target->Fill(*m_background);
        }
        return;
    }
    DropHidden();
    GraphicsDevice& device = Services::Get<GraphicsDevice>();
    if (target) {
        Draw(device, target, {0, 0, m_size.x, m_size.y}, m_visible);
    } else {
        for (const PixelBox& box : ScreenDamage(device)) {
            m_inBox.clear();
            std::ranges::copy_if(m_visible, std::back_inserter(m_inBox),
                                 [&](const Piece& piece) { return piece.box.Overlaps(box); });
            Draw(device, nullptr, box, m_inBox);
        }
    }
    m_figures.clear();
}

std::span<const PixelBox> DrawList::ScreenDamage(const GraphicsDevice& device) {
    // The kept traces describe one screen only, so another device, or one that loses its pixels,
    // starts afresh.
    if (!device.KeepsScreen() || m_screen.Get() != &device) {
        m_damage.Forget();
    }
    m_screen = &device;
    m_traces.clear();
    for (const Piece& piece : m_visible) {
        m_traces.push_back({piece.box, LookOf(piece)});
    }
    // What is not covered shows the background.
    Digest background;
    background.Add(m_background.value_or(Colour::Clear()));
    background.Add(std::uint64_t{m_background.has_value()});
    // The background comes last because traces run from the top down. Its box is the whole screen,
    // so a new colour redraws everything.
    m_traces.push_back({{0, 0, m_size.x, m_size.y}, background.Value()});
    return m_damage.Update(m_traces, {0, 0, m_size.x, m_size.y});
}

std::uint64_t DrawList::LookOf(const Piece& piece) const {
    const Figure& figure = m_figures[piece.figure];
    Digest digest;
    digest.AddAll(piece.box.left, piece.box.bottom, piece.box.right, piece.box.top, piece.shading);
    digest.AddAll(figure.origin, figure.axes[0], figure.axes[1], figure.margin, std::uint64_t{figure.upright});
    digest.AddAll(figure.bottomColour, figure.topColour, figure.uv, figure.points, figure.extent, figure.form);
    // Changed texture contents show up here only through the version, as the other values stay the
    // same.
    digest.Add(figure.texture ? figure.texture->Version() : 0);
    return digest.Value();
}

void DrawList::Draw(GraphicsDevice& device, Texture* target, const PixelBox& box, std::span<const Piece> pieces) {
    m_groupCount = 0;
    // The pieces are topmost first, so they are placed in reverse: what is placed later is drawn
    // over what came before.
    std::for_each(pieces.rbegin(), pieces.rend(), [this](const Piece& piece) { Place(piece); });

    m_vertices.clear();
    m_batches.clear();
    for (const Group& group : std::span(m_groups).first(m_groupCount)) {
        const int first = static_cast<int>(m_vertices.size());
        for (const Piece& piece : group.pieces) {
            Triangulate(piece);
        }
        // When no piece brought a texture, the cost of sampling one is saved.
        const unsigned shading = group.texture ? group.shading : group.shading & ~Shading::TEXTURE;
        m_batches.push_back({shading, group.texture ? &group.texture->Source() : nullptr, first,
                             static_cast<int>(m_vertices.size()) - first});
    }
    // Clearing would be wasted where opaque pieces fill the box. This uses the covers that
    // DropHidden left.
    const std::optional<Colour> clear = IsCovered(box, 0) ? std::nullopt : m_background;
    const PixelBox whole{0, 0, m_size.x, m_size.y};
    if (target || clear || !m_batches.empty()) {
        device.Draw({.target = target ? &target->Destination() : nullptr,
                     .size = m_size,
                     .clear = clear,
                     .vertices = m_vertices,
                     .batches = m_batches,
                     .scissor = box == whole ? std::nullopt
                                             : std::optional<Scissor>({{box.left, box.bottom},
                                                                       {box.right - box.left, box.top - box.bottom}})});
    }
    *s_drawCalls += std::ssize(m_batches);
}

void DrawList::DropHidden() {
    m_visible.clear();
    m_covers.clear();
    // Going from the top down, m_covers holds only what lies above the piece at hand. A piece
    // joins the covers after its own test, or it would hide itself.
    std::for_each(m_pieces.rbegin(), m_pieces.rend(), [this](const Piece& piece) {
        const bool large = piece.box.Area() >= SMALL_AREA;
        if (large && m_figures[piece.figure].upright) {
            KeepUncovered(piece, 0);
        } else if (!IsCovered(piece.box, 0)) {
            m_visible.push_back(piece);
        }
        if (large && (piece.shading & Shading::BLEND) == 0) {
            m_covers.push_back(piece.box);
        }
    });
}

void DrawList::KeepUncovered(const Piece& piece, std::size_t firstCover) {
    if (piece.box.IsEmpty()) {
        return;
    }
    for (std::size_t i = firstCover; i < m_covers.size(); ++i) {
        const int hidden = piece.box.Within(m_covers[i]).Area();
        // Cutting must save at least SMALL_AREA pixels to be worth the extra pieces. A smaller
        // piece has to be hidden entirely, and then all its rests are empty and it vanishes.
        if (hidden >= std::min(SMALL_AREA, piece.box.Area())) {
            for (const PixelBox& rest : piece.box.Without(m_covers[i])) {
                // Covers before i hid too little of the whole piece to cut it, so the rests are
                // tested only against later ones.
                KeepUncovered({rest, piece.shading, piece.figure}, i + 1);
            }
            return;
        }
    }
    m_visible.push_back(piece);
}

bool DrawList::IsCovered(const PixelBox& box, std::size_t firstCover) const {
    for (std::size_t i = firstCover; i < m_covers.size(); ++i) {
        if (m_covers[i].Overlaps(box)) {
            // Earlier covers do not touch the box, so whatever this one leaves open must be filled
            // by later ones.
            return std::ranges::all_of(box.Without(m_covers[i]),
                                       [&](const PixelBox& rest) { return rest.IsEmpty() || IsCovered(rest, i + 1); });
        }
    }
    return false;
}

void DrawList::Place(const Piece& piece) {
    const Texture* texture = m_figures[piece.figure].texture.get();

    // The piece may go into the last group that it overlaps or any later one. Segments are many and come in runs, so
    // they take the first that will do; for the rest the earliest leaves most room to what is drawn over them.
    std::size_t chosen = m_groupCount;
    std::size_t earliest = m_groupCount;
    for (; earliest > 0; --earliest) {
        const Group& group = m_groups[earliest - 1];
        // This is asked before the overlap test because a piece may join the group that it
        // overlaps: it is appended there and so drawn on top.
        if (group.Accepts(piece, texture)) {
            chosen = earliest - 1;
            if ((piece.shading & Shading::SEGMENT) != 0) {
                break;
            }
        }
        if (group.Overlaps(piece.box)) {
            break;
        }
    }

    if (chosen == m_groupCount) {
        // The list only grows, so groups out of use keep their memory. The spare one at the end is
        // rotated to just after the last group that the piece overlaps. If it overlaps only group
        // 1 of 0 to 2 and none accepts it, it becomes group 2 and the old group 2 becomes 3.
        m_groups.resize(std::max(m_groups.size(), ++m_groupCount));
        const auto first = m_groups.begin();
        std::rotate(first + std::ptrdiff_t(earliest), first + std::ptrdiff_t(chosen),
                    first + std::ptrdiff_t(m_groupCount));
        chosen = earliest;
        Group& fresh = m_groups[chosen];
        // A small blended piece opens its group with the general shading so that other small
        // pieces can join later. Large ones, and those with flags beyond it, keep their own.
        const bool general = piece.box.Area() < SMALL_AREA && (piece.shading & ~GENERAL_SHADING) == 0 &&
                             (piece.shading & Shading::BLEND) != 0;
        fresh.shading = general ? GENERAL_SHADING : piece.shading;
        fresh.texture = nullptr;
        fresh.bounds = piece.box;
        fresh.pieces.clear();
    }
    Group& group = m_groups[chosen];
    group.texture = texture ? texture : group.texture;
    group.bounds = {std::min(group.bounds.left, piece.box.left), std::min(group.bounds.bottom, piece.box.bottom),
                    std::max(group.bounds.right, piece.box.right), std::max(group.bounds.top, piece.box.top)};
    group.pieces.push_back(piece);
}

void DrawList::Triangulate(const Piece& piece) {
    const Figure& figure = m_figures[piece.figure];
    // Shares are worked out from the position within the figure, not within the piece, so a piece
    // that was cut still shows the right part of the texture and gradient.
    const glm::mat2 toShares = glm::inverse(figure.axes);
    const auto vertexAt = [&](Vector2 position) {
        const Vector2 share = toShares * (position - figure.origin);
        return Vertex{.position = position,
                      .uv = figure.uv.Min() + figure.uv.Size() * share,
                      .point = figure.points.Min() + figure.points.Size() * share,
                      .extent = figure.extent,
                      .form = figure.form,
                      .textured = figure.texture ? 1.0f : 0.0f,
                      .colour = ToBytes(Lerp(figure.bottomColour, figure.topColour, share.y))};
    };
    const Polygon outline = OutlineOf(figure, piece.box);
    const Vertex first = vertexAt(outline.corners[0]);
    Vertex previous = vertexAt(outline.corners[1]);
    // The outline is convex, so a fan from its first corner fills it: 4 corners give 2 triangles,
    // or 6 vertices. One clipped to fewer than 3 corners adds nothing.
    for (std::size_t i = 2; i < outline.count; ++i) {
        m_vertices.push_back(first);
        m_vertices.push_back(previous);
        previous = vertexAt(outline.corners[i]);
        m_vertices.push_back(previous);
    }
}

} // namespace Engine
