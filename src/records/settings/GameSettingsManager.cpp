#include "records/settings/GameSettingsManager.h"

#include "analytics/schema/AppSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/load/LmLoadManager.h"
#include "core/stats/UseStatsManager.h"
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
    SendGameSettingsReceivedAnalyticEvent();
}

void GameSettingsManager::SendGameSettingsReceivedAnalyticEvent() const {
    // The boot count comes from the use statistics, which a partial start may lack.
    if (!Vovaduva::Analytics() || !Vovaduva::Core() || !Vovaduva::Core()->GetUseStats()) {
        return;
    }
    const std::int64_t start = LmLoadGameSettings::LoadingStartTime();
    const std::int64_t duration = start < 0 ? 0 : Engine::Time::EpochMilliseconds() - start - m_totalTimeInPause;
    const int boots = Vovaduva::Core()->GetUseStats()->GetNumberOfBoots();
    Vovaduva::Analytics()->AddEvent(LmAnalytics::GameSettingsReceivedSchema(static_cast<float>(duration), boots));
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
