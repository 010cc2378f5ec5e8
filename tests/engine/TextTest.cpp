/*
 * Checks how text is cut into glyphs and lines, and how it is fitted and drawn. Line breaks are
 * tested with a ruler string in place of a width, so the expected lines don't depend on the exact
 * measures of a font. A font service that notes the sizes it is asked for and passes the work on
 * shows how often an animated label is drawn anew.
 */
#include "engine/ui/Text.h"

#include "engine/base/Strings.h"
#include "platform/fonts/SystemFonts.h"
#include "support/Harness.h"

#include <set>

namespace {

using namespace Engine;

/// The lines of `text` at the width of `ruler`, joined by "|".
std::string Wrapped(std::string_view text, std::string_view ruler) {
    const TextLayout layout(text, true, true);
    std::u32string joined;
    // The ruler is measured as plain text on a line too wide to break. The extra 0.01 lets text of
    // exactly the ruler's width fit despite rounding.
    for (const TextLayout::Line& line : layout.Break(TextLayout(ruler, true, false).Break(1000).width + 0.01f).lines) {
        for (std::size_t index = line.begin; index < line.end; ++index) {
            joined += layout.Cells()[index].character;
        }
        joined += U'|';
    }
    // Drops the bar after the last line. This needs at least one line, even for empty text.
    joined.pop_back();
    return Strings::FromCodePoints(joined);
}

/// Counts the glyphs that the real fonts are asked to draw.
class CountingFonts final : public Fonts {
public:
    std::vector<Glyph> Shape(std::u32string_view text, bool bold) override { return m_real->Shape(text, bold); }

    Bitmap Rasterise(std::uint32_t glyph, const GlyphRaster& raster) override {
        // Sizes are kept in the order of the requests, so the last entry is the newest.
        sizes.push_back(raster.pixelsPerEm);
        return m_real->Rasterise(glyph, raster);
    }

    std::vector<float> sizes;

private:
    std::shared_ptr<Fonts> m_real = Platform::OpenFonts();
};

TEST(Text, BreaksLinesWhereEachScriptAllows) {
    const Testing::Harness game;
    const std::vector<std::array<std::string_view, 3>> cases = {
        {"", "o", ""},
        {"one two  one", "one two", "one two|one"},
        {"one\r\n\ntwo\n", "one two", "one||two|"},
        {"a red-hot pan", "a red-ho", "a red-|hot pan"},
        {"ooooooo", "ooo", "ooo|ooo|o"},
        {"oo", "", "o|o"},
        {"絵をかこう", "絵をか", "絵をか|こう"},
        {"絵をかく。次へ", "絵をかく", "絵をか|く。次へ"},
        {"絵の「ねこ」", "絵の「ね", "絵の「ね|こ」"},
        {"絵の「ねこ", "絵の「", "絵の|「ねこ"},
        {"次のレベルへ", "次のレベ", "次の|レベルへ"},
        {"그림 그리기", "그림 그리", "그림|그리기"},
        {"<b>a</b> <color=#FF0000>b</color> <i> 1<2", "wwwwwwwwwwww", "a b <i> 1<2"},
    };
    // Spaces at a break belong to neither line. A line takes at least one character, even where
    // none fits. A full stop or closing bracket can't begin a line, so the character before it
    // moves down too, and an opening bracket can't end one. Tags that aren't known stay as text.
    for (const auto& [text, ruler, lines] : cases) {
        EXPECT_EQ(Wrapped(text, ruler), lines);
    }
}

TEST(Text, TagsCountOnlyInRichText) {
    const Testing::Harness game;
    const std::string text = "o<color=#FF0000><b>o</b></color>o";
    const auto cells = TextLayout(text, false, true).Cells();
    ASSERT_EQ(cells.size(), 3U);
    EXPECT_EQ(cells[1].colour, Colour(1, 0, 0));
    // The bold letter is a different glyph from the plain one, and the last letter is plain again
    // once the tags close.
    EXPECT_NE(cells[1].glyph.id, cells[0].glyph.id);
    EXPECT_EQ(cells[2].glyph.id, cells[0].glyph.id);
    EXPECT_FALSE(cells[2].colour);
    EXPECT_EQ(TextLayout(text, false, false).Cells().size(), text.size());
}

TEST(Text, EveryScriptHasGlyphsOfItsOwnThatFitTheirInk) {
    const auto fonts = Platform::OpenFonts();
    const std::u32string text = U"Añß猫犬ねこネコ한글\U0010FFFD";
    std::set<std::uint32_t> ids;
    for (const Glyph& glyph : fonts->Shape(text, true)) {
        ids.insert(glyph.id);
        // At 40 pixels to the em, this puts the ink two pixels from the lower left corner. The
        // bitmap is four pixels larger than the ink, so its outermost pixels must stay empty.
        const Vector2 origin = 2.0f - glyph.ink.Min() * 40.0f;
        const Bitmap bitmap = fonts->Rasterise(glyph.id, {40, 0, origin, glm::ceil(glyph.ink.Size() * 40.0f) + 4.0f});
        float inside = 0;
        float onEdge = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const bool isEdge = x == 0 || y == 0 || x == bitmap.width - 1 || y == bitmap.height - 1;
                (isEdge ? onEdge : inside) += bitmap.At(x, y).a;
            }
        }
        // The last character is a private use code point and may have no ink.
        EXPECT_TRUE(inside > 50 || glyph.cluster == text.size() - 1) << glyph.cluster;
        EXPECT_EQ(onEdge, 0) << glyph.cluster;
    }
    // Every character needs an id of its own. Those that no font covers would share one glyph and
    // make the set smaller.
    EXPECT_EQ(ids.size(), text.size());
}

TEST(Text, ShrinksToFitButNotBelowItsLeastSize) {
    Testing::Harness game;
    const auto label = game.Build("{rect: {size: [300, 100]}, Text: {text: Datenschutzerklärung, size: 80}}");
    Text& text = *label->GetComponent<Text>();
    EXPECT_TRUE(text.Overflows());
    text.SetAutoFit(true);
    EXPECT_FALSE(text.Overflows());
    // The preferred size takes no account of the fitting: it is still higher than the 100 units
    // that the fitted text keeps to.
    EXPECT_GT(text.PreferredSize().y, 100);

    // Too long for the box even at the least size, so it overflows until the box grows.
    text.SetText(std::string(400, 'w'));
    EXPECT_TRUE(text.Overflows());
    label->GetRect()->SetSize(Vector2(1000));
    EXPECT_FALSE(text.Overflows());
}

TEST(Text, AScaleAnimationRasterisesAFewSizesAndEndsOnTheExactOne) {
    Testing::Harness game;
    const auto fonts = std::make_shared<CountingFonts>();
    Services::Provide<Fonts>(fonts);
    game.Build(R"({rect: {}, Canvas: {}, children: [{Text: {text: o, size: 100},
                   Animator: {default: Grow, states: {Grow: {tracks: {scale: [[0, 0.5], [0.5, 1.5]]}}}}}]})");
    // Glyphs are drawn for the screenshot, so each frame needs one. The frames outlast the half
    // second of the animation.
    for (int frame = 0; frame < 35; ++frame) {
        game.Step();
        game.Screenshot();
    }
    ASSERT_FALSE(fonts->sizes.empty());
    // There is a single letter, so each entry is one more size drawn for it. The scale changes
    // from frame to frame, but most frames must reuse a glyph.
    EXPECT_LE(fonts->sizes.size(), 4U);
    // The size of 100 times the final scale of 1.5 is 150, and the canvas is shown at half size
    // here.
    EXPECT_EQ(fonts->sizes.back(), 75);
}

} // namespace
