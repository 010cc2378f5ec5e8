#pragma once

#include "engine/ui/Fonts.h"

namespace Engine {

/// A text that has been shaped once and can be broken into lines of any width. Lengths are in ems.
class TextLayout {
public:
    struct Cell {
        Glyph glyph;
        char32_t character = 0;
        std::optional<Colour> colour; ///< From a tag.
    };

    /// A range of cells, without the spaces at which it was broken.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    struct Block {
        std::vector<Line> lines; ///< Never empty.
        float width = 0;
        bool splitsWord = false; ///< A word was too long for a line of its own.
    };

    /// With `richText`, <b> and <color=#RRGGBB> tags are obeyed. Any other tag is shown as it stands.
    TextLayout(std::string_view text, bool bold, bool richText);

    const std::vector<Cell>& Cells() const { return m_cells; }

    /// Breaks after spaces and hyphens and between Chinese or Japanese characters, and wherever the text says so.
    Block Break(float width) const;

private:
    void AddRun(std::u32string_view run, bool bold, std::optional<Colour> colour);
    bool CanBreakBefore(std::size_t index) const;
    std::size_t LineEnd(std::size_t begin, float width, bool& splitsWord) const;

    std::vector<Cell> m_cells;
};

} // namespace Engine
