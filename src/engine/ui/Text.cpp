/*
 * Fits shaped text into a rectangle and paints it glyph by glyph. Shaping depends on the string
 * and style alone and is kept in `m_shaped`; the line breaks and the chosen size depend on the
 * room as well and are kept in `m_fitted`. Draw must call FitInto and then FollowScreen before
 * anything else, because the drawing methods read `m_fitted`, `m_shaped` and `m_onScreen` without
 * checking them. Layout is done in ems and scaled by the fitted size, with y pointing up.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

const Registration<Text> TEXT("Engine.Text");

// In ems.
constexpr float LINE_HEIGHT = 1.15f;
constexpr float LINE_PITCH = 1.32f;
constexpr float MIDDLE_ABOVE_BASELINE = 0.37f;
constexpr float ICON_SIZE = 1.15f;
constexpr float ICON_GAP = 0.32f;
constexpr float CARET_WIDTH = 0.08f;

constexpr int FITTING_STEPS = 7;
constexpr float FITTING_TOLERANCE = 0.01f;

// In pixels.
constexpr float LARGEST_RASTER = 320;
constexpr float LARGEST_SPREAD = 64;
constexpr float LARGEST_FINELY_PLACED = 48;
constexpr float GRAIN = 0.25f; // Sizes and places are rounded to this, so that texts share their glyphs.

float ToGrain(float pixels) {
    return std::round(pixels / GRAIN) * GRAIN;
}

// Packs all that shapes a stamp into one number, counted in grains of a quarter pixel. The limits
// above keep the fields apart: a size of 320 gives 1280, a spread of 64 gives 256, and a phase
// below 1 gives at most 3, which fits its four bits.
std::uint64_t StampKey(std::uint32_t glyph, float pixelsPerEm, float spread, float phase) {
    const auto grains = [](float pixels) { return static_cast<std::uint64_t>(pixels / GRAIN); };
    return std::uint64_t{glyph} << 32 | grains(pixelsPerEm) << 16 | grains(spread) << 4 | grains(phase);
}

/// How much of the spare room comes before what is aligned to the start, the middle or the end.
template <class Align>
float ShareBefore(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, a half and 1.
    return static_cast<float>(align) / 2;
}

} // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>()
        .Add("text", &Text::m_text)
        .Add("size", &Text::m_size)
        .Add("bold", &Text::m_bold)
        .Add("align", &Text::m_align)
        .Add("verticalAlign", &Text::m_verticalAlign)
        .Add("wrap", &Text::m_wrap)
        .Add("autoFit", &Text::m_autoFit)
        .Add("minSize", &Text::m_minSize)
        .Add("lineSpacing", &Text::m_lineSpacing)
        .Add("richText", &Text::m_richText)
        .Add("outline", &Text::m_outline)
        .Add("shadow", &Text::m_shadow)
        .Add("icon", &Text::m_icon);
}

void Text::SetText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        m_shaped.reset();
        m_fitted.reset();
    }
}

void Text::SetFontSize(float size) {
    m_size = size;
    // The shaped glyphs are measured in ems and survive a change of size; only the line breaks
    // must be redone.
    m_fitted.reset();
}

void Text::SetAutoFit(bool autoFit) {
    m_autoFit = autoFit;
    m_fitted.reset();
}

Vector2 Text::PreferredSize() const {
    // Bypasses the cache, which holds the fitted size rather than the full one.
    return Arrange(GetRect().Size(), m_size).extent;
}

bool Text::Overflows() const {
    return !m_text.empty() && !FitInto(GetRect().Size()).Fits();
}

bool Text::Fitted::Fits() const {
    return extent.x <= room.x + FITTING_TOLERANCE && extent.y <= room.y + FITTING_TOLERANCE;
}

const TextLayout& Text::Shaped() const {
    return m_shaped ? *m_shaped : m_shaped.emplace(m_text, m_bold, m_richText);
}

float Text::IconRoom() const {
    return m_icon ? ICON_SIZE + (m_text.empty() ? 0 : ICON_GAP) : 0;
}

Text::Fitted Text::Arrange(Vector2 room, float size) const {
    // The available width in ems. Half the tolerance that Fits allows is added, so that rounding
    // does not wrap a line exactly as wide as the room, and a line kept this way still passes
    // Fits.
    const float width = Ratio(room.x + FITTING_TOLERANCE / 2, size) - IconRoom();
    Fitted fitted{room, size, Shaped().Break(m_wrap ? width : std::numeric_limits<float>::infinity())};
    const auto furtherLines = static_cast<float>(fitted.block.lines.size() - 1);
    // The first line takes LINE_HEIGHT and each further one a pitch: two lines at size 44 and
    // spacing 1 are (1.15 + 1.32) * 44 = 108.68 high.
    fitted.extent =
        size * Vector2(fitted.block.width + IconRoom(), LINE_HEIGHT + furtherLines * LINE_PITCH * m_lineSpacing);
    return fitted;
}

const Text::Fitted& Text::FitInto(Vector2 room) const {
    // Only the room is compared, so whatever else changes the fit must reset `m_fitted`, as the
    // setters do.
    if (m_fitted && m_fitted->room == room) {
        return *m_fitted;
    }
    const auto isGood = [](const Fitted& fitted) { return fitted.Fits() && !fitted.block.splitsWord; };
    m_fitted = Arrange(room, m_size);
    if (m_autoFit && m_minSize < m_size && !isGood(*m_fitted)) {
        m_fitted = Arrange(room, m_minSize);
        // A word that is too long at every size may as well be split at a size that can be read.
        const bool keepsWords = !m_fitted->block.splitsWord;
        // Halves the gap between a size that is kept and one that failed. From 18 and 44 the first
        // attempt is 31, and seven steps narrow the gap of 26 to about 0.2. The smallest size is
        // taken untested, so it remains when no attempt passes.
        float tooLarge = m_size;
        for (int step = 0; step < FITTING_STEPS; ++step) {
            Fitted attempt = Arrange(room, (m_fitted->size + tooLarge) / 2);
            if (keepsWords ? isGood(attempt) : attempt.Fits()) {
                m_fitted = std::move(attempt);
            } else {
                tooLarge = attempt.size;
            }
        }
    }
    return *m_fitted;
}

Vector2 Text::LineOrigin(const Rect& rect, std::size_t line) const {
    const Fitted& fitted = *m_fitted;
    const Vector2 spare = rect.Size() - fitted.extent;
    // A line is aligned within the block, and the block within the rectangle, so the icon's room
    // stays before all lines.
    const float indent = IconRoom() + (fitted.block.width - fitted.block.lines[line].width) * ShareBefore(m_align);
    // Half a line down to the middle of the first line, then on to its baseline: 0.945 em below
    // the top of the block.
    const float drop = LINE_HEIGHT / 2 + MIDDLE_ABOVE_BASELINE + static_cast<float>(line) * LINE_PITCH * m_lineSpacing;
    return {rect.x + spare.x * ShareBefore(m_align) + indent * fitted.size,
            rect.Max().y - spare.y * ShareBefore(m_verticalAlign) - drop * fitted.size};
}

void Text::Draw(Painter& painter, const Rect& rect) {
    const float alpha = GetColour().a;
    // Fills `m_fitted` for everything below. Text smaller than a pixel per em is not drawn.
    if (alpha <= 0 || FitInto(rect.Size()).size * painter.PixelsPerUnit() < 1) {
        return;
    }
    FollowScreen(painter);
    // Painted from back to front: the shadow, as thick as the outline, then the outline, then the
    // glyphs in their own colours.
    if (m_shadow.colour.a > 0) {
        const Rect shifted = Rect::Between(rect.Min() + m_shadow.offset, rect.Max() + m_shadow.offset);
        const Colour colour = m_shadow.colour.WithAlpha(m_shadow.colour.a * alpha);
        DrawLayer(painter, shifted, m_outline.width, colour);
        DrawIcon(painter, shifted, colour);
    }
    if (m_outline.width > 0) {
        DrawLayer(painter, rect, m_outline.width, m_outline.colour.WithAlpha(m_outline.colour.a * alpha));
    }
    DrawLayer(painter, rect, 0, std::nullopt);
    DrawIcon(painter, rect, GetColour());
    if (m_caretVisible) {
        DrawCaret(painter, rect);
    }
}

void Text::FollowScreen(const Painter& painter) {
    // A copy, since the reference below overwrites the member.
    const OnScreen last = m_onScreen;
    OnScreen& now = m_onScreen;
    now = {Time::FrameCount(), painter.ToPixels(Vector2(0)), painter.PixelsPerUnit()};

    // Without a frame before it, only text at the canvas's own scale is taken to be at rest.
    const bool isFresh = now.frame > last.frame + 1;
    const bool keepsScale = Approximately(now.pixelsPerUnit, isFresh ? painter.RestingScale() : last.pixelsPerUnit);
    const float wanted = m_fitted->size * (keepsScale ? now.pixelsPerUnit : painter.RasterScale());
    now.rasterSize = Clamp(ToGrain(wanted), 1, LARGEST_RASTER);

    constexpr float PROBE = 100;
    // A diagonal that lands within 0.05 pixels of where plain scaling would put it shows that the
    // text is neither rotated nor mirrored.
    const Vector2 diagonal = painter.ToPixels(Vector2(PROBE)) - now.origin;
    const bool isUpright = glm::distance(diagonal, Vector2(PROBE * now.pixelsPerUnit)) < 0.05f;
    // At LARGEST_RASTER and above the size is clamped, so stamp pixels could no longer match
    // screen pixels one to one.
    now.sharp = keepsScale && (isFresh || now.origin == last.origin) && isUpright && wanted < LARGEST_RASTER;
}

void Text::DrawLayer(Painter& painter, const Rect& rect, float spread, std::optional<Colour> colour) const {
    const auto& lines = m_fitted->block.lines;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        Vector2 pen = LineOrigin(rect, line);
        for (std::size_t index = lines[line].begin; index < lines[line].end; ++index) {
            const TextLayout::Cell& cell = m_shaped->Cells()[index];
            // Spaces leave no ink and only move the pen.
            if (cell.glyph.ink.width > 0) {
                const Colour own = cell.colour ? cell.colour->WithAlpha(cell.colour->a * GetColour().a) : GetColour();
                DrawGlyph(painter, cell.glyph, pen + cell.glyph.offset * m_fitted->size, spread, colour.value_or(own));
            }
            pen.x += cell.glyph.advance * m_fitted->size;
        }
    }
}

void Text::DrawGlyph(Painter& painter, const Glyph& glyph, Vector2 pen, float spread, Colour colour) const {
    const float em = m_onScreen.rasterSize;
    // When sharp, a stamp pixel covers one screen pixel; otherwise the stamp is stretched to the
    // fitted size.
    const float unitsPerPixel = m_onScreen.sharp ? 1 / m_onScreen.pixelsPerUnit : m_fitted->size / em;
    float phase = 0;
    if (m_onScreen.sharp) {
        const Vector2 exact = m_onScreen.origin + pen / unitsPerPixel;
        // Small text keeps quarter-pixel places across, so that its spacing stays even. An x of
        // 10.6 becomes pixel 10 with phase 0.5; above 48 pixels per em it becomes 11 with phase 0.
        const float x = em <= LARGEST_FINELY_PLACED ? ToGrain(exact.x) : std::round(exact.x);
        phase = x - std::floor(x);
        pen = (Vector2(std::floor(x), std::round(exact.y)) - m_onScreen.origin) * unitsPerPixel;
    }
    // The outline shrinks with fitted text.
    const float spreadPixels = Clamp(ToGrain(spread * em / m_size), 0, LARGEST_SPREAD);
    // Rounding outwards gives the raster whole pixels, with one to spare on each side for soft
    // edges.
    const Vector2 low = glm::floor(glyph.ink.Min() * em - spreadPixels - 1.0f);
    const Vector2 high = glm::ceil(glyph.ink.Max() * em + Vector2(phase, 0) + spreadPixels + 1.0f);
    const GlyphRaster raster{em, spreadPixels, Vector2(phase, 0) - low, high - low};
    painter.DrawStamp(Rect::Between(pen + low * unitsPerPixel, pen + high * unitsPerPixel), colour,
                      StampKey(glyph.id, em, spreadPixels, phase),
                      [&] { return Services::Get<Fonts>().Rasterise(glyph.id, raster); });
}

void Text::DrawIcon(Painter& painter, const Rect& rect, Colour colour) const {
    if (m_icon) {
        const Vector2 spare = rect.Size() - m_fitted->extent;
        const float side = ICON_SIZE * m_fitted->size;
        // The icon is centred on the whole block, not on its first line.
        const float middle = rect.Max().y - spare.y * ShareBefore(m_verticalAlign) - m_fitted->extent.y / 2;
        painter.DrawSprite({rect.x + spare.x * ShareBefore(m_align), middle - side / 2, side, side}, {.colour = colour},
                           *m_icon);
    }
}

void Text::DrawCaret(Painter& painter, const Rect& rect) const {
    const auto& lines = m_fitted->block.lines;
    const Vector2 origin = LineOrigin(rect, lines.size() - 1);
    // Reaches from 0.205 em below the baseline to 0.945 above it, half a caret's width after the
    // last line.
    const Vector2 low(lines.back().width + CARET_WIDTH / 2, MIDDLE_ABOVE_BASELINE - LINE_HEIGHT / 2);
    const Vector2 high = low + Vector2(CARET_WIDTH, LINE_HEIGHT);
    painter.DrawShape(Rect::Between(origin + low * m_fitted->size, origin + high * m_fitted->size),
                      {.colour = GetColour(), .radius = m_fitted->size});
}

} // namespace Engine
