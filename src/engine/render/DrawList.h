#pragma once

#include "engine/render/Damage.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A parallelogram, and what varies evenly across it. Shares run from 0 to 1 along its two axes.
struct Figure {
    Vector2 origin;
    glm::mat2 axes;
    Vector2 margin; ///< How far beyond the parallelogram a turned figure reaches, in shares.
    bool upright = true;
    Colour bottomColour;
    Colour topColour;
    std::shared_ptr<const Texture> texture;
    Rect uv;
    Rect points; ///< The range of Vertex::point.
    Vector2 extent;
    Vector4 form;
};

/// Turns figures into few and cheap draw calls. It leaves out what opaque figures hide, and reorders those that do not
/// overlap so that they share batches. On a screen that keeps its pixels it draws only where the picture differs from
/// the one before. Its memory is reused from one picture to the next.
class DrawList {
public:
    /// Pieces of fewer pixels gain more from joining a batch than from having a cheaper shading.
    static constexpr int SMALL_AREA = 6000;

    /// How many batches have been drawn in this run.
    static std::int64_t DrawCallCount();

    void Begin(glm::ivec2 size, std::optional<Colour> background);
    void AddFigure(Figure figure) { m_figures.push_back(std::move(figure)); }

    /// Draws what lies in `box` of the latest figure. An upright figure fills the box.
    void AddPiece(const PixelBox& box, unsigned shading);

    void End(Texture* target);

private:
    struct Piece {
        PixelBox box;
        unsigned shading = 0;
        std::size_t figure = 0;
    };

    struct Group {
        unsigned shading = 0;
        const Texture* texture = nullptr;
        PixelBox bounds;
        std::vector<Piece> pieces;

        bool Overlaps(const PixelBox& box) const;
        bool Accepts(const Piece& piece, const Texture* pieceTexture) const;
    };

    /// Fills m_visible, topmost first.
    void DropHidden();

    /// Where the screen needs drawing; empty when it already shows the picture.
    std::span<const PixelBox> ScreenDamage(const GraphicsDevice& device);
    std::uint64_t LookOf(const Piece& piece) const;

    /// Draws those of `pieces`, topmost first, that reach into `box`, and none of the target outside it.
    void Draw(GraphicsDevice& device, Texture* target, const PixelBox& box, std::span<const Piece> pieces);
    void KeepUncovered(const Piece& piece, std::size_t firstCover);
    bool IsCovered(const PixelBox& box, std::size_t firstCover) const;
    void Place(const Piece& piece);
    void Triangulate(const Piece& piece);

    glm::ivec2 m_size{0};
    std::optional<Colour> m_background;
    std::vector<Figure> m_figures;
    std::vector<Piece> m_pieces;
    std::vector<Piece> m_visible;
    std::vector<Piece> m_inBox;
    std::vector<PixelBox> m_covers;
    std::vector<Group> m_groups; ///< The first m_groupCount are in use.
    std::size_t m_groupCount = 0;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;

    Damage m_damage;
    std::vector<Trace> m_traces;
    Ref<const GraphicsDevice> m_screen;
};

} // namespace Engine
