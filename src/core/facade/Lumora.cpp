/*
 * Turns plain function calls into calls on the area objects of Vovaduva, so game code can do
 * everyday work without naming an access class. Most functions fetch the area's reference at the
 * moment of the call and pass their arguments straight on, keeping nothing between calls. Logic of
 * their own is found in IncrementAndSetInt, IncreaseRewardAdOfferedCount and ShowRewardAd.
 * Interstitials are the exception to the route: they go to their own manager instead of an area.
 */
#include "core/facade/Lumora.h"

#include "analytics/schema/AdSchemas.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/LocalisationAccess.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/RatingAccess.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/stats/UseStatsManager.h"
#include "engine/runtime/Application.h"
#include "kit/interstitial/InterstitialManager.h"

namespace Lumora {

// Saved values

int GetInt(Key bucketKey, int defaultValue, Key subKey) {
    return Vovaduva::Core()->GetInt(bucketKey, defaultValue, subKey);
}

float GetFloat(Key bucketKey, float defaultValue, Key subKey) {
    return Vovaduva::Core()->GetFloat(bucketKey, defaultValue, subKey);
}

bool GetBool(Key bucketKey, bool defaultValue, Key subKey) {
    return Vovaduva::Core()->GetBool(bucketKey, defaultValue, subKey);
}

std::int64_t GetLong(Key bucketKey, std::int64_t defaultValue, Key subKey) {
    return Vovaduva::Core()->GetLong(bucketKey, defaultValue, subKey);
}

std::string GetString(Key bucketKey, std::string_view defaultValue, Key subKey) {
    return Vovaduva::Core()->GetString(bucketKey, defaultValue, subKey);
}

void SetInt(Key bucketKey, int value, Key subKey) {
    Vovaduva::Core()->SetInt(bucketKey, value, subKey);
}

void SetFloat(Key bucketKey, float value, Key subKey) {
    Vovaduva::Core()->SetFloat(bucketKey, value, subKey);
}

void SetBool(Key bucketKey, bool value, Key subKey) {
    Vovaduva::Core()->SetBool(bucketKey, value, subKey);
}

void SetLong(Key bucketKey, std::int64_t value, Key subKey) {
    Vovaduva::Core()->SetLong(bucketKey, value, subKey);
}

void SetString(Key bucketKey, std::string_view value, Key subKey) {
    Vovaduva::Core()->SetString(bucketKey, value, subKey);
}

// Reads, adds and writes back in three steps, with a missing value counting as 0. With 4 saved and
// an increment of 1, it stores and returns 5; on a key with nothing saved, the same call gives 1.
// It does not call Save.
int IncrementAndSetInt(Key bucketKey, Key subKey, int increment) {
    // The addition saturates, so a counter that has reached the largest int stays there instead of
    // overflowing, which would be undefined behaviour for a signed int.
    const int value = Engine::SaturatingAdd(GetInt(bucketKey, 0, subKey), increment);
    SetInt(bucketKey, value, subKey);
    return value;
}

void Save() {
    Vovaduva::Core()->SaveBucketData();
}

// Play and pop-ups

void RecordNewPlay() {
    Vovaduva::Core()->GetUseStats()->RecordANewPlay();
}

bool CheckCanPlay(Engine::Action closeCallback) {
    return Vovaduva::Core()->CheckForConnectionToPlay(std::move(closeCallback));
}

bool IsInAirplaneMode() {
    return Vovaduva::Core()->IsAirplaneMode();
}

void ShowPopUpInfo(Engine::Action closedCallback, const std::string& overrideBodyText) {
    Vovaduva::Core()->ShowPopUpInfo(std::move(closedCallback), overrideBodyText);
}

// Texts

std::string GetLocalisedText(std::string_view key) {
    return Vovaduva::Localisation()->GetLocalisedString(key);
}

// Sound and vibration

const AudioSoundList& Sounds() {
    return Vovaduva::Audio()->AudioSoundList();
}

void PlaySFX(const AudioClipReference& clipRef, std::int64_t delay, bool force, bool looping, Engine::Action callback,
             int channel, float pitch) {
    Vovaduva::Audio()->PlaySFX(clipRef, delay, force, looping, std::move(callback), channel, pitch);
}

// Differs from PlaySFX in the manager call it makes and in the header's defaults: music loops and
// uses the music channel unless the caller says otherwise.
void PlayMusic(const AudioClipReference& clipRef, std::int64_t delay, bool force, bool looping, Engine::Action callback,
               int channel, float pitch) {
    Vovaduva::Audio()->PlayMusic(clipRef, delay, force, looping, std::move(callback), channel, pitch);
}

void PlayOneShotSFX(const AudioClipReference& clip, float volume, int channel, float pitch) {
    Vovaduva::Audio()->PlayOneShotSFX(clip, volume, channel, pitch);
}

void StopSFX(int channel) {
    Vovaduva::Audio()->Stop(channel);
}

void SetChannelVolume(int channel, float volume) {
    Vovaduva::Audio()->SetChannelVolume(channel, volume);
}

void SetChannelVolumeInTime(int channel, float volume, float time) {
    Vovaduva::Audio()->SetChannelVolumeInTime(channel, volume, time);
}

void TriggerHaptics(HapticsManager::HapticType type) {
    Vovaduva::Haptics()->Trigger(type);
}

void TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticsManager::HapticType hapticType,
                         bool useRealTime) {
    Vovaduva::Haptics()->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime);
}

