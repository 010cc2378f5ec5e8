/*
 * Reduces a stroke to the points that shape it. The reduction fixes the end points, lets a
 * recursive search add each corner that strays too far from the chord around it, and then copies
 * the chosen points and their times in order.
 */
#include "game/recording/DouglasPeucker.h"

#include <set>

namespace DouglasPeucker {

namespace {

// Looks only at points strictly between `first` and `last`. The farthest one, if beyond the
// tolerance, is kept and splits the range in two; otherwise the whole range is dropped. Index 0
// can stand for "none" because the search starts at 1 or later.
void KeepCorners(const std::vector<Engine::Vector2>& points, std::size_t first, std::size_t last, double tolerance,
                 std::set<std::size_t>& kept) {
    double greatestDistance = 0;
    std::size_t farthest = 0;
    for (std::size_t index = first + 1; index < last; ++index) {
        const double distance = PerpendicularDistance(points[first], points[last], points[index]);
        if (distance > greatestDistance) {
            greatestDistance = distance;
            farthest = index;
        }
    }
    if (greatestDistance > tolerance && farthest != 0) {
        kept.insert(farthest);
        KeepCorners(points, first, farthest, tolerance, kept);
        KeepCorners(points, farthest, last, tolerance, kept);
    }
}

} // namespace

std::vector<Engine::Vector2> DouglasPeuckerReduction(const std::vector<Engine::Vector2>& points, double tolerance,
                                                     const std::vector<float>& times, std::vector<float>& timesToKeep) {
    if (points.size() <= 2) {
        return points;
    }
    // The ends of a closed shape span no line, so it is measured up to its last distinct point.
    std::size_t lastDistinct = points.size() - 1;
    while (lastDistinct > 0 && points[lastDistinct] == points.front()) {
        --lastDistinct;
    }
    // The set sorts the indices and merges equal ones. For a closed square of five points, where
    // the last equals the first, it starts as 0, 3 and 4.
    std::set<std::size_t> kept{0, lastDistinct, points.size() - 1};
    KeepCorners(points, 0, lastDistinct, tolerance, kept);

    std::vector<Engine::Vector2> reduced;
    for (const std::size_t index : kept) {
        reduced.push_back(points[index]);
        timesToKeep.push_back(times.at(index));
    }
    return reduced;
}

double PerpendicularDistance(glm::dvec2 first, glm::dvec2 second, glm::dvec2 point) {
    const glm::dvec2 along = second - first;
    const glm::dvec2 across = point - first;
    const double length = glm::length(along);
    // The cross product is the area of a parallelogram, and dividing by its base gives the height.
    // For (0,0), (4,0) and the point (2,3) that is 12 / 4 = 3.
    return length == 0 ? 0 : std::abs(along.x * across.y - along.y * across.x) / length;
}

} // namespace DouglasPeucker
