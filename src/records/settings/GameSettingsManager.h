#pragma once

#include "engine/base/Event.h"
#include "server/requests/GameSettingsServer.h"

#include <cstdint>
#include <memory>

class GameSettings;

/// News of the remote settings.
class GameSettingsEvents {
public:
    /// A fetched document has become current. Not raised for one that came from the cache.
    static inline Engine::Event<> GameSettingsUpdated;

    static void SendGameSettingsUpdatedEvent() { GameSettingsUpdated.Raise(); }
};

/// Owns the current settings document: first the default one, then the cached copy, then the server's. There is no
/// timer; reading the settings starts a refresh when one is due.
class GameSettingsManager : public Engine::Tracked, private GameSettingsServer::IDelegate {
public:
    /// The source of the default document.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        /// Null when there is none.
        virtual std::shared_ptr<GameSettings> GetGameSettings() const = 0;
    };

    /// Milliseconds between refreshes.
    static constexpr std::int64_t GAME_SETTINGS_REQUEST_DELAY = 600'000;
    /// How old, in milliseconds, a cached reply may be and still stand in for a refresh.
    static constexpr int GAME_SETTINGS_REQUEST_CACHE_TIME = 540'000;

    /// `del` may be null, and is not kept.
    void Initialise(const IDelegate* del);

    /// Never null after Initialise. The call may replace the current document and raise GameSettingsUpdated.
    std::shared_ptr<GameSettings> GetGameSettings();

    void RequestGameSettings();

    /// Stays true after a request that the queue dropped, until a new player's is answered.
    bool IsRequestInFlight() const { return m_requestSent; }

    // What became of a request. `settings` is null when the reply holds no document.
    void HandleFetched(std::shared_ptr<GameSettings> settings);
    void HandleCached(std::shared_ptr<GameSettings> settings);
    void GetGameSettingsFail() override;

    /// The settings may differ for the new player, so they are requested afresh.
    void HandleNewPlayer();

    void DoOnApplicationPause(bool isPaused);

private:
    void SendGameSettingsReceivedAnalyticEvent() const;

    void GetGameSettingsSuccess(const ResponseObjectHandler& handler) override;
    void GetGameSettingsCache(const ResponseObjectHandler& handler) override;

    GameSettingsServer m_server{*this};
    std::shared_ptr<GameSettings> m_gameSettings;
    std::int64_t m_lastGameSettingsRequestTime = 0;
    bool m_requestSent = false;
    bool m_hasSettings = false;
    std::int64_t m_totalTimeInPause = 0;
    std::int64_t m_lastPauseTime = 0;
};
