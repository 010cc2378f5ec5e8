/*
 * Loads and unloads scenes by queueing requests that ApplyRequests later carries out in order. The
 * list of loaded names and the active name are kept here, while World holds the objects, each root
 * carrying the name of its scene. A plain load first unloads what is there, then instantiates the
 * scene's template and raises Loaded.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/NameSearch.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine::Scenes {

namespace {

/// Holds the objects made before any scene is loaded. An empty name would mean that they are kept across loads.
constexpr std::string_view NO_SCENE = "Untitled";

RunStatic<std::vector<std::string>> s_loaded;
RunStatic<std::string> s_active{std::string(NO_SCENE)};
RunStatic<std::vector<Action>> s_requests;

Asset<Template> FindScene(std::string_view name) {
    return Resources::Load<Template>("Scenes/" + std::string(name));
}

void UnloadNow(const std::string& name) {
    // Walks a copy, because destroying roots changes World's list.
    for (SceneObject* root : std::vector(World::Get().Roots())) {
        if (root->SceneName() == name) {
            root->DestroyNow();
        }
    }
    // Removes every entry of the name, as a scene can be added twice. NO_SCENE is never listed by
    // itself, so clearing it normally raises no event.
    const bool wasLoaded = std::erase(*s_loaded, name) != 0;
    if (*s_active == name) {
        *s_active = s_loaded->empty() ? NO_SCENE : s_loaded->front();
    }
    if (wasLoaded) {
        Unloaded.Raise(name);
    }
}

void LoadNow(const std::string& name, bool additive) {
    if (!additive) {
        // A copy again, since UnloadNow erases from s_loaded.
        for (const std::string& other : std::vector(*s_loaded)) {
            UnloadNow(other);
        }
        UnloadNow(std::string(NO_SCENE));
        *s_active = name;
    }
    // Listed before its objects are built, so IsLoaded is already true when their components are
    // created.
    s_loaded->push_back(name);
    FindScene(name)->InstantiateScene(name);
    Loaded.Raise(name);
}

bool RequestLoad(std::string_view name, bool additive) {
    if (!Exists(name)) {
        return false;
    }
    s_requests->emplace_back([scene = std::string(name), additive] { LoadNow(scene, additive); });
    return true;
}

} // namespace

bool Exists(std::string_view name) {
    return FindScene(name) != nullptr;
}

bool Load(std::string_view name) {
    return RequestLoad(name, false);
}

bool LoadAdditive(std::string_view name) {
    return RequestLoad(name, true);
}

void Unload(std::string_view name) {
    // Objects kept across loads have an empty scene name, so unloading "" would destroy them.
    if (!name.empty()) {
        s_requests->emplace_back([scene = std::string(name)] { UnloadNow(scene); });
    }
}

void ApplyRequests() {
    // The queue is emptied first. Requests made by running ones wait for the next call, and a
    // failing one does not hold up the rest.
    for (const Action& request : std::exchange(*s_requests, {})) {
        Guarded(request);
    }
}

bool IsLoaded(std::string_view name) {
    return std::ranges::find(*s_loaded, name) != s_loaded->end();
}

const std::string& ActiveName() {
    return *s_active;
}

bool SetActive(std::string_view name) {
    if (IsLoaded(name)) {
        *s_active = name;
    }
    // Also true for a name that was already active without being loaded, such as NO_SCENE at the
    // start.
    return *s_active == name;
}

std::span<SceneObject* const> Roots() {
    return World::Get().Roots();
}

Ref<SceneObject> Find(std::string_view path, Search search) {
    return FindByPath(Roots(), path, search);
}

} // namespace Engine::Scenes
