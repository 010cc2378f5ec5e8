#include "platform/modules/Modules.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Platform {

namespace {

/// Shapes that are in each other by less than this only touch.
constexpr float TOUCHING = 1e-4f;

/// Rounds every corner while the depth is measured. Sharp ones that line up exactly make the search stop short.
constexpr float SKIN = 0.01f;

/// The hull of a shape's points, measured from `origin` so that precision does not depend on where the shape stands.
class Hull final : public btConvexHullShape {
public:
    Hull(const Engine::ConvexShape& shape, Engine::Vector3 origin) {
        for (const Engine::Vector3& point : shape.points) {
            addPoint({point.x - origin.x, point.y - origin.y, point.z - origin.z}, false);
        }
        setMargin(shape.radius + SKIN);
        recalcLocalAabb();
    }
};

Engine::Penetration Along(const btVector3& normal, btScalar depth) {
    return {{normal.x(), normal.y(), normal.z()}, static_cast<float>(depth)};
}

std::optional<Engine::Penetration> Penetrate(const Engine::ConvexShape& moved, const Engine::ConvexShape& fixed) {
    const Hull first(moved, fixed.points.front());
    const Hull second(fixed, fixed.points.front());
    const btTransform& pose = btTransform::getIdentity();
    const btVector3 guess(0.83f, 0.47f, 0.29f);
    btGjkEpaSolver2::sResults found{};
    Engine::Penetration penetration;

    // While the hulls themselves are apart, their distance gives an exact answer.
    if (btGjkEpaSolver2::Distance(&first, pose, &second, pose, guess, found) && found.distance > TOUCHING) {
        penetration = Along(found.normal, moved.radius + fixed.radius - found.distance);
    } else if (btGjkEpaSolver2::Penetration(&first, pose, &second, pose, guess, found)) {
        penetration = Along(found.normal, -found.distance - 2 * SKIN);
    }
    return penetration.distance > TOUCHING ? std::optional(penetration) : std::nullopt;
}

} // namespace

} // namespace Platform

const Platform::CollisionModule PICTODUEL_COLLISION_MODULE = {Platform::Penetrate};
