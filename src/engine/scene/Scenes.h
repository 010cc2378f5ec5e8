#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// The named scenes of assets/Scenes and the objects that are loaded now.
namespace Engine::Scenes {

/// Raised with the scene's name once its components have been created.
inline Event<const std::string&> Loaded;
inline Event<const std::string&> Unloaded;

bool Exists(std::string_view name);

/// At the start of the next frame, replaces every loaded scene and makes this one the active scene. An unknown name
/// changes nothing and gives false.
bool Load(std::string_view name);

/// At the start of the next frame, adds the scene to those loaded.
bool LoadAdditive(std::string_view name);

/// At the start of the next frame, destroys the scene's objects. Requests are carried out in the order they came.
void Unload(std::string_view name);

bool IsLoaded(std::string_view name);

/// The scene that new roots belong to.
const std::string& ActiveName();

/// Only a loaded scene can be made the active one.
bool SetActive(std::string_view name);

/// The objects without a parent, in scene order. The view is good until the hierarchy changes.
std::span<SceneObject* const> Roots();

/// Like SceneObject::Find over all roots, themselves included.
Ref<SceneObject> Find(std::string_view path, Search search = Search::ACTIVE_ONLY);

/// For the runtime: carries out the loads and unloads that were asked for.
void ApplyRequests();

/// Every component of type T on an active object, whether or not its OnCreate has run yet. Walks the whole scene.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> matches;
    for (const SceneObject* root : Roots()) {
        const auto below = root->GetComponentsInChildren<T>();
        matches.insert(matches.end(), below.begin(), below.end());
    }
    return matches;
}

template <class T>
Ref<T> FindComponent() {
    const auto matches = FindComponents<T>();
    return matches.empty() ? nullptr : matches.front();
}

} // namespace Engine::Scenes