// Remote settings

std::shared_ptr<GameSettings> GetGameSettings() {
    return Vovaduva::GameSettings()->GetGameSettings();
}

// Analytics

void SendEvent(std::string_view eventName) {
    Vovaduva::Analytics()->SendEvent(eventName);
}

void SendProgressionEvent(int level, int stage, LmAnalytics::AnalyticsHandler::ProgressPhase phase,
                          LmAnalytics::AnalyticsHandler::ProgressState progressState, int score) {
    Vovaduva::Analytics()->SendProgressionEvent(level, stage, phase, progressState, score);
}

void IncreaseRewardAdOfferedCount() {
    const auto event = Vovaduva::Analytics()->GetOrJoinEvent<LmAnalytics::RewardAdOfferedSchema>();
    // Builds on the count the event already carries, so an event that holds 2 goes on to hold 3.
    event->SetOfferedCount(event->OfferedCount() + 1);
}

// Ads

void EnableBannerAds(bool enabled) {
    Vovaduva::Ads()->SetBannerAdsEnabled(enabled);
}

void ShowInterstitialAd(const std::string& location, Engine::Action finished) {
    LmGameplay::InterstitialManager::Instance()->TryShowAd(location, std::move(finished));
}

void ShowRewardAd(const std::string& location, Engine::Action success, Engine::Action fail) {
    if (!Engine::Application::IsNetworkReachable()) {
        // Offline, the ads area is not asked at all. The fail callback moves into the pop-up and
        // runs on closing, so the return must follow: the callback is no longer here to be passed
        // on below.
        ShowPopUpInfo(std::move(fail));
        return;
    }
    using LmAds::VideoResult;
    // The lambda takes both callbacks over by move, because the result may arrive after this
    // function has returned and its parameters are gone.
    Vovaduva::Ads()->ShowRewardAd(location, [success = std::move(success), fail = std::move(fail)](VideoResult result) {
        if (result == VideoResult::Failed) {
            // Passes no closing callback, since fail is called at the end of this lambda anyway;
            // handing it over here too would run it twice. Unlike the offline case above, fail
            // does not wait for the player to close the message.
            ShowPopUpInfo(nullptr, GetLocalisedText(LocalisationKeys::PopupNoConnection_NoAdToShow));
        } else if (result == VideoResult::FailedNoInternet) {
            ShowPopUpInfo();
        }
        // Only Finished leads to success. Any other result ends in fail, including those that show
        // no message above. CallIfSet matters because fail is null by default.
        Engine::CallIfSet(result == VideoResult::Finished ? success : fail);
    });
}

// Store

bool GetSubscribed() {
    return Vovaduva::Market()->GetSubscribed();
}

bool HasPurchasedNoAds() {
    return Vovaduva::Market()->HasPurchasedNoAds();
}

void TryShowSubscriptionPopup() {
    Vovaduva::Market()->TryShowGameSubscriptionPopUp();
}

void TryToShowSpecialOfferAtLocation(std::string_view location) {
    // Passes true for allowOverOtherPopups, so the offer may appear over another pop-up, and drops
    // the answer; callers that need either choice use the market area directly.
    Vovaduva::Market()->TryToShowSpecialOfferAtLocation(location, true);
}

void ShowRateUs() {
    Vovaduva::Rating()->TryShowRatingPopUp();
}

} // namespace Lumora
