/*
 * Reads and writes the player's name and best score through the engine's preferences.
 */
#include "game/home/PlayerHelper.h"

#include "core/facade/Lumora.h"
#include "core/localisation/LocalisationKeys.h"
#include "engine/io/Preferences.h"

namespace {

constexpr std::string_view PLAYER_NAME = "PLAYER_NAME";
constexpr std::string_view SCORE = "SCORE";

} // namespace

std::string PlayerHelper::GetPlayerName(bool makeDefaultNameIfBlank) {
    std::string name = Engine::Preferences::GetString(PLAYER_NAME);
    if (name.empty() && makeDefaultNameIfBlank) {
        // The default is returned but not stored, so a later call looks up the localised text
        // again.
        return Lumora::GetLocalisedText(LocalisationKeys::PlayerName_Default);
    }
    return name;
}

void PlayerHelper::SetPlayerName(const std::string& playerName) {
    Engine::Preferences::SetString(PLAYER_NAME, playerName);
    // Raised after storing, so a listener that calls GetPlayerName already reads the new name.
    SendNameChanged(playerName);
}

int PlayerHelper::GetHighScore() {
    return Engine::Preferences::GetInt(SCORE);
}

void PlayerHelper::TrySetHighScore(int score) {
    if (score > GetHighScore()) {
        Engine::Preferences::SetInt(SCORE, score);
    }
}
