/*
 * Turns PNG, JPEG and SVG data into bitmaps, and bitmaps into PNG data, through SDL surfaces. The
 * size is worked out and checked before SDL_image sees the data: read from the header for PNG and
 * JPEG, computed from the scale for SVG. Bitmaps hold their bottom row first and surfaces their
 * top row, so ToBitmap and ToSurface both turn the rows over.
 */
#include "platform/graphics/SdlImageCodec.h"

#include "platform/graphics/SdlSurface.h"

#include <SDL_image.h>

#include <cstring>

namespace Platform {

namespace {

using Engine::Bitmap;
using Stream = SdlPointer<SDL_RWops, &SDL_RWclose>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";

/// Bytes past the end count as 0.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // The cast keeps a byte above 0x7F from being extended with its sign. Bytes 01 02 give 1
        // << 8 | 2 = 258.
        number = number << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0U);
    }
    return number;
}

// A PNG starts with its IHDR chunk: the type is at byte 12, the width at 16 and the height at 20.
// Anything else gives zero, which IsAcceptable refuses.
glm::uvec2 PngSize(std::string_view bytes) {
    const bool hasHeader = bytes.size() > 24 && bytes.substr(12, 4) == "IHDR";
    return hasHeader ? glm::uvec2(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)) : glm::uvec2(0);
}

/// Follows the segments to the frame header. Anything that a decoder might read in another way gives zero.
glm::uvec2 JpegSize(std::string_view bytes) {
    // Starts behind the two bytes of the start marker. Each round moves on by at least one byte,
    // and past the end BigEndian gives 0, so the loop ends on any input.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (marker >= 0xC0 && marker <= 0xC2) {
            // The frame header states the height before the width.
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        if (marker != 0xC4 && marker < 0xDB) {
            break;
        }
        // A second 0xFF is only filler and is stepped over alone. Otherwise the length counts its
        // own two bytes but not the marker: a segment at 2 with length 16 leads to 20.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return {0, 0};
}

// Taken as unsigned, so that a huge side in a header is refused here and does not turn negative
// when SizeOf converts it.
bool IsAcceptable(glm::uvec2 size) {
    return std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= SdlImageCodec::MAX_SIDE;
}

// The stream reads the bytes in place, so they must outlive it.
Stream StreamOf(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), Engine::TruncateToInt(static_cast<double>(bytes.size()))));
}

std::uint8_t* RowOf(const SDL_Surface& surface, int row) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(row) * surface.pitch;
}

/// The top left `size` pixels of what was loaded.
std::optional<Bitmap> ToBitmap(const SdlSurface& loaded, glm::ivec2 size) {
    const SdlSurface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) {
        return std::nullopt;
    }
    Bitmap bitmap = Bitmap::Filled(std::min(size.x, surface->w), std::min(size.y, surface->h), Engine::Colour::Clear());
    for (int y = 0; y < bitmap.height; ++y) {
        // Of a bitmap 3 rows high, row 0 comes from surface row 2. Rows are copied one by one
        // because a surface may pad its own.
        std::memcpy(&bitmap.pixels[bitmap.Offset(0, y)], RowOf(*surface, bitmap.height - 1 - y),
                    bitmap.Offset(bitmap.width, 0));
    }
    return bitmap;
}

} // namespace

SdlSurface ToSurface(const Bitmap& bitmap) {
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
    // A bitmap without width has no pixels to take the address of, so the loop is skipped for it.
    for (int y = 0; surface && bitmap.width > 0 && y < bitmap.height; ++y) {
        std::memcpy(RowOf(*surface, bitmap.height - 1 - y), &bitmap.pixels[bitmap.Offset(0, y)],
                    bitmap.Offset(bitmap.width, 0));
    }
    return surface;
}

std::optional<Bitmap> SdlImageCodec::Decode(std::string_view bytes) const {
    const std::optional<glm::ivec2> size = SizeOf(bytes);
    const Stream stream = StreamOf(bytes);
    if (!size || !stream) {
        return std::nullopt;
    }
    const bool isPng = bytes.starts_with(PNG_SIGNATURE);
    // The signature picks the decoder, so SDL_image never guesses at another format.
    return ToBitmap(SdlSurface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())), *size);
}

std::optional<glm::ivec2> SdlImageCodec::SizeOf(std::string_view bytes) const {
    const bool isPng = bytes.starts_with(PNG_SIGNATURE);
    if (!isPng && !bytes.starts_with(JPEG_SIGNATURE)) {
        return std::nullopt;
    }
    const glm::uvec2 size = isPng ? PngSize(bytes) : JpegSize(bytes);
    return IsAcceptable(size) ? std::optional(glm::ivec2(size)) : std::nullopt;
}

std::optional<Bitmap> SdlImageCodec::Rasterise(std::string_view svg, float scale) const {
    const Engine::Vector2 wanted = Engine::SvgSize(svg) * scale;
    // A small picture still gets a pixel: 0.3 rounds to 0 and becomes 1.
    const glm::ivec2 size(std::max(Engine::RoundToInt(wanted.x), 1), std::max(Engine::RoundToInt(wanted.y), 1));
    const Stream stream = StreamOf(svg);
    // The wanted size is tested itself, since the minimum of 1 would hide a zero. Put this way
    // round, the test also refuses a size that is not a number.
    if (!(wanted.x > 0 && wanted.y > 0) || !IsAcceptable(size) || !stream) {
        return std::nullopt;
    }
    return ToBitmap(SdlSurface(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)), size);
}

std::string SdlImageCodec::EncodePng(const Bitmap& bitmap) const {
    const SdlSurface surface = ToSurface(bitmap);
    // Freed with SDL_FreeRW and not closed, as no close function is set on it.
    const SdlPointer<SDL_RWops, &SDL_FreeRW> stream(SDL_AllocRW());
    if (!surface || !stream) {
        return {};
    }
    std::string bytes;
    stream->hidden.unknown.data1 = &bytes;
    // Appends what SDL_image writes to the string, and reports all of it as written.
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0 ? bytes : std::string();
}

} // namespace Platform
