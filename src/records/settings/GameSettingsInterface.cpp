#include "records/settings/GameSettingsInterface.h"

#include "core/json/JsonSerializer.h"
#include "engine/base/Log.h"
#include "records/settings/GameSettings.h"

namespace {

const Engine::Registration<GameSettingsInterface> GAME_SETTINGS_INTERFACE("LmGameSettings.GameSettingsInterface");

} // namespace

Engine::Asset<GameSettingsScriptable> GameSettingsScriptable::Load(const Engine::ResourceFile& file) {
    const Json::Value document = JsonSerializer::JsonDecodeReply(file.ReadAll());
    const auto* table = document.If<Json::Table>();
    auto settings = std::make_shared<GameSettings>();
    if (!table || !settings->ParseResponse(*table)) {
        Engine::Log::Error("{} is not a settings document", file.path);
        settings = nullptr;
    }
    return std::make_shared<GameSettingsScriptable>(GameSettingsScriptable{std::move(settings)});
}

void GameSettingsInterface::Describe(Engine::Fields<GameSettingsInterface>& fields) {
    fields.Add("gameSettingsScriptable", &GameSettingsInterface::m_gameSettingsScriptable);
}

std::shared_ptr<GameSettings> GameSettingsInterface::GetGameSettings() const {
    return m_gameSettingsScriptable ? m_gameSettingsScriptable->gameSettings : nullptr;
}
