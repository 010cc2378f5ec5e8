#pragma once

#include <string>

class ResponseObjectHandler;

/// What the game server knows this installation and its player by. Kept in the preference store.
struct AuthDetails {
    void LoadFromPlayerPreferences();
    void SaveToPlayerPreferences() const;

    void initAuthInstallId(int seed);

    /// Takes and saves the id and the key of a player-creation reply.
    void SaveAuth(const ResponseObjectHandler& reply);

    /// Empties the whole preference store, so that the next start is a new installation.
    static void Logout();

    /// The signing key. Like the player id, it is empty until the player exists.
    std::string authCreationKey;
    std::string authPlayerId;
    std::string authInstallId;
    std::string authGameEditionId;
    /// The version of the game that the cache was last prepared for.
    std::string authGameEditionVersion;
    std::string socialAccessToken;
    /// Only ever read from the store.
    std::string authResourceVariant;
    bool freezeRequests = false;
};
