/*
 * Applies bulk changes to an object's children and picks random points inside volumes. The child
 * operations work on lists gathered beforehand, and SetLayer by name resolves the layer and then
 * hands over to the overload that takes one. The sphere pick draws from the box pick until a point
 * fits.
 */
#include "core/utils/TransformExtensions.h"

#include "core/utils/ListExtensions.h"
#include "engine/base/Log.h"
#include "engine/physics/Colliders.h"

using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;

namespace TransformExtensions {
namespace {

Engine::Search SearchFor(bool includeInactive) {
    return includeInactive ? Engine::Search::INCLUDE_INACTIVE : Engine::Search::ACTIVE_ONLY;
}

} // namespace

void DestroyAllChildren(const Transform& transform) {
    const auto children = transform.Object().Children();
    // The children are copied out first, so destroying them does not disturb a walk over the
    // parent's own list. They go from last to first.
    std::vector<Ref<Engine::SceneObject>> doomed(children.begin(), children.end());
    ListExtensions::DestroyAllAndClear(doomed);
}

void DisableAllChildren(const Transform& transform) {
    for (const Ref<Transform>& child : GetFirstLevelChildren(transform, true)) {
        Engine::SetActive(child, false);
    }
}

void SetLayer(Engine::SceneObject& object, Engine::Layer layer, bool includeInactive, bool withChildren) {
    object.SetLayer(layer);
    if (withChildren) {
        // includeInactive matters only here; the object itself changes layer whatever its state.
        for (const Ref<Transform>& below : object.GetComponentsInChildren<Transform>(SearchFor(includeInactive))) {
            below->Object().SetLayer(layer);
        }
    }
}

void SetLayer(Engine::SceneObject& object, std::string_view layerName, bool includeInactive, bool withChildren) {
    Engine::Guarded([&] {
        Engine::Layer layer{};
        // Reads the name as a template value would be read. If this throws, no object has changed
        // its layer yet.
        Engine::ReadValue(Engine::Node(std::string(layerName)), Engine::Scope(), layer);
        SetLayer(object, layer, includeInactive, withChildren);
    });
}

std::vector<Ref<Transform>> GetFirstLevelChildren(const Transform& parent, bool includeInactive) {
    std::vector<Ref<Transform>> children;
    for (const Engine::SceneObject* child : parent.Object().Children()) {
        if (includeInactive || child->IsActive()) {
            children.emplace_back(&child->GetTransform());
        }
    }
    return children;
}

} // namespace TransformExtensions

namespace ColliderExtension {

Vector3 RandomPointInSphere(const Engine::SphereCollider& sphere) {
    Vector3 offset;
    // Draws from the cube around the unit sphere and discards what lies outside: (0.9, 0.9, 0) has
    // length 1.27 and is drawn again. Scaling such points inward would crowd some directions.
    do {
        offset = RandomPointInBounds(Vector3(-1), Vector3(1));
    } while (glm::length(offset) > 1);
    const Transform& transform = sphere.GetTransform();
    // Only the x scale counts, so the sphere is taken as evenly scaled. Radius 2 at scale 3
    // reaches 6 units from the position.
    return transform.Position() + offset * (sphere.Radius() * transform.LocalScale().x);
}

Vector3 RandomPointInBounds(Vector3 min, Vector3 max) {
    using Engine::Random::Range;
    // Braces evaluate from left to right, so the random draws are used in the order x, y, z.
    return {Range(min.x, max.x), Range(min.y, max.y), Range(min.z, max.z)};
}

} // namespace ColliderExtension
