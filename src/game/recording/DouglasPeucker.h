#pragma once

#include "engine/base/Math.h"

#include <vector>

/// Thins a stroke by the Ramer-Douglas-Peucker algorithm, keeping the time of each point that stays.
namespace DouglasPeucker {

/// `times` has an entry for each point. Two points or fewer are returned as they are, and add nothing to `timesToKeep`.
std::vector<Engine::Vector2> DouglasPeuckerReduction(const std::vector<Engine::Vector2>& points, double tolerance,
                                                     const std::vector<float>& times, std::vector<float>& timesToKeep);

/// The distance of `point` from the line through the other two; 0 when those coincide.
double PerpendicularDistance(glm::dvec2 first, glm::dvec2 second, glm::dvec2 point);

} // namespace DouglasPeucker

namespace DrawingHelper {

inline std::vector<Engine::Vector2> ReducePoints(const std::vector<Engine::Vector2>& points,
                                                 const std::vector<float>& times, std::vector<float>& timesToKeep,
                                                 double tolerance) {
    return DouglasPeucker::DouglasPeuckerReduction(points, tolerance, times, timesToKeep);
}

} // namespace DrawingHelper
