#pragma once

#include "engine/scene/Component.h"
#include "records/settings/GameSettingsManager.h"

/// A settings document among the assets, written as the server would send it.
struct GameSettingsScriptable {
    static constexpr std::string_view EXTENSIONS = ".json";
    static Engine::Asset<GameSettingsScriptable> Load(const Engine::ResourceFile& file);

    /// Null when the file does not parse.
    std::shared_ptr<GameSettings> gameSettings;
};

/// Hands the default settings from the boot scene to their manager.
class GameSettingsInterface : public Engine::Component, public GameSettingsManager::IDelegate {
public:
    static void Describe(Engine::Fields<GameSettingsInterface>& fields);

    std::shared_ptr<GameSettings> GetGameSettings() const override;

private:
    Engine::Asset<GameSettingsScriptable> m_gameSettingsScriptable;
};
