#pragma once

#include "engine/base/Event.h"

#include <string>

/// The player's display name and best score, which are kept in the preferences, outside the save buckets.
class PlayerHelper {
public:
    static inline Engine::Event<const std::string&> NameChanged;

    static void SendNameChanged(const std::string& newName) { NameChanged.Raise(newName); }

    static std::string GetPlayerName(bool makeDefaultNameIfBlank);
    static void SetPlayerName(const std::string& playerName);

    static int GetHighScore();

    /// Only a better score is stored.
    static void TrySetHighScore(int score);
};
