/*
 * Measures and reshapes square pixel masks, and turns them into lines that a brush can follow.
 * Shrink, Grow and Spine all rest on Depth: the first two compare it with a distance, and Spine
 * looks for a route that favours deep pixels. Patches and FollowBorder both count pixels that
 * touch at a corner as connected, so a patch has a single outer border. Pixel centres lie at whole
 * coordinates.
 */
#include "content/Mask.h"

#include <algorithm>
#include <array>
#include <functional>
#include <queue>
#include <tuple>

namespace Content {

namespace {

using Engine::Vector2;

constexpr float FAR = 1e6f;

/// The first four come before a pixel in reading order, and the last four are their opposites.
const std::array<Pixel, 8> NEIGHBOURS{{{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}}};

/// Weighted so that a sum of steps stays within 5% of the straight distance.
float StepLength(Pixel step) {
    return step.x != 0 && step.y != 0 ? 1.37f : 0.96f;
}

// Lowers a pixel's depth to the best offer from four neighbours that this pass has already
// visited; a `side` of -1 flips them to their opposites for the backward pass.
void Relax(Grid<float>& depth, Pixel pixel, int side) {
    for (int i = 0; i < 4 && depth[pixel] > 0; ++i) {
        const Pixel neighbour = pixel + NEIGHBOURS[i] * side;
        // At() would read zero beyond the grid and so turn its border into an edge.
        if (depth.Contains(neighbour)) {
            depth[pixel] = std::min(depth[pixel], depth[neighbour] + StepLength(NEIGHBOURS[i]));
        }
    }
}

/// Walks along pixel corners with the mask on its right hand, and ticks off the top edges that it passes.
Path FollowBorder(const Mask& mask, Pixel start, Mask& passed) {
    const Pixel east(1, 0);
    Path path;
    Pixel corner = start;
    Pixel heading = east;
    // The heading is part of the end test because a border passes the same corner twice where two
    // pixels touch only diagonally.
    do {
        if (heading == east) {
            passed[corner] = 1;
        }
        // Corner (x, y) is the top left one of pixel (x, y). A lone pixel at (5, 5) gives (4.5,
        // 4.5), (5.5, 4.5), (5.5, 5.5) and (4.5, 5.5); the start is not repeated.
        path.push_back(Vector2(corner) - 0.5f);
        corner += heading;
        const Pixel right(-heading.y, heading.x);
        // Tests the pixel ahead on the left before the one ahead on the right, which is what joins
        // diagonal neighbours. Each component is 0 or -2 before halving, so the division is exact.
        if (mask.At(corner + (heading - right - 1) / 2)) {
            heading = -right;
        } else if (!mask.At(corner + (heading + right - 1) / 2)) {
            heading = right;
        }
    } while (corner != start || heading != east);
    return path;
}

/// The way back to `start` from the pixel that is hardest to reach, where deep pixels are the easiest to cross.
Path WayFromFarthest(const Grid<float>& depth, Pixel start) {
    using Visit = std::tuple<float, int, int>;
    Grid<float> costs(depth.Size(), FAR);
    Grid<Pixel> previous(depth.Size());
    std::priority_queue<Visit, std::vector<Visit>, std::greater<>> open;
    costs[start] = 0;
    open.emplace(0.0f, start.x, start.y);
    Pixel farthest = start;
    while (!open.empty()) {
        const auto [cost, x, y] = open.top();
        open.pop();
        const Pixel pixel(x, y);
        // A cheaper way to this pixel was found after this entry was queued.
        if (cost > costs[pixel]) {
            continue;
        }
        // Pixels come off the queue in order of cost, so the last one to get here is the farthest.
        farthest = pixel;
        for (const Pixel& step : NEIGHBOURS) {
            const Pixel next = pixel + step;
            // A straight step costs 1 onto a rim pixel of depth 0.96 but 0.1 onto one of depth
            // 9.6, which pulls the way to the middle.
            const float nextCost = depth.At(next) > 0 ? cost + StepLength(step) / depth[next] : FAR;
            if (nextCost < costs.At(next)) {
                costs[next] = nextCost;
                previous[next] = pixel;
                open.emplace(nextCost, next.x, next.y);
            }
        }
    }
    Path way{farthest};
    for (Pixel pixel = farthest; pixel != start; pixel = previous[pixel]) {
        way.emplace_back(previous[pixel]);
    }
    return way;
}

} // namespace

// Both masks must have the same size, as `b` is indexed without a bounds check.
Mask operator&(const Mask& a, const Mask& b) {
    return Mask::From(a.Size(), [&](Pixel pixel) { return a[pixel] && b[pixel]; });
}

Mask operator|(const Mask& a, const Mask& b) {
    return Mask::From(a.Size(), [&](Pixel pixel) { return a[pixel] || b[pixel]; });
}

Mask operator~(const Mask& mask) {
    // Logical rather than bitwise: ~1 would leave 254, which still counts as set.
    return Mask::From(mask.Size(), [&](Pixel pixel) { return !mask[pixel]; });
}

// Distances spread from the bare pixels in reading order, then in the reverse order. A strip three
// pixels wide gets 0.96, 1.92, 0.96. If no pixel is bare, every depth stays FAR.
Grid<float> Depth(const Mask& mask) {
    auto depth = Grid<float>::From(mask.Size(), [&](Pixel pixel) { return mask[pixel] ? FAR : 0; });
    depth.ForEach([&](Pixel pixel) { Relax(depth, pixel, 1); });
    depth.ForEach([&](Pixel pixel) { Relax(depth, mask.Size() - 1 - pixel, -1); });
    return depth;
}

Mask Shrink(const Mask& mask, float distance) {
    const Grid<float> depth = Depth(mask);
    // Shrinking a strip five pixels wide by 2 keeps only its middle line, at depth 2.88.
    return Mask::From(mask.Size(), [&](Pixel pixel) { return depth[pixel] > distance; });
}

Mask Grow(const Mask& mask, float distance) {
    return ~Shrink(~mask, distance);
}

std::vector<Patch> Patches(const Mask& mask) {
    std::vector<Patch> patches;
    Mask left = mask;
    left.ForEach([&](Pixel seed) {
        if (!left[seed]) {
            return;
        }
        left[seed] = 0;
        Patch& patch = patches.emplace_back(1, seed);
        // The patch doubles as the queue of its own flood fill. Clearing a pixel in `left` before
        // adding it keeps it from entering twice.
        for (std::size_t i = 0; i < patch.size(); ++i) {
            for (const Pixel& step : NEIGHBOURS) {
                if (const Pixel next = patch[i] + step; left.At(next)) {
                    left[next] = 0;
                    patch.push_back(next);
                }
            }
        }
    });
    // Patches of equal size stay in reading order, so the result is repeatable.
    std::ranges::stable_sort(patches, std::greater{}, &Patch::size);
    return patches;
}

Mask ToMask(const Patch& patch, int size) {
    Mask mask(size);
    for (const Pixel& pixel : patch) {
        mask[pixel] = 1;
    }
    return mask;
}

// The patch must not be empty, and the centre of a ring or a crescent may lie outside it.
Vector2 Centre(const Patch& patch) {
    Vector2 sum(0);
    for (const Pixel& pixel : patch) {
        sum += pixel;
    }
    return sum / static_cast<float>(patch.size());
}

std::vector<Path> Contours(const Mask& mask) {
    std::vector<Path> contours;
    Mask passed(mask.Size());
    mask.ForEach([&](Pixel pixel) {
        // Every border has a top edge, and for a hole that is the mask pixel just below it. The
        // first contour found is always an outer one.
        if (mask[pixel] && !passed[pixel] && !mask.At(pixel - Pixel(0, 1))) {
            contours.push_back(FollowBorder(mask, pixel, passed));
        }
    });
    return contours;
}

Path Spine(const Patch& patch, int size) {
    const Grid<float> depth = Depth(ToMask(patch, size));
    // The inner search finds one end, starting from an arbitrary pixel; the outer search runs from
    // there to the opposite end.
    return WayFromFarthest(depth, WayFromFarthest(depth, patch.front()).front());
}

void Erase(Mask& mask, const Path& path, float radius) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector2& from = path[i];
        // The last point is paired with itself, so a path of one point still erases a disc.
        const Vector2& to = path[std::min(i + 1, path.size() - 1)];
        const Pixel min = glm::max(Pixel(glm::min(from, to) - radius), 0);
        const Pixel max = glm::min(Pixel(glm::max(from, to) + radius), mask.Size() - 1);
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                if (mask[{x, y}] && DistanceToSegment(Vector2(x, y), from, to) <= radius) {
                    mask[{x, y}] = 0;
                }
            }
        }
    }
}

Path Resample(const Path& path, float step) {
    Path even{path.front()};
    float along = step;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        for (; along < length; along += step) {
            even.push_back(Engine::Lerp(path[i - 1], path[i], along / length));
        }
        // Carries the remainder round the corner. With a step of 2 and two segments of length 3,
        // points fall at 0, 2, 4 and 6 along the line.
        along -= length;
    }
    even.push_back(path.back());
    return even;
}

Path Smooth(const Path& path, int reach) {
    Path smooth;
    const int count = static_cast<int>(path.size());
    for (int i = 0; i < count; ++i) {
        // The window shrinks evenly towards the ends: with a reach of 3, the second point averages
        // three points and the first only itself.
        const int span = std::min({reach, i, count - 1 - i});
        Vector2 sum(0);
        for (int j = i - span; j <= i + span; ++j) {
            sum += path[j];
        }
        smooth.push_back(sum / static_cast<float>(2 * span + 1));
    }
    return smooth;
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // The projection of the point as a fraction of the segment. Erase passes equal ends for a
    // path's last point, which makes both products zero.
    const float share = Engine::Ratio(glm::dot(point - from, along), glm::dot(along, along));
    return glm::distance(point, Engine::Lerp(from, to, share));
}

} // namespace Content
