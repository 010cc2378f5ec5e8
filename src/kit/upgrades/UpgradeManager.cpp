/*
 * Keeps the upgrades of the shop by name, raises and saves their levels, and pays for time spent
 * away. A name leads to one index that is shared by the lists of definitions, levels and hints, so
 * these must grow together. Registration comes first, then Configure, which checks the time away
 * and announces that the registry is ready; after that, pausing stamps the time and resuming
 * checks it. Levels, decay and the time stamp live in saved settings, while the definitions and
 * hints are held only in memory.
 */
#include "kit/upgrades/UpgradeManager.h"

#include "analytics/named/Events.h"
#include "analytics/schema/AppSchemas.h"
#include "analytics/schema/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/utils/TimeUtils.h"
#include "engine/base/Strings.h"
#include "kit/progress/BucketGameplaySubmodule.h"
#include "kit/upgrades/OfflineEarningsPopUp.h"
#include "records/settings/KitSettings.h"

#include <algorithm>

namespace LmGameplay {
namespace {

using namespace LmAnalytics;

const Engine::Registration<UpgradeManager> UPGRADE_MANAGER("LmGameplay.UpgradeManager");

// No table of costs is taken over from the record, so a cost converted here follows one of the
// curves.
UpgradeCost ConvertCost(const GameSettings::UpgradeSettings::Cost& cost) {
    return {.exponential = cost.exponential,
            .quadratic = cost.quadratic,
            .initialValue = cost.initialValue,
            .increaseValue = cost.increaseValue,
            .numberOfUpgradesUnaffordableBeforeFreeOffer = cost.numberOfUpgradesUnaffordableBeforeFreeOffer,
            .videoRewardAdLocation = cost.videoRewardAdLocation,
            .adPersistsWhenIgnored = cost.adPersistsWhenIgnored,
            .gamesPlayedThisBootBeforeAdsOffered = cost.gamesPlayedThisBootBeforeAdsOffered,
            .attemptsWhilstAvailableBeforeUpgradeHint = cost.attemptsWhilstAvailableBeforeUpgradeHint,
            .freeUpgradeAfterUpgradingChance = cost.freeUpgradeAfterUpgradingChance,
            .forceUpgradeOnHint = cost.forceUpgradeOnHint,
            .manualEntry = {}};
}

} // namespace

UpgradeData UpgradeManager::Convert(const GameSettings::UpgradeSettings& settings) {
    UpgradeData data;
    // Each block of the record may be missing. The defaults of UpgradeData then stay: without a
    // cost block the cost is 0 at each level, and without a decay block CanDecay is false.
    if (settings.value) {
        const auto& value = *settings.value;
        data.SetUpgradeValueObject({.exponential = value.exponential,
                                    .quadratic = value.quadratic,
                                    .initialValue = value.initialValue,
                                    .increaseValue = value.increaseValue,
                                    .manualEntry = {}});
    }
    if (settings.cost) {
        data.SetUpgradeCostObject(ConvertCost(*settings.cost));
    }
    if (const auto& cap = settings.levelCapSettings) {
        data.SetUpgradeLevelCapObject(
            {.isCapped = cap->isCapped, .cappedInternal = cap->cappedInternal, .maxLevel = cap->maxLevel});
    }
    if (const auto& decay = settings.decaySettings) {
        data.SetDecaySettings(UpgradeDecayData{.minValue = decay->minValue,
                                               .maxValue = decay->maxValue,
                                               .enabled = decay->enabled,
                                               .decay = decay->decay});
    }
    data.SetName(settings.upgradeName);
    data.SetCostFormatString(settings.costFormat);
    data.SetBenefitFormatString(settings.benefitFormat);
    data.SetOrder(settings.order);
    data.SetFreeUpgradeAfterUpgrading(settings.freeUpgradeAfterUpgrading);
    return data;
}

void UpgradeManager::Register(const std::string& name, UpgradeData upgradeData, int defaultLevel) {
    // The index is the size before the lists grow, so it has to be taken ahead of the push_back
    // calls below. A name registered again points to its new slot, while the old slot stays in the
    // lists.
    m_upgradeIndex[name] = m_upgradeData.size();
    // A saved level wins over defaultLevel, which counts only for an upgrade with nothing saved
    // yet.
    m_upgradeLevel.push_back(Lumora::GetInt(KitKeys::UPGRADE_MANAGER_UPGRADE, defaultLevel, name));
    m_upgradeData.push_back(std::move(upgradeData));
    m_hintsActive.push_back(false);
}

void UpgradeManager::Register(const std::string& name, const GameSettings::UpgradeSettings& upgradeData,
                              int defaultLevel) {
    Register(name, Convert(upgradeData), defaultLevel);
}

void UpgradeManager::UpdateUpgrade(const std::string& upgradeName, const GameSettings::UpgradeSettings& upgradeData) {
    // Only the definition is swapped; the level and the hint at the same index stay. An unknown
    // name throws from the map's at().
    m_upgradeData.at(Index(upgradeName)) = Convert(upgradeData);
}

void UpgradeManager::Configure(bool useLocalisedStrings) {
    m_useLocalisedStrings = useLocalisedStrings;
    m_initialised = true;
    // The offline upgrade must be registered by now, since the check reads its value. It runs
    // before the Configured event, so listeners are told only after any pop-up has been requested.
    if (m_hasOfflineEarnings) {
        CheckOfflineEarnings();
    }
    SendUpgradesConfigured();
}

void UpgradeManager::Upgrade(const std::string& upgradeName, bool videoReward) {
    const std::size_t index = Index(upgradeName);
    // Without a level, GetCost prices the current one, so it must be read before the level rises.
    // After the increase it would give the price of the next purchase. No coins are taken here;
    // the cost only goes into the analytics event.
    const std::int64_t cost = GetCost(upgradeName);
    const int level = Engine::SaturatingAdd(m_upgradeLevel[index], 1);
    m_upgradeLevel[index] = level;
    // Level and save are both updated before the event goes out, so a listener that asks for the
    // level, cost or value gets the new one.
    Lumora::SetInt(KitKeys::UPGRADE_MANAGER_UPGRADE, level, upgradeName);
    SendUpgradeUpgraded(upgradeName);
    SendMiravelEvents(upgradeName, videoReward, level);
    SendAnalyticEvent(upgradeName, level, cost, videoReward);
    // Set after the event, so a listener that calls GetLastUpgradeType still gets the upgrade
    // bought before this one.
    m_lastUpgrade = upgradeName;
}

std::int64_t UpgradeManager::GetCost(const std::string& name, int level) const {
    return Data(name).GetCost(LevelOr(name, level));
}

float UpgradeManager::DecayOf(const std::string& name) const {
    // Decay is saved as a running total for each upgrade, not as a lowered value, so a level-up
    // raises the worth and leaves the wear in place.
    return Lumora::GetFloat(KitKeys::UPGRADE_DECAY, 0, name);
}

float UpgradeManager::GetValue(const std::string& name, int level) const {
    const UpgradeData& data = Data(name);
    const float value = data.GetValue(LevelOr(name, level), true);
    if (!data.CanDecay()) {
        return value;
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With a value of 10, wear of 3 and a range of 2 to 8 the result is 7; with no wear
    // it is 8.
    return std::clamp(value - DecayOf(name), data.Decay()->minValue,
                      std::max(data.Decay()->minValue, data.Decay()->maxValue));
}

std::string UpgradeManager::GetCostFormatted(const std::string& name, int level, std::string_view format) const {
    return Data(name).GetCostFormatted(LevelOr(name, level), format, m_useLocalisedStrings);
}

std::string UpgradeManager::GetValueFormatted(const std::string& name, int level) const {
    return Data(name).GetValueFormatted(LevelOr(name, level), m_useLocalisedStrings);
}

void UpgradeManager::TryDecay(const std::string& upgradeName) {
    const UpgradeData& data = Data(upgradeName);
    const float decayed = DecayOf(upgradeName);
    // CanDecay comes first because Decay() may be empty. The test looks at the worth before the
    // step, so the last step may pass the minimum: with a value of 10, steps of 3 and a minimum of
    // 2, the total goes 3, 6, 9 and then stops. The worth is then 1, which GetValue lifts to 2.
    if (!data.CanDecay() || data.Decay()->minValue >= data.GetValue(GetLevel(upgradeName), true) - decayed) {
        return;
    }
    Lumora::SetFloat(KitKeys::UPGRADE_DECAY, decayed + data.Decay()->decay, upgradeName);
    Lumora::Save();
}

void UpgradeManager::SetUpgradeHintActive(const std::string& upgradeName, bool active) {
    m_hintsActive.at(Index(upgradeName)) = active;
}

bool UpgradeManager::AreAllHintsActive() const {
    return std::ranges::all_of(m_hintsActive, [](bool active) { return active; });
}

void UpgradeManager::LastUpgradePurchasedForVideo(const std::string& type) {
    // Clears the memory only if it still names this upgrade; when another one has been bought
    // since, that one stays.
    if (m_lastUpgrade == type) {
        m_lastUpgrade.clear();
    }
}

void UpgradeManager::SendMiravelEvents(const std::string& upgradeName, bool videoReward, int level) const {
    const std::string item = Engine::Strings::ToLower(upgradeName);
    ProgressionSchema progression(item);
    progression.SetDescription(videoReward ? "reward" : "free");
    progression.SetValue(level);
    Vovaduva::Analytics()->AddEvent(progression);
    // A level gained by video sends a second event, for the accepted offer, on top of the
    // progression event.
    if (videoReward) {
        Vovaduva::Analytics()->AddEvent(
            PlayerInteractionSchema(item, PlayerInteractionSchema::InteractionAction::ACCEPT, 0));
    }
}

void UpgradeManager::SendAnalyticEvent(const std::string& upgradeID, int upgradeLevel, std::int64_t cost,
                                       bool videoReward) const {
    std::string id = Engine::Strings::ToLower(upgradeID);
    // Dots become underscores after lowering the case, so "Shop.Speed" is reported as
    // "shop_speed".
    std::ranges::replace(id, '.', '_');
    Vovaduva::Analytics()->SendEvent(Events::UPGRADE_PRESSED, {{Params::UPGRADE_ID, id},
                                                               {Params::UPGRADE_COST, cost},
                                                               {Params::UPGRADE_LEVEL, upgradeLevel},
                                                               {Params::REWARD_USED, videoReward}});
}

void UpgradeManager::RegisterOfflineEarnings(
    const std::string& name, const GameSettings::UpgradeSettings& upgradeData,
    std::shared_ptr<const GameSettings::VideoRewardButtonSettings> buttonSettings, int defaultLevel) {
    m_offlineEarningsButtonSettings = std::move(buttonSettings);
    // Milliseconds become whole seconds by cutting off the rest: 90500 gives 90, and anything
    // below 1000 gives 0.
    const std::int64_t minSeconds = upgradeData.minTimeAway / 1000;
    const std::int64_t maxSeconds = upgradeData.maxTimeAway / 1000;
    m_minTimeAway = static_cast<float>(minSeconds);
    m_maxTimeAway = static_cast<float>(maxSeconds);
    m_hasOfflineEarnings = true;
    m_offlineEarningsKey = name;
    Register(name, upgradeData, defaultLevel);
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name, UpgradeData upgradeData, int defaultLevel) {
    m_offlineEarningsKey = name;
    m_hasOfflineEarnings = true;
    m_minTimeAway = MIN_TIME_AWAY;
    m_maxTimeAway = MAX_TIME_AWAY;
    Register(name, std::move(upgradeData), defaultLevel);
}

void UpgradeManager::CheckOfflineEarnings() {
    const std::int64_t now = TimeUtils::GetEpochTimeSeconds();
    // With no stamp saved, the current time stands in for it, so a first start counts as 0 seconds
    // away and offers nothing.
    const std::int64_t stamp = Lumora::GetInt(KitKeys::WHILE_AWAY_TIME_STAMP, static_cast<int>(now));
    const auto away = static_cast<float>(Engine::TruncateToInt<int>(static_cast<double>(now - stamp)));
    // The minimum itself is not enough: with 60, a player gets the offer from 61 seconds on. A
    // clock set back gives a negative time, which fails here too. A pop-up already on screen is
    // left alone.
    if (!(away > m_minTimeAway) || OfflineEarningsPopUp::IsShowing()) {
        return;
    }
    // Longer absences are paid up to the maximum: with 7200, being away for 9000 seconds counts as
    // 7200.
    const int time = away > m_maxTimeAway ? Engine::TruncateToInt<int>(m_maxTimeAway) : static_cast<int>(away);
    const auto popUp = PopUpBase::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::PREFAB_NAME);
    if (popUp) {
        // The value is read without a level, so the current level applies, with cap and decay
        // included. The time stamp is not moved here; that happens in ResetOfflineTime.
        popUp->Configure(time, GetValue(m_offlineEarningsKey), m_offlineEarningsButtonSettings);
    }
}

void UpgradeManager::ResetOfflineTime() const {
    Lumora::SetInt(KitKeys::WHILE_AWAY_TIME_STAMP, static_cast<int>(TimeUtils::GetEpochTimeSeconds()));
}

void UpgradeManager::OnPause(bool paused) {
    // Before Configure a pause must not write the stamp, or the time away since the last session
    // would be lost before Configure could read it.
    if (!m_hasOfflineEarnings || !m_initialised) {
        return;
    }
    if (paused) {
        ResetOfflineTime();
    } else {
        CheckOfflineEarnings();
    }
}

} // namespace LmGameplay
