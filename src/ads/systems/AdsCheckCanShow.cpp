/*
 * Holds interstitials back until enough time has passed. Events stamp the time of the last ad of
 * each kind into state shared by all instances, and the checks compare those stamps with the
 * remote settings. The check for a location first runs the general one, so start delays and global
 * cool-downs apply there too.
 */
#include "ads/systems/AdsCheckCanShow.h"

#include "ads/AdEvents.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/Lumora.h"
#include "core/stats/UseStatsManager.h"
#include "engine/runtime/Time.h"
#include "records/settings/GameSettings.h"

namespace LmAds {
namespace {

bool HasCooledDown(std::int64_t since, std::int64_t coolDown) {
    // The limit itself is still too early: with a cool-down of 30000, an ad 30000 ms ago holds the
    // next one back and one 30001 ms ago does not.
    return TimeUtils::GetEpochTimeMills() - since > coolDown;
}

bool AreStartDelaysOver(const AdSettings& settings) {
    const auto uptime = Engine::TruncateToInt<std::int64_t>(static_cast<float>(Engine::Time::UnscaledNow()) * 1000);
    const bool firstBoot = Vovaduva::Core()->GetUseStats()->GetNumberOfBoots() < 2;
    // On the first boot both delays must be over, so the longer one decides. With delays of 30000
    // and 120000, an uptime of 60000 is too short on the first boot and enough on later ones.
    return settings.interstitialStartDelay < uptime &&
           (!firstBoot || settings.firstTimeInterstitialStartDelay < uptime);
}

} // namespace

AdsCheckCanShow::AdsCheckCanShow() {
    AdEvents::RewardAdShown.Subscribe(this, &AdsCheckCanShow::UpdateLastRewardAdTime);
    AdEvents::InterstitialAdShown.Subscribe(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
    AdEvents::CrossPromotionAdShown.Subscribe(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
}

bool AdsCheckCanShow::CanShowAnyInterstitial() const {
    const auto settings = Lumora::GetGameSettings()->adSettings;
    return settings && AreStartDelaysOver(*settings) &&
           HasCooledDown(*m_timeSinceLastRewardAd, settings->rewardAdInterstitialCooldown) &&
           HasCooledDown(*m_timeSinceLastInterstitial, GetInterstitialGlobalCoolDown());
}

std::int64_t AdsCheckCanShow::GetInterstitialGlobalCoolDown() {
    const auto settings = Lumora::GetGameSettings();
    const std::int64_t coolDown = settings->adSettings ? settings->adSettings->interstitialGlobalCoolDown : 0;
    // A player who has not answered yet is not counted as refusing. After a refusal, a cool-down
    // of 60000 with a multiplier of 1.5 becomes 90000.
    const bool refused = Vovaduva::GDPR()->HasAnsweredGDPR() && !Vovaduva::GDPR()->HasGivenConsent();
    if (!refused || !settings->gdpr) {
        return coolDown;
    }
    const double multiplier = settings->gdpr->interstitialGlobalCoolDownNoConsentMultiplier;
    return Engine::TruncateToInt<std::int64_t>(static_cast<double>(coolDown) * multiplier);
}

bool AdsCheckCanShow::CanShowInterstitialAtLocation(const std::string& location) const {
    const auto settings = Lumora::GetGameSettings()->adSettings;
    if (!settings || !CanShowAnyInterstitial()) {
        return false;
    }
    const auto& rules = settings->interstitialLocationSettings;
    // Null entries are passed over, and the first of several entries for one location decides.
    const auto rule =
        std::ranges::find_if(rules, [&](const auto& entry) { return entry && entry->location == location; });
    if (rule == rules.end() || !(*rule)->canShow) {
        return false;
    }
    const auto last = m_timeSinceLastInterstitialAtLocation->find(location);
    // A location without a stamp has had no interstitial in this run, so only the global cool-down
    // counts.
    return last == m_timeSinceLastInterstitialAtLocation->end() || HasCooledDown(last->second, (*rule)->cooldown);
}

void AdsCheckCanShow::UpdateLastInterstialAdTime(const std::string& location) {
    // A report without a location changes neither stamp, not even the global one.
    if (!location.empty()) {
        *m_timeSinceLastInterstitial = TimeUtils::GetEpochTimeMills();
        (*m_timeSinceLastInterstitialAtLocation)[location] = *m_timeSinceLastInterstitial;
    }
}

void AdsCheckCanShow::UpdateLastRewardAdTime(const std::string& /*location*/) {
    *m_timeSinceLastRewardAd = TimeUtils::GetEpochTimeMills();
}

} // namespace LmAds
