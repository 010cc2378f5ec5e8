#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// Shaped, wrapped and aligned text in the game's font, with fall-back fonts for other scripts.
class Text final : public Graphic {
public:
    /// Fields: text, size, bold, align (left, centre, right), verticalAlign (top, middle, bottom), wrap, autoFit,
    /// minSize, lineSpacing, richText (<b> and <color=#RRGGBB> tags), outline {colour, width}, shadow {colour, offset}.
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const;
    void SetText(std::string text);
    float FontSize() const;
    void SetFontSize(float size);

    /// Lets the text shrink until it fits its rectangle.
    void SetAutoFit(bool autoFit);

    /// The room that the text takes at its full size, wrapped to the rectangle's width if it wraps.
    Vector2 PreferredSize() const;

    /// True when the text spills out of its rectangle even after fitting.
    bool Overflows() const;

    void Draw(Painter& painter, const Rect& rect) override;
};

} // namespace Engine
