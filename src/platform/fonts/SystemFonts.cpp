/*
 * Turns text into positioned glyphs with HarfBuzz and draws them with FreeType, from font files
 * that fontconfig locates. Shaping splits the text into runs that share a face, and gives each
 * glyph an id that holds both the face's style and the glyph's index; drawing takes that id apart
 * again to reach the same face. Faces open on first use and stay open, while the located files are
 * shared by the whole process. Shaping measures in ems, and pixels appear only when a glyph is
 * drawn.
 */
#include "platform/fonts/SystemFonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>
#include <span>
#include <stdexcept>

namespace Platform {

namespace {

using Engine::Bitmap;
using Engine::Glyph;
using Engine::GlyphRaster;
using Engine::Vector2;

// The release function is part of the type, so the deleter stores nothing. `std::unique_ptr` does
// not call it for a null handle.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

struct FaceStyle {
    const char* pattern;
    float thickening; ///< In ems. One family has no bold, and the other's is too light for a game.
};

/// Regular and bold, then their fall-backs.
constexpr std::array<FaceStyle, 4> STYLES = {{{"Comfortaa:style=Regular", 0},
                                              {"Comfortaa:style=Bold", 0.034f},
                                              {"WenQuanYi Micro Hei", 0},
                                              {"WenQuanYi Micro Hei", 0.028f}}};
// Added to a style to reach its fall-back: regular 0 leads to 2 and bold 1 to 3. The order of
// `STYLES` has to keep this distance.
constexpr std::size_t TO_FALLBACK = 2;
// The low 16 bits of a glyph's id are its index in the font and the bits above are the style:
// style 3 and index 5 give 0x30005.
constexpr int GLYPH_BITS = 16;
// FreeType's outline coordinates count 64ths of a pixel.
constexpr float SUBPIXELS = 64;

struct FontFile {
    std::string path;
    int index = 0;
};

/// A family that is not installed gets the system's nearest match.
FontFile Locate(FcConfig* config, const char* name) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    // Both substitutions have to come before the match, which expects a completed pattern.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config, pattern.get(), &result));
    FontFile file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch) {
        // The path belongs to `match`, so it is copied before that is released. If nothing
        // matches, it stays empty and `Face` throws when it tries to open it.
        file.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    }
    return file;
}

const FontFile& FileOf(std::size_t style) {
    // Filled on the first call and then kept, as loading the font configuration is slow. The
    // strings are copies, so the configuration can go.
    static const auto s_files = [] {
        const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        std::array<FontFile, STYLES.size()> files;
        std::ranges::transform(STYLES, files.begin(),
                               [&](const FaceStyle& each) { return Locate(config.get(), each.pattern); });
        return files;
    }();
    return s_files.at(style);
}

/// Adds what the outline covers to the bitmap's alpha.
void Cover(FT_Library library, FT_Outline& outline, Bitmap& bitmap) {
    FT_Raster_Params parameters{};
    // In direct mode FreeType hands over spans of coverage instead of filling a bitmap of its own.
    // The clip box keeps them within the pixels, so the callback needs no bounds check.
    parameters.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    parameters.clip_box = {0, 0, bitmap.width, bitmap.height};
    parameters.user = &bitmap;
    parameters.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        Bitmap& target = *static_cast<Bitmap*>(user);
        for (const FT_Span& span : std::span(spans, static_cast<std::size_t>(count))) {
            for (int x = span.x; x < span.x + span.len; ++x) {
                // Row 0 receives the outline's lowest row, because y grows upwards in FreeType. A
                // pixel has four bytes with alpha last: in a bitmap 10 wide, x 3 and y 2 lead to
                // byte 95.
                std::uint8_t& alpha = target.pixels[static_cast<std::size_t>(y * target.width + x) * 4 + 3];
                // Coverage from the fill and from the edge can overlap, so the sum stops at 255
                // instead of wrapping round: 200 and 100 give 255.
                alpha = static_cast<std::uint8_t>(std::min(alpha + span.coverage, 255));
            }
        }
    };
    FT_Outline_Render(library, &outline, &parameters);
}

