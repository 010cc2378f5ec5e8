#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/base/OrderedMap.h"

namespace LmGameplay {

class SceneRoot;

/// Loads sets of scenes (scenarios) additively and lays their roots end to end: each root's start point goes on the
/// end point of the root before it.
class SceneHandler final : public MonoSingleton<SceneHandler> {
public:
    static void Describe(Engine::Fields<SceneHandler>& fields);

    Engine::Vector3 OrientationForNextRoot() const { return m_nextRootForward; }
    Engine::Vector3 PositionForNextRoot() const { return m_nextRootPosition; }
    Engine::Vector3 LastScenarioStartlPosition() const { return m_lastScenarioStartPosition; }
    bool IsUsingOrientation() const { return m_useOrientation; }

    /// The callback runs a frame later. With `keepSamePos` the scenario starts where the last one started; else with
    /// `resetPosition` at the origin; else where the last root ended. Unknown scene names are skipped.
    void LoadScenario(const std::string& key, const std::vector<std::string>& scenes, Engine::Action scenarioLoaded,
                      bool resetPosition, bool keepSamePos);
    void LoadScenario(const std::string& key, const std::string& scene, Engine::Action sceneLoaded, bool resetPosition,
                      bool keepSamePos);
    void UnloadScenario(const std::string& key, Engine::Action callback);
    void UnloadAll(Engine::Action callback);

    std::vector<Engine::Ref<SceneRoot>> GetAllRootsForScenario(const std::string& scenarioId) const;
    /// Places the root on the chain and registers it under the scenario being loaded.
    void RegisterRoot(SceneRoot& newSceneRoot);

private:
    Engine::Routine CallNextFrame(Engine::Action callback);
    Engine::Routine Unload(std::optional<std::string> key, Engine::Action callback);
    void UnloadOne(const std::string& key);

    Engine::Vector3 m_sceneStartOffset{0};
    bool m_useOrientation = false;
    Engine::Vector3 m_nextRootForward{0, 0, 1};
    Engine::Vector3 m_nextRootPosition{0};
    Engine::Vector3 m_lastScenarioStartPosition{0};
    Engine::OrderedMap<std::string, std::vector<std::string>> m_loadedSceneNames;
    Engine::OrderedMap<std::string, std::vector<Engine::Ref<SceneRoot>>> m_loadedSceneRoots;
    std::string m_currentLoadingStage;
};

/// The start and end of one chained scene, as offsets from its root.
class SceneRoot final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SceneRoot>& fields);

    Engine::Vector3 StartPoint() const;
    Engine::Vector3 EndPoint() const;
    Engine::Vector3 EndPointForward() const;

    void SetStartPoint(Engine::Vector3 offset) { m_startPosition = offset; }
    void SetEndPoint(Engine::Vector3 offset) { m_endPosition = offset; }
    void SetEndPointForward(Engine::Vector3 forward) { m_endPointForward = forward; }

private:
    /// A root placed while no handler exists keeps its place.
    void OnCreate() override;

    Engine::Vector3 m_endPosition{0};
    Engine::Vector3 m_startPosition{0};
    Engine::Vector3 m_endPointForward{0, 0, 1};
};

/// Plain scene loading by name. Only the game's own scenes can be named: a name is never taken as a path.
namespace SceneHelper {

enum class LoadMode { SINGLE, ADDITIVE };

void ReloadScene();
bool LoadSceneByName(const std::string& name, LoadMode mode);
bool IsSceneValid(const std::string& name);
bool UnloadScene(const std::string& name);

} // namespace SceneHelper

} // namespace LmGameplay

/// The older form of chaining, kept for scenes built with it.
namespace LmGameplayDeprecated {

/// A piece of course with an end point and the direction it leaves in.
class Chunk final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Chunk>& fields);

    Engine::Vector3 EndPoint() const;
    Engine::Vector3 EndPointForward() const;
    void SetEndPoint(Engine::Vector3 endPoint) { m_endPoint = endPoint; }
    void HandleCleanChunks() { Object().Destroy(); }

private:
    Engine::Vector3 m_endPoint{0};
    Engine::Vector3 m_endPointForward{0, 0, 1};
    Engine::Vector3 m_helperLinesOffset{0};
    bool m_drawGizmos = true;
};

/// The older chaining's single instance; it holds nothing.
class ScenarioManager final : public MonoSingleton<ScenarioManager> {};

} // namespace LmGameplayDeprecated
