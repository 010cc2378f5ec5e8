#pragma once

#include "engine/scene/Template.h"

/// The scene component that names the loading screen's template.
class GameCoreInterface final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameCoreInterface>& fields);

    const Engine::Asset<Engine::Template>& GetLoadingScreenPrefab() const { return m_loadingScreenPrefab; }

private:
    Engine::Asset<Engine::Template> m_loadingScreenPrefab;
};

/// The load gate: keeps the loading screen up until everything that has registered has let go.
class LmLoadManager : public Engine::Tracked {
public:
    /// Without a template or a canvas there is no loading screen, and the gate does not wait for the settings.
    void Initialise(const Engine::Ref<GameCoreInterface>& gameCoreInterface,
                    const Engine::Ref<Engine::SceneObject>& lumoraCanvas);

    void AddObject(const Engine::Tracked* objectReference);

    /// Whenever this leaves no holder, the screen goes and LoadScreenClosedEvent is raised.
    void UnregisterObject(const Engine::Tracked* objectReference);

private:
    std::vector<Engine::Ref<const Engine::Tracked>> m_objectsRegistered;
    Engine::Ref<Engine::SceneObject> m_loadScreen;
};

/// Holds the load gate until the remote settings arrive or its wait is over.
class LmLoadGameSettings final : public Engine::Component {
public:
    static constexpr std::int64_t TIME_WAIT_MS_FIRST_BOOT = 2500;
    static constexpr std::int64_t TIME_WAIT_MS_OTHER_BOOT = 1000;

    /// In epoch milliseconds; -1 until the wait has begun.
    static std::int64_t LoadingStartTime();

private:
    void OnStart() override;
    void OnUpdate() override;
    void HandleGameSettingsUpdated() { Release(true); }
    void TimeRanOut() { Release(false); }
    void Release(bool gameSettingsReceived);

    std::optional<float> m_timeRemaining;
};
