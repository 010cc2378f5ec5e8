#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/Service.h"

#include <optional>
#include <vector>

namespace Engine {

/// Everything within `radius` of the hull of some points, in world space: a sphere has one point and a capsule two.
struct ConvexShape {
    std::vector<Vector3> points;
    float radius = 0;
};

/// The shortest move that takes one shape out of another.
struct Penetration {
    Vector3 direction;
    float distance = 0;
};

/// The platform's collision library.
class CollisionDetector : public Service {
public:
    /// None when the shapes are apart or only touch. Each has at least one point.
    virtual std::optional<Penetration> Penetrate(const ConvexShape& moved, const ConvexShape& fixed) = 0;
};

} // namespace Engine
