/*
 * Turns a string into a row of shaped cells and breaks that row into lines. The constructor strips
 * tags, splits the text into runs of one style and has AddRun shape them; newlines become cells
 * without a glyph. Break can then be called repeatedly with different widths, since it only reads
 * the cells: LineEnd finds where each line stops, asking CanBreakBefore where a break is allowed.
 */
#include "engine/ui/TextLayout.h"

#include "engine/base/Strings.h"

namespace Engine {

namespace {

constexpr std::u32string_view NEVER_START_A_LINE = U"、。，．・：；？！ー々ゝゞヽヾ）」』】〉》〕］｝…〜～％"
                                                   U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?,.:;)]%";
constexpr std::u32string_view NEVER_END_A_LINE = U"（「『【〈《〔［｛([";

bool IsAmong(char32_t character, std::u32string_view characters) {
    return characters.find(character) != std::u32string_view::npos;
}

bool IsSpace(char32_t character) {
    // Besides the plain space, the ideographic space and the zero-width space, which lets a text
    // allow a break without showing a gap.
    return IsAmong(character, U" \u3000\u200B");
}

/// Han, kana and their punctuation. Hangul is written with spaces and breaks at them.
bool BreaksAnywhere(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFF9F) || (character >= 0x20000 && character <= 0x3FFFF);
}

bool IsKatakana(char32_t character) {
    // The middle dot separates words, so a line may break after it.
    return character >= U'ァ' && character <= U'ー' && character != U'・';
}

/// The style that the tags read so far have left.
struct Markup {
    int bold = 0;
    std::vector<Colour> colours;

    std::optional<Colour> CurrentColour() const {
        return colours.empty() ? std::nullopt : std::optional(colours.back());
    }

    /// Obeys the tag at the start of `text` and gives its length; 0 when there is none.
    std::size_t Take(std::u32string_view text) {
        constexpr std::size_t LONGEST_TAG = std::string_view("<color=#RRGGBBAA>").size();
        constexpr std::string_view COLOUR_TAG = "color=";
        // Looking no further than the longest tag keeps a stray `<` from searching the whole text.
        const std::size_t end = text.substr(0, LONGEST_TAG).find(U'>');
        if (!text.starts_with(U'<') || end == std::u32string_view::npos) {
            return 0;
        }
        const std::string tag = Strings::FromCodePoints(text.substr(1, end - 1));
        const auto colour = tag.starts_with(COLOUR_TAG) ? Colour::Parse(tag.substr(COLOUR_TAG.size())) : std::nullopt;
        if (colour) {
            colours.push_back(*colour);
        } else if (tag == "/color" && !colours.empty()) {
            colours.pop_back();
        } else if (tag == "b") {
            ++bold;
        } else if (tag == "/b" && bold > 0) {
            --bold;
        } else {
            // An unknown tag, or a closing one with nothing to close, changes nothing and is shown
            // as text.
            return 0;
        }
        return end + 1;
    }
};

} // namespace

TextLayout::TextLayout(std::string_view text, bool bold, bool richText) {
    std::u32string characters = Strings::ToCodePoints(text);
    std::erase(characters, U'\r');
    std::ranges::replace(characters, U'\t', U' ');

    Markup markup;
    for (std::u32string_view rest = characters; !rest.empty();) {
        std::size_t length = richText ? markup.Take(rest) : 0;
        if (length == 0 && rest.front() == U'\n') {
            m_cells.push_back({.character = U'\n'});
            length = 1;
        } else if (length == 0) {
            // Searching from the second character guarantees progress when a `<` begins no tag: in
            // "<x>a<b>" the first run is "<x>a".
            length = std::min(rest.find_first_of(U"<\n", 1), rest.size());
            AddRun(rest.substr(0, length), bold || markup.bold > 0, markup.CurrentColour());
        }
        rest.remove_prefix(length);
    }
}

void TextLayout::AddRun(std::u32string_view run, bool bold, std::optional<Colour> colour) {
    for (const Glyph& glyph : Services::Get<Fonts>().Shape(run, bold)) {
        // `cluster` is used as an index into the run, so it leads from the glyph back to its
        // character.
        m_cells.push_back({glyph, run[glyph.cluster], colour});
    }
}

// Needs a cell before `index`; LineEnd ensures this by skipping the first cell of a line.
bool TextLayout::CanBreakBefore(std::size_t index) const {
    const char32_t before = m_cells[index - 1].character;
    const char32_t after = m_cells[index].character;
    if (IsSpace(before)) {
        return true;
    }
    // A glyph without an advance, such as a combining mark, stays with the cell before it.
    if (m_cells[index].glyph.advance == 0 || IsAmong(after, NEVER_START_A_LINE) || IsAmong(before, NEVER_END_A_LINE)) {
        return false;
    }
    // A run of katakana is one word.
    if (IsKatakana(before) && IsKatakana(after)) {
        return false;
    }
    // "well-known" may break after its hyphen, but the minus of " -5" stays with its number.
    const bool afterHyphen = before == U'-' && index >= 2 && !IsSpace(m_cells[index - 2].character);
    return afterHyphen || BreaksAnywhere(before) || BreaksAnywhere(after);
}

std::size_t TextLayout::LineEnd(std::size_t begin, float width, bool& splitsWord) const {
    std::size_t lastChance = begin;
    float used = 0;
    std::size_t index = begin;
    for (; index < m_cells.size() && m_cells[index].character != U'\n'; ++index) {
        used += m_cells[index].glyph.advance;
        // The first cell is accepted even when it is too wide, so every wrapped line takes at
        // least one. Spaces may hang over the edge, as Break trims them.
        if (index == begin || IsSpace(m_cells[index].character)) {
            continue;
        }
        if (CanBreakBefore(index)) {
            lastChance = index;
        }
        if (used > width) {
            // With advances of 1 and a width of 4, "ab cde" overflows at `d` and goes back to the
            // break before `c`. With a width of 2, "cde" has no such break, so it is cut before
            // `e` and reported as split.
            splitsWord = splitsWord || lastChance == begin;
            return lastChance == begin ? index : lastChance;
        }
    }
    return index;
}

TextLayout::Block TextLayout::Break(float width) const {
    Block block;
    // `<=` yields one empty line for an empty text and another after a final newline.
    for (std::size_t begin = 0; begin <= m_cells.size();) {
        const std::size_t end = LineEnd(begin, width, block.splitsWord);
        const bool wrapped = end < m_cells.size() && m_cells[end].character != U'\n';
        Line line{begin, end};
        // Only a wrapped line loses its trailing spaces; those before a newline or the end of the
        // text count towards the width.
        while (wrapped && line.end > begin && IsSpace(m_cells[line.end - 1].character)) {
            --line.end;
        }
        for (std::size_t index = begin; index < line.end; ++index) {
            line.width += m_cells[index].glyph.advance;
        }
        block.width = std::max(block.width, line.width);
        block.lines.push_back(line);
        // A wrap continues at the cell that did not fit, while a newline is stepped over.
        begin = wrapped ? end : end + 1;
    }
    return block;
}

} // namespace Engine
