#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Content {

using Pixel = glm::ivec2;

/// Points in the pixel coordinates of a grid.
using Path = std::vector<Engine::Vector2>;

/// A square of values, row by row from the top.
template <class T>
class Grid {
public:
    explicit Grid(int size, T value = {}) : m_size(size), m_values(static_cast<std::size_t>(size * size), value) {}

    /// The grid that holds `valueAt(pixel)` at every pixel.
    static Grid From(int size, auto valueAt) {
        Grid grid(size);
        grid.ForEach([&](Pixel pixel) { grid[pixel] = valueAt(pixel); });
        return grid;
    }

    int Size() const { return m_size; }
    bool Contains(Pixel pixel) const { return pixel.x >= 0 && pixel.y >= 0 && pixel.x < m_size && pixel.y < m_size; }

    T& operator[](Pixel pixel) { return m_values[pixel.y * m_size + pixel.x]; }
    T operator[](Pixel pixel) const { return m_values[pixel.y * m_size + pixel.x]; }

    /// Like [], but zero outside the grid.
    T At(Pixel pixel) const { return Contains(pixel) ? (*this)[pixel] : T{}; }

    void ForEach(auto visit) const {
        for (int y = 0; y < m_size; ++y) {
            for (int x = 0; x < m_size; ++x) {
                visit(Pixel(x, y));
            }
        }
    }

private:
    int m_size;
    std::vector<T> m_values;
};

/// A set of pixels: those that are not zero.
using Mask = Grid<std::uint8_t>;

/// Pixels that touch one another.
using Patch = std::vector<Pixel>;

Mask operator&(const Mask& a, const Mask& b);
Mask operator|(const Mask& a, const Mask& b);
Mask operator~(const Mask& mask);

/// How far each pixel of the mask is from the nearest one that is not. The grid's border does not count as an edge.
Grid<float> Depth(const Mask& mask);

Mask Shrink(const Mask& mask, float distance);
Mask Grow(const Mask& mask, float distance);

/// The mask's connected parts, largest first.
std::vector<Patch> Patches(const Mask& mask);
Mask ToMask(const Patch& patch, int size);
Engine::Vector2 Centre(const Patch& patch);

/// The closed borders of the mask's parts and of their holes, with one point for each pixel's step.
std::vector<Path> Contours(const Mask& mask);

/// The line along the middle of a patch, between its two farthest ends.
Path Spine(const Patch& patch, int size);

/// Takes the pixels within `radius` of the path out of the mask.
void Erase(Mask& mask, const Path& path, float radius);

/// The same line with its points `step` apart; both ends stay.
Path Resample(const Path& path, float step);

/// Averages every point with up to `reach` neighbours on each side; both ends stay.
Path Smooth(const Path& path, int reach);

float DistanceToSegment(Engine::Vector2 point, Engine::Vector2 from, Engine::Vector2 to);

} // namespace Content
