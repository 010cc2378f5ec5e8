#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

enum class TextAlign { LEFT, CENTRE, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

constexpr std::string_view NamesOf(TextAlign) {
    return "left centre right";
}

constexpr std::string_view NamesOf(VerticalAlign) {
    return "top middle bottom";
}

/// Shaped, wrapped and aligned text in the game's font, with fall-back fonts for other scripts.
class Text final : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    float FontSize() const { return m_size; }
    void SetFontSize(float size);

    bool RendersRichText() const { return m_richText; }

    /// Lets the text shrink until it fits its rectangle.
    void SetAutoFit(bool autoFit);

    /// Shows a bar after the last character.
    void SetCaretVisible(bool visible) { m_caretVisible = visible; }

    /// The room that the text takes at its full size, wrapped to the rectangle's width if it wraps.
    Vector2 PreferredSize() const;

    /// True when the text spills out of its rectangle even after fitting.
    bool Overflows() const;

    void Draw(Painter& painter, const Rect& rect) override;

private:
    /// The lines of the text in a rectangle of one size.
    struct Fitted {
        Vector2 room;
        float size = 0;
        TextLayout::Block block;
        Vector2 extent;

        bool Fits() const;
    };

    /// How the text was last drawn.
    struct OnScreen {
        std::int64_t frame = -2;
        Vector2 origin; ///< Of local space, in pixels.
        float pixelsPerUnit = 0;
        float rasterSize = 0; ///< In pixels for each em.
        bool sharp = false;
    };

    const TextLayout& Shaped() const;
    float IconRoom() const;
    Fitted Arrange(Vector2 room, float size) const;
    const Fitted& FitInto(Vector2 room) const;

    /// Where a line's baseline begins.
    Vector2 LineOrigin(const Rect& rect, std::size_t line) const;

    /// Text at rest is rasterised at its very size and set on the pixel grid. In motion it is stretched.
    void FollowScreen(const Painter& painter);

    /// Draws all glyphs, thickened by `spread`; without a `colour`, each in its own.
    void DrawLayer(Painter& painter, const Rect& rect, float spread, std::optional<Colour> colour) const;
    void DrawGlyph(Painter& painter, const Glyph& glyph, Vector2 pen, float spread, Colour colour) const;
    void DrawIcon(Painter& painter, const Rect& rect, Colour colour) const;
    void DrawCaret(Painter& painter, const Rect& rect) const;

    std::string m_text;
    float m_size = 44;
    bool m_bold = true;
    TextAlign m_align = TextAlign::CENTRE;
    VerticalAlign m_verticalAlign = VerticalAlign::MIDDLE;
    bool m_wrap = true;
    bool m_autoFit = false;
    float m_minSize = 18;
    float m_lineSpacing = 1;
    bool m_richText = false; ///< Reads <b> and <color=#RRGGBB> tags.
    Border m_outline;
    Shadow m_shadow;
    Asset<Sprite> m_icon; ///< Stands before the text, in its colour.
    bool m_caretVisible = false;

    mutable std::optional<TextLayout> m_shaped;
    mutable std::optional<Fitted> m_fitted;
    OnScreen m_onScreen;
};

} // namespace Engine
