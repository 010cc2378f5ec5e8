/*
 * Hands out the settings document by asking the manager afresh on each call, so callers that fetch
 * it again follow whatever the manager holds by then.
 */
#pragma once

#include "core/facade/Vovaduva.h"
#include "records/settings/GameSettingsManager.h"

/// The remote settings.
class Vovaduva::GameSettingsAccess : public Engine::Tracked {
public:
    explicit GameSettingsAccess(Engine::Ref<GameSettingsManager> gameSettingsManager)
        : m_gameSettingsManager(std::move(gameSettingsManager)) {}

    /// The current document; never null.
    std::shared_ptr<::GameSettings> GetGameSettings() { return m_gameSettingsManager->GetGameSettings(); }

private:
    Engine::Ref<GameSettingsManager> m_gameSettingsManager;
};
