/*
 * Turns a picture's coats into a transparent PNG with lines where neighbouring colours differ. The
 * borders are found on the fine grid, thickened, and then averaged in blocks of two by two. The
 * background's brightness decides the ink.
 */
#include "content/Stencil.h"

#include "content/Picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Content {

namespace {

constexpr int SIZE = 512;
/// Lines are found at twice the size and averaged down, which smooths them with only five shades and keeps files small.
constexpr int FINE_SIZE = 2 * SIZE;
constexpr float LINE_RADIUS = 2.4f;

constexpr SDL_Color DARK_INK{45, 42, 69, 140};
constexpr SDL_Color LIGHT_INK{255, 255, 255, 170};

Mask Borders(const std::vector<Coat>& coats) {
    const auto colours = Grid<Engine::Colour>::From(FINE_SIZE, [&](Pixel pixel) {
        // The first coat in the list that is visible at a pixel gives its colour. Where none is,
        // the first coat's colour is used, so the list must not be empty.
        const auto top = std::ranges::find_if(coats, [&](const Coat& coat) { return coat.visible[pixel] != 0; });
        return (top == coats.end() ? coats.front() : *top).colour;
    });
    return Mask::From(FINE_SIZE, [&](Pixel pixel) {
        // Looking back on each axis only marks a border on one side. The clamp makes the first row
        // and column compare with themselves, so the picture's edge is no border.
        const Pixel before = glm::max(pixel - 1, 0);
        return colours[pixel] != colours[{before.x, pixel.y}] || colours[pixel] != colours[{pixel.x, before.y}];
    });
}

bool IsDark(const Engine::Colour& colour) {
    // Green weighs most, as it looks brightest: pure green gives 0.59 and is light, pure blue
    // gives 0.11 and is dark.
    return 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b < 0.5f;
}

} // namespace

void WriteStencil(const Picture& picture) {
    const Mask lines = Grow(Borders(picture.Coats(FINE_SIZE)), LINE_RADIUS);
    const SDL_Color ink = IsDark(picture.background) ? LIGHT_INK : DARK_INK;
    auto image = Grid<SDL_Color>::From(SIZE, [&](Pixel pixel) {
        const Pixel fine = pixel * 2;
        const int covered = lines[fine] + lines[fine + Pixel(1, 0)] + lines[fine + Pixel(0, 1)] + lines[fine + 1];
        // With two of the four fine pixels covered, an ink alpha of 140 becomes 140 * 2 / 4 = 70.
        return SDL_Color{ink.r, ink.g, ink.b, static_cast<Uint8>(ink.a * covered / 4)};
    });

    std::filesystem::create_directories(picture.StencilFile().parent_path());
    // The surface borrows the pixels of `image`, which must outlive it. A row takes 4 * 512 = 2048
    // bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(&image[{0, 0}], SIZE, SIZE, 32, 4 * SIZE, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, picture.StencilFile().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", picture.StencilFile().string(), IMG_GetError()));
    }
}

} // namespace Content
