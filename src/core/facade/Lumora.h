#pragma once

#include "analytics/named/AnalyticsHandler.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/haptics/HapticsManager.h"
#include "core/localisation/TextFormat.h"

class GameSettings;

/// Short forms of what game code asks of the facade most. Each needs the boot to have set the area that it uses.
namespace Lumora {

using Key = SaveDataManager::Key;

// Saved values

int GetInt(Key bucketKey, int defaultValue = 0, Key subKey = {});
float GetFloat(Key bucketKey, float defaultValue = 0, Key subKey = {});
bool GetBool(Key bucketKey, bool defaultValue = false, Key subKey = {});
std::int64_t GetLong(Key bucketKey, std::int64_t defaultValue = 0, Key subKey = {});
std::string GetString(Key bucketKey, std::string_view defaultValue = {}, Key subKey = {});

void SetInt(Key bucketKey, int value, Key subKey = {});
void SetFloat(Key bucketKey, float value, Key subKey = {});
void SetBool(Key bucketKey, bool value, Key subKey = {});
void SetLong(Key bucketKey, std::int64_t value, Key subKey = {});
void SetString(Key bucketKey, std::string_view value, Key subKey = {});

/// Gives the new value.
int IncrementAndSetInt(Key bucketKey, Key subKey = {}, int increment = 1);

template <class T>
std::vector<T> GetList(Key bucketKey, Key subKey = {}) {
    return Vovaduva::Core()->GetList<T>(bucketKey, subKey);
}

template <class T>
void SetList(Key bucketKey, const std::vector<T>& value, Key subKey = {}) {
    Vovaduva::Core()->SetList(bucketKey, value, subKey);
}

template <class K, class V>
Engine::OrderedMap<K, V> GetDictionary(Key bucketKey, Key subKey = {}) {
    return Vovaduva::Core()->GetDictionary<K, V>(bucketKey, subKey);
}

template <class K, class V>
void SetDictionary(Key bucketKey, const Engine::OrderedMap<K, V>& value, Key subKey = {}) {
    Vovaduva::Core()->SetDictionary(bucketKey, value, subKey);
}

void Save();

// Play and pop-ups

void RecordNewPlay();
bool CheckCanPlay(Engine::Action closeCallback = nullptr);
bool IsInAirplaneMode();
void ShowPopUpInfo(Engine::Action closedCallback = nullptr, const std::string& overrideBodyText = {});

// Texts

std::string GetLocalisedText(std::string_view key);

/// Fills the text's placeholders as TextFormat does.
template <class First, class... Rest>
std::string GetLocalisedText(std::string_view key, const First& first, const Rest&... rest) {
    return TextFormat::Format(GetLocalisedText(key), first, rest...);
}

// Sound and vibration

/// The sound list, as in `Lumora::PlaySFX(Lumora::Sounds().Pop)`.
const AudioSoundList& Sounds();

void PlaySFX(const AudioClipReference& clipRef, std::int64_t delay = 0, bool force = true, bool looping = false,
             Engine::Action callback = nullptr, int channel = AudioManager::CHANNEL_SFX, float pitch = 1);
void PlayMusic(const AudioClipReference& clipRef, std::int64_t delay = 0, bool force = true, bool looping = true,
               Engine::Action callback = nullptr, int channel = AudioManager::CHANNEL_MUSIC, float pitch = 1);
void PlayOneShotSFX(const AudioClipReference& clip, float volume = 1, int channel = AudioManager::CHANNEL_SFX,
                    float pitch = 1);
void StopSFX(int channel = AudioManager::CHANNEL_SFX);
void SetChannelVolume(int channel, float volume);
void SetChannelVolumeInTime(int channel, float volume, float time);

void TriggerHaptics(HapticsManager::HapticType type);
void TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticsManager::HapticType hapticType,
                         bool useRealTime = false);

// Remote settings

/// The current document; never null.
std::shared_ptr<GameSettings> GetGameSettings();

// Analytics

void SendEvent(std::string_view eventName);
void SendProgressionEvent(int level, int stage, LmAnalytics::AnalyticsHandler::ProgressPhase phase,
                          LmAnalytics::AnalyticsHandler::ProgressState progressState,
                          int score = LmAnalytics::AnalyticsHandler::NO_SCORE);

/// Counts one offer of a rewarded video.
void IncreaseRewardAdOfferedCount();

// Ads

void EnableBannerAds(bool enabled);

/// `finished` runs once, whether or not an ad is shown, unless an earlier request is still pending.
void ShowInterstitialAd(const std::string& location, Engine::Action finished);

/// Calls `success` once a video has been watched to its end, and otherwise `fail`. The player is told when there is no
/// video to watch; offline, `fail` waits until that message is closed.
void ShowRewardAd(const std::string& location, Engine::Action success, Engine::Action fail = nullptr);

// Store

inline bool ShowIAPS() {
    return true;
}

bool GetSubscribed();
bool HasPurchasedNoAds();

// Each shows its pop-up only when that is due.
void TryShowSubscriptionPopup();
void TryToShowSpecialOfferAtLocation(std::string_view location);
void ShowRateUs();

} // namespace Lumora
