/*
 * Makes the opponents send emojis for their finishing places. TryShowEmojis starts one React
 * routine for each place but the player's; the routine waits, rolls a chance for each attempt and
 * raises EmojiButtonPressed when the roll succeeds. Timing and chances come from the settings of
 * the place, or from the backup values when it has none. Places count from 1, while the settings
 * and the `aiPlayer` arguments count from 0.
 */
#include "game/emojis/EmojiManager.h"

#include "core/facade/Lumora.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Random.h"
#include "game/flow/Tuning.h"
#include "game/pictures/BucketGameplay.h"
#include "game/scoring/ScoreUtil.h"

namespace {

const Engine::Registration<EmojiManager> EMOJI_MANAGER("EmojiManager");

constexpr int PLACES = 4;

// For a place that the settings do not describe.
constexpr float BACKUP_PRESS_EMOJI_CHANCE = 0.5f;
constexpr float BACKUP_START_DELAY = 1;
constexpr int BACKUP_NUMBER_OF_PRESSES_MIN = 1;
constexpr int BACKUP_NUMBER_OF_PRESSES_MAX = 5;
constexpr float BACKUP_TIME_BETWEEN_EMOJIS = 0.5f;

// Reads the block directly instead of through Tuning, so a missing block stays null and
// SystemEnabled answers false.
std::shared_ptr<EmojiSettings> Settings() {
    const auto gameplay = Lumora::GetGameSettings()->gameplaySettings;
    return gameplay ? gameplay->emojiSettings : nullptr;
}

std::shared_ptr<EmojiSettings::PositionSettings> SettingsOf(int aiPlayer) {
    const auto settings = Settings();
    if (!settings || aiPlayer < 0 || aiPlayer >= std::ssize(settings->positionSettings)) {
        return nullptr;
    }
    return settings->positionSettings[static_cast<std::size_t>(aiPlayer)];
}

Engine::Routine React(EmojiManager::Emoji emoji, int place, int attempts) {
    // `place - 1` turns the place into a settings index: place 1 reads entry 0.
    co_await Engine::Seconds(EmojiManager::StartDelay(place - 1));
    for (; attempts > 0; --attempts) {
        if (Engine::Random::Value() <= EmojiManager::ChanceToPressEmoji(place - 1)) {
            EmojiManager::SendEmojiButtonPressed(emoji, place);
        }
        // The wait follows a failed roll too, and its length is drawn anew each time, so a failed
        // roll leaves a longer gap between emojis.
        co_await Engine::Seconds(EmojiManager::TimeBetweenEmoji(place - 1));
    }
}

} // namespace

void EmojiScriptable::Describe(Engine::Fields<EmojiScriptable>& fields) {
    fields.Add("emojis", &EmojiScriptable::emojis);
}

Engine::Asset<Engine::Sprite> EmojiScriptable::GetNext(int pos, bool isPlayer) const {
    if (emojis.empty()) {
        return nullptr;
    }
    const std::string_view key = isPlayer ? BucketGameplay::CURRENT_EMOJI : BucketGameplay::CURRENT_EMOJI_AI;
    const std::string place = std::to_string(pos);
    const int count = static_cast<int>(emojis.size());
    const int saved = Lumora::GetInt(key, 0, place);
    // A saved index can lie beyond a set that has since become smaller; it then starts again at 0.
    // With 3 emojis, a saved 2 returns the last one and stores (2 + 1) % 3 = 0 for the next call.
    const int index = saved >= 0 && saved < count ? saved : 0;
    Lumora::SetInt(key, (index + 1) % count, place);
    return emojis[static_cast<std::size_t>(index)];
}

void EmojiManager::Describe(Engine::Fields<EmojiManager>& fields) {
    fields.Add("emojiScriptables", &EmojiManager::m_emojiScriptables);
}

bool EmojiManager::SystemEnabled() {
    const auto settings = Settings();
    return settings && settings->enable;
}

int EmojiManager::GetNumberOfPresses(int aiPlayer) {
    const auto settings = SettingsOf(aiPlayer);
    return settings ? Engine::Random::Range(settings->numberOfPressesMin, settings->numberOfPressesMax)
                    : Engine::Random::Range(BACKUP_NUMBER_OF_PRESSES_MIN, BACKUP_NUMBER_OF_PRESSES_MAX);
}

float EmojiManager::ChanceToPressEmoji(int aiPlayer) {
    const auto settings = SettingsOf(aiPlayer);
    return settings ? settings->chanceToPressEmoji : BACKUP_PRESS_EMOJI_CHANCE;
}

float EmojiManager::StartDelay(int aiPlayer) {
    const auto settings = SettingsOf(aiPlayer);
    // Whole seconds only: a delay of 1500 ms waits 1 second, whereas TimeBetweenEmoji divides as a
    // float and keeps 1.5.
    return settings ? WholeSeconds(settings->startDelay) : BACKUP_START_DELAY;
}

float EmojiManager::TimeBetweenEmoji(int aiPlayer) {
    const auto settings = SettingsOf(aiPlayer);
    if (!settings) {
        return BACKUP_TIME_BETWEEN_EMOJIS;
    }
    const auto shortest = static_cast<float>(settings->timeBetweenEmojisMin);
    const auto longest = static_cast<float>(settings->timeBetweenEmojisMax);
    return Engine::Random::Range(shortest, longest) / 1000;
}

const EmojiScriptable& EmojiManager::GetEmojiData(int position) const {
    // Static, because the method returns a reference that must outlive the call.
    static const EmojiScriptable s_none;
    const bool exists = position >= 1 && position <= std::ssize(m_emojiScriptables);
    return exists ? m_emojiScriptables[static_cast<std::size_t>(position - 1)] : s_none;
}

void EmojiManager::TryShowEmojis() {
    if (!SystemEnabled()) {
        return;
    }
    const int playerPlace = ScoreUtil::Instance()->PlayerPos();
    for (int place = 1; place <= PLACES; ++place) {
        const int attempts = GetNumberOfPresses(place - 1);
        if (place != playerPlace) {
            // GetNext moves the saved turn on even if no roll succeeds later. An empty set gives a
            // null emoji, which the routine still sends and EmojiDisplay::Show drops.
            StartRoutine(React(GetEmojiData(place).GetNext(place, false), place, attempts));
        }
    }
}
