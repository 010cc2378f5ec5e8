/*
 * Exposes the painter's settings by name and tests whether a spawned object overlaps others. The
 * test goes from cheap to costly: DoesIntersectWithOtherSpawnedObjects drops null entries, the
 * target itself and objects too far away, then hands the rest to Overlaps, which asks the physics
 * engine about the two colliders where they now stand. The settings play no part in the test, so
 * the caller chooses the objects and the distance.
 */
#include "kit/placement/PrefabPainter.h"

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "kit/maths/MathHelper.h"

namespace LmGameplay {

using namespace Engine;

namespace {

const Registration<PrefabPainter> PREFAB_PAINTER("PrefabPainter");

// False covers two cases besides a clear miss: an object with no collider, and one whose mesh is
// not convex.
bool Overlaps(const Collider& collider, const SceneObject& object) {
    const Ref<Collider> other = object.GetComponent<Collider>();
    if (const Ref<MeshCollider> mesh = other.As<MeshCollider>(); mesh && !mesh->IsConvex()) {
        Log::Warning("Overlapping will happen. {} needs a convex mesh collider", object.Name());
        return false;
    }
    const Transform& a = collider.GetTransform();
    const Transform& b = object.GetTransform();
    // `other` is tested first because the call dereferences it.
    return other &&
           Physics::ComputePenetration(collider, a.Position(), a.Rotation(), *other, b.Position(), b.Rotation());
}

} // namespace

void PrefabPainter::Describe(Fields<PrefabPainter>& fields) {
    fields.Add("prefabToSpawn", &PrefabPainter::prefabToSpawn)
        .Add("randomWeights", &PrefabPainter::randomWeights)
        .Add("spawnParent", &PrefabPainter::spawnParent)
        .Add("mask", &PrefabPainter::mask)
        .Add("layersToCheckContact", &PrefabPainter::layersToCheckContact)
        .Add("snapYToSurface", &PrefabPainter::snapYToSurface)
        .Add("spawnTime", &PrefabPainter::spawnTime)
        .Add("maxSpawnAttempts", &PrefabPainter::maxSpawnAttempts)
        .Add("allowOverlap", &PrefabPainter::allowOverlap)
        .Add("rotateAlignToSurface", &PrefabPainter::rotateAlignToSurface)
        .Add("noContact", &PrefabPainter::noContact)
        .Add("spawnOffset", &PrefabPainter::spawnOffset)
        .Add("handleColour", &PrefabPainter::handleColour)
        .Add("handleType", &PrefabPainter::handleType)
        .Add("spawnOrigin", &PrefabPainter::spawnOrigin)
        .Add("rotationDirection", &PrefabPainter::rotationDirection)
        .Add("spawnOnEdge", &PrefabPainter::spawnOnEdge)
        .Add("physicsOptions", &PrefabPainter::physicsOptions)
        .Add("contactOptions", &PrefabPainter::contactOptions)
        .Add("editorOptions", &PrefabPainter::editorOptions)
        .Add("spawnOptions", &PrefabPainter::spawnOptions)
        .Add("rotationOptions", &PrefabPainter::rotationOptions)
        .Add("info", &PrefabPainter::info)
        .Add("maxIterations", &PrefabPainter::maxIterations)
        .Add("size", &PrefabPainter::size)
        .Add("sizeIncrease", &PrefabPainter::sizeIncrease)
        .Add("density", &PrefabPainter::density)
        .Add("randomRotEnabled", &PrefabPainter::randomRotEnabled)
        .Add("randomRotEnabledX", &PrefabPainter::randomRotEnabledX)
        .Add("randomRotEnabledY", &PrefabPainter::randomRotEnabledY)
        .Add("randomRotEnabledZ", &PrefabPainter::randomRotEnabledZ)
        .Add("randomRotationX", &PrefabPainter::randomRotationX)
        .Add("randomRotationY", &PrefabPainter::randomRotationY)
        .Add("randomRotationZ", &PrefabPainter::randomRotationZ)
        .Add("spawnedChildren", &PrefabPainter::spawnedChildren);
}

bool CollisionHelper::DoesIntersectWithOtherSpawnedObjects(const SceneObject& target,
                                                           std::span<const Ref<SceneObject>> objectsToCheck,
                                                           float distance) {
    const Ref<Collider> collider = target.GetComponent<Collider>();
    const Vector3 position = target.GetTransform().Position();
    // Without a collider the answer is true even for an empty list. Otherwise the search stops at
    // the first overlap, so later objects are neither measured nor logged.
    return !collider || std::ranges::any_of(objectsToCheck, [&](const Ref<SceneObject>& object) {
        // Squares are compared, so no root is needed: with a distance of 2, an object 1.9 away
        // gives 3.61 < 4 and goes on to Overlaps, while one exactly 2 away is left out. The
        // distance runs between transform positions, not collider surfaces. The default distance
        // becomes infinity when squared, which lets through objects at any finite distance.
        return object && object.Get() != &target &&
               MathHelper::SquaredDistance(position, object->GetTransform().Position()) < distance * distance &&
               Overlaps(*collider, *object);
    });
}

} // namespace LmGameplay
