/*
 * Asks for the settings document by its fixed id and hands the outcome to the delegate.
 * GetGameSettings turns the timeout into options and binds three delegate methods as callbacks;
 * RequestGameSettings adds the endpoint, the id and disk caching.
 */
#include "server/requests/GameSettingsServer.h"

void GameSettingsRequest::RequestGameSettings(const BaseOptions& options, ErrorCallback error, ReplyCallback success,
                                              ReplyCallback cache) {
    options.Queue({.endpoint = "games-settings", .cacheObjectIDs = {SETTINGS_ID}, .cacheToDisk = true}, error, success,
                  cache);
}

void GameSettingsServer::GetGameSettings(int cacheTimeout) {
    GameSettingsRequest::RequestGameSettings(CachedFor(cacheTimeout), Tell(m_delegate, &IDelegate::GetGameSettingsFail),
                                             Tell(m_delegate, &IDelegate::GetGameSettingsSuccess),
                                             Tell(m_delegate, &IDelegate::GetGameSettingsCache));
}