/// Covers everything within `radius` pixels of the outline's edge.
void CoverEdge(FT_Library library, FT_Outline& outline, float radius, Bitmap& bitmap) {
    FT_Stroker created = nullptr;
    if (FT_Stroker_New(library, &created) != 0) {
        return;
    }
    const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(created);
    FT_Stroker_Set(created, std::lround(radius * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_UInt points = 0;
    FT_UInt contours = 0;
    FT_Outline band{};
    if (FT_Stroker_ParseOutline(created, &outline, 0) == 0 && FT_Stroker_GetCounts(created, &points, &contours) == 0 &&
        FT_Outline_New(library, points, static_cast<FT_Int>(contours), &band) == 0) {
        // `FT_Outline_New` sets these to the full size, but the export appends after the points
        // already counted, so it has to start from none.
        band.n_points = 0;
        band.n_contours = 0;
        FT_Stroker_Export(created, &band);
        Cover(library, band, bitmap);
        FT_Outline_Done(library, &band);
    }
}

/// One font file, open for shaping and for drawing.
class Face {
public:
    Face(FT_Library library, std::size_t style) : m_library(library), m_style(style) {
        const FontFile& file = FileOf(style);
        FT_Face outlines = nullptr;
        if (FT_New_Face(library, file.path.c_str(), file.index, &outlines) != 0) {
            throw std::runtime_error(std::string("The font ") + STYLES.at(style).pattern + " is not installed");
        }
        m_outlines.reset(outlines);
        // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
        // local handles may be released here.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), static_cast<unsigned>(file.index)));
        m_shaper.reset(hb_font_create(face.get()));
    }

    bool Has(char32_t character) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(m_shaper.get(), character, &glyph) != 0;
    }

    /// Appends the glyphs of the characters from `begin` up to `end`.
    void Shape(const std::vector<hb_codepoint_t>& text, std::size_t begin, std::size_t end,
               std::vector<Glyph>& glyphs) const {
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        // The whole text is passed along with the range, so the shaper sees the neighbouring
        // characters and each cluster is an index into the whole text, not into the run.
        hb_buffer_add_codepoints(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                                 static_cast<int>(end - begin));
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        // The guess below only fills in what is unset. Without this line it would take the
        // language from the process's locale, and shaping could differ between machines.
        hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(m_shaper.get(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            const float advance = ToEms(placed[i].x_advance, 0).x;
            // After shaping, `codepoint` holds the glyph's index, no longer a character.
            glyphs.push_back({.id = static_cast<std::uint32_t>(m_style) << GLYPH_BITS | shaped[i].codepoint,
                              .cluster = shaped[i].cluster,
                              .advance = advance > 0 ? advance + Thickening() / 2 : 0,
                              .offset = ToEms(placed[i].x_offset, placed[i].y_offset),
                              .ink = InkOf(shaped[i].codepoint)});
        }
    }

    Bitmap Rasterise(FT_UInt glyph, const GlyphRaster& raster) const {
        Bitmap bitmap = Bitmap::Filled(raster.size.x, raster.size.y, Engine::Colour::White().WithAlpha(0));
        // Unscaled loading gives the points in font units, which the loop below places itself. If
        // it fails, the glyph comes out fully transparent.
        if (FT_Load_Glyph(m_outlines.get(), glyph, FT_LOAD_NO_SCALE) != 0) {
            return bitmap;
        }
        FT_Outline& outline = m_outlines->glyph->outline;
        for (FT_Vector& point : std::span(outline.points, static_cast<std::size_t>(outline.n_points))) {
            // With 1000 units per em, 40 pixels per em and an origin of 2, a coordinate of 500
            // becomes (0.5 * 40 + 2) * 64 = 1408.
            const Vector2 place = (ToEms(point.x, point.y) * raster.pixelsPerEm + raster.origin) * SUBPIXELS;
            point = {std::lround(place.x), std::lround(place.y)};
        }
        if (const FT_Pos thickening = std::lround(Thickening() * raster.pixelsPerEm * SUBPIXELS); thickening > 0) {
            FT_Outline_Embolden(&outline, thickening);
            // Emboldening grows the outline to the right and upwards, so half of the growth is
            // taken back to keep it centred. At 100 pixels per em, 0.034 gives a thickening of 218
            // and a shift of -109.
            FT_Outline_Translate(&outline, -thickening / 2, -thickening / 2);
        }
        Cover(m_library, outline, bitmap);
        if (raster.spread > 0) {
            // Follows the emboldening, so that the spread is measured from the thickened edge.
            CoverEdge(m_library, outline, raster.spread, bitmap);
        }
        return bitmap;
    }

private:
    float Thickening() const { return STYLES.at(m_style).thickening; }
    // Serves both libraries: a new HarfBuzz font is scaled to the units per em, the same units as
    // FreeType's unscaled outlines.
    Vector2 ToEms(long x, long y) const { return Vector2(x, y) / static_cast<float>(m_outlines->units_per_EM); }

    Engine::Rect InkOf(hb_codepoint_t glyph) const {
        hb_glyph_extents_t box{};
        if (hb_font_get_glyph_extents(m_shaper.get(), glyph, &box) == 0 || box.width == 0) {
            return {};
        }
        // HarfBuzz measures from the top edge with a negative height, so the sum is the bottom
        // edge: 700 and -710 give -10. The box is widened to leave room for the thickening.
        return Engine::Rect::Between(ToEms(box.x_bearing, box.y_bearing + box.height) - Thickening(),
                                     ToEms(box.x_bearing + box.width, box.y_bearing) + Thickening());
    }

    FT_Library m_library;
    std::size_t m_style;
    Owned<FT_FaceRec_, FT_Done_Face> m_outlines;
    Owned<hb_font_t, hb_font_destroy> m_shaper;
};

class SystemFonts final : public Engine::Fonts {
public:
    SystemFonts() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            throw std::runtime_error("FreeType could not be started");
        }
        m_library.reset(library);
    }

    std::vector<Glyph> Shape(std::u32string_view text, bool bold) override {
        const std::vector<hb_codepoint_t> characters(text.begin(), text.end());
        std::vector<Glyph> glyphs;
        for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
            const Face& face = FaceFor(text[begin], bold);
            // Faces are compared by address, which works because each stays in its place in
            // `m_faces`. The first character always matches its own face, so a run is never empty
            // and the outer loop moves on.
            while (end < text.size() && &FaceFor(text[end], bold) == &face) {
                ++end;
            }
            face.Shape(characters, begin, end, glyphs);
        }
        return glyphs;
    }

    Bitmap Rasterise(std::uint32_t glyph, const GlyphRaster& raster) override {
        return Open(glyph >> GLYPH_BITS).Rasterise(glyph & ((1U << GLYPH_BITS) - 1), raster);
    }

private:
    const Face& Open(std::size_t style) {
        std::optional<Face>& face = m_faces.at(style);
        // Opening can throw, so a font that cannot be loaded shows up at its first use, not when
        // `SystemFonts` is built.
        return face ? *face : face.emplace(m_library.get(), style);
    }

    const Face& FaceFor(char32_t character, bool bold) {
        const std::size_t style = bold ? 1 : 0;
        // The fall-back is opened only once the main face lacks a character. If neither has it,
        // the main face is kept and supplies its glyph for missing characters.
        const bool fallsBack = !Open(style).Has(character) && Open(style + TO_FALLBACK).Has(character);
        return Open(fallsBack ? style + TO_FALLBACK : style);
    }

    // Declared before the faces so that it is destroyed after them: each face has to be released
    // while its library still exists.
    Owned<FT_LibraryRec_, FT_Done_FreeType> m_library;
    std::array<std::optional<Face>, STYLES.size()> m_faces;
};

} // namespace

std::shared_ptr<Engine::Fonts> OpenFonts() {
    return std::make_shared<SystemFonts>();
}

} // namespace Platform
