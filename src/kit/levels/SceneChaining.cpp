/*
 * Chains additively loaded scenes into one course and unloads them again by scenario key.
 * LoadScenario picks the start position and notes the key; a SceneRoot created while a handler
 * exists passes itself to RegisterRoot, which places it and moves the shared next position and
 * forward on for the root after it. The name and root maps filled on the way are what Unload works
 * from later. Loads go through SceneHelper, which refuses names outside the game's scene list.
 */
#include "kit/levels/SceneChaining.h"

#include "engine/base/Math.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace LmGameplay {
namespace {

const Engine::Registration<SceneHandler> SCENE_HANDLER("LmGameplay.SceneHandler");
const Engine::Registration<SceneRoot> SCENE_ROOT("LmGameplay.SceneRoot");

} // namespace

void SceneHandler::Describe(Engine::Fields<SceneHandler>& fields) {
    fields.Add("sceneStartOffset", &SceneHandler::m_sceneStartOffset)
        .Add("useOrientation", &SceneHandler::m_useOrientation);
}

void SceneHandler::LoadScenario(const std::string& key, const std::string& scene, Engine::Action sceneLoaded,
                                bool resetPosition, bool keepSamePos) {
    // Naming the vector type selects the list overload rather than this one again.
    LoadScenario(key, std::vector<std::string>{scene}, std::move(sceneLoaded), resetPosition, keepSamePos);
}

void SceneHandler::LoadScenario(const std::string& key, const std::vector<std::string>& scenes,
                                Engine::Action scenarioLoaded, bool resetPosition, bool keepSamePos) {
    // Must be set before the loop below: RegisterRoot files new roots under this key.
    m_currentLoadingStage = key;
    // keepSamePos wins when both flags are set.
    if (keepSamePos) {
        m_nextRootPosition = m_lastScenarioStartPosition;
    } else if (resetPosition) {
        m_nextRootPosition = m_lastScenarioStartPosition = Engine::Vector3(0);
    } else {
        m_lastScenarioStartPosition = m_nextRootPosition;
    }
    // Added after the start is saved, so repeats with keepSamePos don't pile it up: with a start
    // of 100 and an offset of 5, each repeat begins at 105.
    m_nextRootPosition += m_sceneStartOffset;
    // Loading a key again appends to its names. The entry exists even if no scene loads, so
    // UnloadAll still visits the key.
    auto& names = m_loadedSceneNames[key];
    for (const std::string& scene : scenes) {
        if (SceneHelper::LoadSceneByName(scene, SceneHelper::LoadMode::ADDITIVE)) {
            names.push_back(scene);
        }
    }
    StartRoutine(CallNextFrame(std::move(scenarioLoaded)));
}

// Takes the callback by value because the routine outlives the caller's statement. An empty
// callback is allowed.
Engine::Routine SceneHandler::CallNextFrame(Engine::Action callback) {
    co_await Engine::NextFrame();
    if (callback) {
        callback();
    }
}

void SceneHandler::RegisterRoot(SceneRoot& newSceneRoot) {
    Engine::Transform& transform = newSceneRoot.Object().GetTransform();
    // Rotation comes first, since StartPoint and EndPoint are turned by it. A zero forward gives
    // no direction to look along, so the root then keeps its own rotation.
    if (m_useOrientation && glm::length(m_nextRootForward) > 0) {
        transform.SetRotation(Engine::LookRotation(m_nextRootForward));
    }
    // With the next position at z 10, a start offset of -2 and an end offset of 8, the root goes
    // to 12 and the next position becomes 20.
    transform.SetPosition(m_nextRootPosition - newSceneRoot.StartPoint());
    m_nextRootForward = Engine::Normalised(newSceneRoot.EndPointForward());
    m_nextRootPosition = transform.Position() + newSceneRoot.EndPoint();
    m_loadedSceneRoots[m_currentLoadingStage].emplace_back(&newSceneRoot);
}

std::vector<Engine::Ref<SceneRoot>> SceneHandler::GetAllRootsForScenario(const std::string& scenarioId) const {
    const auto* found = m_loadedSceneRoots.Find(scenarioId);
    return found ? *found : std::vector<Engine::Ref<SceneRoot>>{};
}

void SceneHandler::UnloadScenario(const std::string& key, Engine::Action callback) {
    StartRoutine(Unload(key, std::move(callback)));
}

