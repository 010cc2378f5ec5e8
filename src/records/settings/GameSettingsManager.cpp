#include "records/settings/GameSettingsManager.h"

#include "core/facade/ServerAccess.h"
#include "engine/runtime/Time.h"
#include "records/settings/GameSettings.h"
#include "server/ServerEvents.h"
#include "server/cache/ResponseObjectHandler.h"

void GameSettingsManager::Initialise(const IDelegate* del) {
    ServerEvents::NewPlayer.Subscribe(this, [this](const auto&) { HandleNewPlayer(); });
    m_gameSettings = del ? del->GetGameSettings() : nullptr;
    if (!m_gameSettings) {
        m_gameSettings = std::make_shared<GameSettings>();
    }
    GameSettings::SetDefaults(m_gameSettings);
}

std::shared_ptr<GameSettings> GameSettingsManager::GetGameSettings() {
    const std::int64_t age = Engine::Time::EpochMilliseconds() - m_lastGameSettingsRequestTime;
    if (age > GAME_SETTINGS_REQUEST_DELAY && !m_requestSent) {
        RequestGameSettings();
    }
    return m_gameSettings;
}

void GameSettingsManager::RequestGameSettings() {
    m_requestSent = true;
    m_server.GetGameSettings(m_hasSettings ? GAME_SETTINGS_REQUEST_CACHE_TIME : 0);
}

void GameSettingsManager::GetGameSettingsSuccess(const ResponseObjectHandler& handler) {
    const auto helper = handler.GetHelperObject<GameSettings>();
    HandleFetched(helper ? helper : handler.GetHit<GameSettings>(GameSettingsRequest::SETTINGS_ID));
}

void GameSettingsManager::GetGameSettingsCache(const ResponseObjectHandler& handler) {
    HandleCached(handler.GetHit<GameSettings>(GameSettingsRequest::SETTINGS_ID));
}

void GameSettingsManager::HandleFetched(std::shared_ptr<GameSettings> settings) {
    m_requestSent = false;
    m_hasSettings = true;
    m_lastGameSettingsRequestTime = Engine::Time::EpochMilliseconds();
    if (!settings) {
        return;
    }
    m_gameSettings = std::move(settings);
    Vovaduva::Server()->WriteOutCache();
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
}

void GameSettingsManager::HandleCached(std::shared_ptr<GameSettings> settings) {
    m_hasSettings = true;
    if (settings) {
        m_gameSettings = std::move(settings);
    }
}

void GameSettingsManager::GetGameSettingsFail() {
    m_requestSent = false;
}

void GameSettingsManager::HandleNewPlayer() {
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
    RequestGameSettings();
}

void GameSettingsManager::DoOnApplicationPause(bool isPaused) {
    const std::int64_t now = Engine::Time::EpochMilliseconds();
    if (isPaused) {
        m_lastPauseTime = now;
    } else if (m_lastPauseTime > 0) {
        m_totalTimeInPause += now - m_lastPauseTime;
    }
}
