#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class SphereCollider;
}

/// Operations on a branch of the scene.
namespace TransformExtensions {

void DestroyAllChildren(const Engine::Transform& transform);
void DisableAllChildren(const Engine::Transform& transform);

void SetLayer(Engine::SceneObject& object, Engine::Layer layer, bool includeInactive, bool withChildren);

/// An unknown name is logged and changes nothing.
void SetLayer(Engine::SceneObject& object, std::string_view layerName, bool includeInactive, bool withChildren);

std::vector<Engine::Ref<Engine::Transform>> GetFirstLevelChildren(const Engine::Transform& parent,
                                                                  bool includeInactive);

template <class T>
Engine::Ref<T> GetComponentInSelfOrFirstParent(const Engine::SceneObject& object) {
    return object.GetComponentInParents<T>();
}

} // namespace TransformExtensions

/// Evenly spread random points inside colliders.
namespace ColliderExtension {

/// Round the object's position, with the radius scaled by its local x scale.
Engine::Vector3 RandomPointInSphere(const Engine::SphereCollider& sphere);

Engine::Vector3 RandomPointInBounds(Engine::Vector3 min, Engine::Vector3 max);

} // namespace ColliderExtension