void SceneHandler::UnloadAll(Engine::Action callback) {
    StartRoutine(Unload(std::nullopt, std::move(callback)));
}

// No key means every scenario. The key is held by value, so it stays valid across the wait; the
// callback runs a frame after the unloading.
Engine::Routine SceneHandler::Unload(std::optional<std::string> key, Engine::Action callback) {
    if (key) {
        UnloadOne(*key);
        m_loadedSceneNames.Erase(*key);
        m_loadedSceneRoots.Erase(*key);
    } else {
        // UnloadOne only reads the maps, which keeps this iteration valid; the entries are dropped
        // afterwards.
        for (const auto& [id, names] : m_loadedSceneNames) {
            UnloadOne(id);
        }
        m_loadedSceneNames.clear();
        m_loadedSceneRoots.clear();
    }
    co_await Engine::NextFrame();
    if (callback) {
        callback();
    }
}

void SceneHandler::UnloadOne(const std::string& key) {
    const auto* roots = m_loadedSceneRoots.Find(key);
    if (!roots) {
        return;
    }
    for (const auto& root : *roots) {
        if (root) {
            root->Object().Destroy();
        }
    }
    if (const auto* names = m_loadedSceneNames.Find(key)) {
        for (const std::string& name : *names) {
            SceneHelper::UnloadScene(name);
        }
    }
}

void SceneRoot::Describe(Engine::Fields<SceneRoot>& fields) {
    fields.Add("endPosition", &SceneRoot::m_endPosition)
        .Add("startPosition", &SceneRoot::m_startPosition)
        .Add("endPointForward", &SceneRoot::m_endPointForward);
}

// Turned into world axes but still relative to the root's position, and not scaled.
Engine::Vector3 SceneRoot::StartPoint() const {
    return Object().GetTransform().Rotation() * m_startPosition;
}

Engine::Vector3 SceneRoot::EndPoint() const {
    return Object().GetTransform().Rotation() * m_endPosition;
}

Engine::Vector3 SceneRoot::EndPointForward() const {
    return Object().GetTransform().Rotation() * m_endPointForward;
}

// Roots join the chain in the order they are created.
void SceneRoot::OnCreate() {
    if (SceneHandler::Exist()) {
        SceneHandler::Instance()->RegisterRoot(*this);
    }
}

namespace SceneHelper {

void ReloadScene() {
    LoadSceneByName(Engine::Scenes::ActiveName(), LoadMode::SINGLE);
}

bool IsSceneValid(const std::string& name) {
    // Names can come from the server: only a scene of the game's own list is ever loaded.
    const auto scenes = Engine::Resources::List("Scenes", Engine::Template::EXTENSIONS);
    // The binary search relies on the list being sorted. Whole entries are compared, so a partial
    // name doesn't match.
    return !name.empty() && std::ranges::binary_search(scenes, "Scenes/" + name);
}

// False tells LoadScenario not to record the name for unloading.
bool LoadSceneByName(const std::string& name, LoadMode mode) {
    if (!IsSceneValid(name)) {
        return false;
    }
    return mode == LoadMode::SINGLE ? Engine::Scenes::Load(name) : Engine::Scenes::LoadAdditive(name);
}

bool UnloadScene(const std::string& name) {
    if (!Engine::Scenes::IsLoaded(name)) {
        return false;
    }
    Engine::Scenes::Unload(name);
    return true;
}

} // namespace SceneHelper

} // namespace LmGameplay

namespace LmGameplayDeprecated {
namespace {

const Engine::Registration<Chunk> CHUNK("LmGameplayDeprecated.Chunk");
const Engine::Registration<ScenarioManager> SCENARIO_MANAGER("LmGameplayDeprecated.ScenarioManager");

} // namespace

// Relative to the chunk's position; add that to get the world point.
Engine::Vector3 Chunk::EndPoint() const {
    return GetTransform().Rotation() * m_endPoint;
}

Engine::Vector3 Chunk::EndPointForward() const {
    return GetTransform().Rotation() * m_endPointForward;
}

void Chunk::Describe(Engine::Fields<Chunk>& fields) {
    fields.Add("endPoint", &Chunk::m_endPoint)
        .Add("endPointForward", &Chunk::m_endPointForward)
        .Add("helperLinesOffset", &Chunk::m_helperLinesOffset)
        .Add("drawGizmos", &Chunk::m_drawGizmos);
}

} // namespace LmGameplayDeprecated
