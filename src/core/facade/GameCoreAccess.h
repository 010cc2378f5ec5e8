#pragma once

#include "core/facade/Vovaduva.h"
#include "core/load/LmLoadManager.h"
#include "core/load/ProgressManager.h"

/// The load gate and the progress through levels.
class Vovaduva::GameCoreAccess : public Engine::Tracked {
public:
    /// The progress manager as the facade offers it.
    class ProgressManagerAccess : private ::ProgressManager {
    public:
        int GetCurrentLevel() const { return CurrentLevel(); }
        int GetCurrentStage() const { return CurrentStage(); }

        using ::ProgressManager::CompleteStage;
        using ::ProgressManager::FailStage;
        using ::ProgressManager::OverrideLevel;
        using ::ProgressManager::OverrideStage;
        using ::ProgressManager::StartStage;
    };

    explicit GameCoreAccess(Engine::Ref<LmLoadManager> loadManager) : m_loadManager(std::move(loadManager)) {}

    /// Keeps the loading screen up until the object is unregistered.
    void RegisterObject(const Engine::Tracked* objectReference) { m_loadManager->AddObject(objectReference); }
    void UnregisterObject(const Engine::Tracked* objectReference) { m_loadManager->UnregisterObject(objectReference); }

    ProgressManagerAccess& ProgressManager() { return m_progressManagerAccess; }

private:
    Engine::Ref<LmLoadManager> m_loadManager;
    ProgressManagerAccess m_progressManagerAccess;
};
