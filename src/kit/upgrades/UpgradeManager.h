#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/base/Event.h"
#include "kit/upgrades/UpgradeData.h"
#include "records/settings/GameSettings.h"

#include <map>

namespace LmGameplay {

/// The registry of the upgrade shop: each upgrade's definition and saved level, and the offline earnings whose rate is
/// one of them. A game registers its upgrades at start and then calls Configure. Every per-name operation expects a
/// registered name.
class UpgradeManager final : public MonoSingleton<UpgradeManager> {
public:
    /// In seconds.
    static constexpr int MIN_TIME_AWAY = 60;
    static constexpr int MAX_TIME_AWAY = 7200;
    static constexpr int MAX_CHANCE_FREE_UPGRADE = 100;

    /// Gives the upgrade's name, after each level-up.
    static inline Engine::Event<const std::string&> UpgradeUpgraded;
    static inline Engine::Event<> Configured;
    static void SendUpgradeUpgraded(const std::string& name) { UpgradeUpgraded.Raise(name); }
    static void SendUpgradesConfigured() { Configured.Raise(); }

    /// Turns a remote definition into the designer's form.
    static UpgradeData Convert(const GameSettings::UpgradeSettings& settings);

    void Register(const std::string& name, UpgradeData upgradeData, int defaultLevel);
    void Register(const std::string& name, const GameSettings::UpgradeSettings& upgradeData, int defaultLevel);
    /// The level stays.
    void UpdateUpgrade(const std::string& upgradeName, const GameSettings::UpgradeSettings& upgradeData);

    /// Marks the registry ready; with offline earnings registered, the time away is checked now.
    void Configure(bool useLocalisedStrings);
    bool Localised() const { return m_useLocalisedStrings; }

    /// Raises the level by one. The cap is not tested here; callers test it.
    void Upgrade(const std::string& upgradeName, bool videoReward);

    // A level below 0 means the current one.
    int GetLevel(const std::string& name) const { return m_upgradeLevel.at(Index(name)); }
    std::int64_t GetCost(const std::string& name, int level = -1) const;
    /// Capped and worn down by decay.
    float GetValue(const std::string& name, int level = -1) const;
    std::string GetCostFormatted(const std::string& name, int level, std::string_view format) const;
    std::string GetValueFormatted(const std::string& name, int level = -1) const;
    std::string GetName(const std::string& name) const { return Data(name).GetName(m_useLocalisedStrings); }
    bool IsAtLevelCap(const std::string& name) const { return Data(name).IsAtLevelCap(GetLevel(name)); }
    const UpgradeData& Data(const std::string& name) const { return m_upgradeData.at(Index(name)); }

    /// Wears the value down by one step while that keeps it above its minimum.
    void TryDecay(const std::string& upgradeName);

    void SetUpgradeHintActive(const std::string& upgradeName, bool active);
    /// True also when nothing is registered.
    bool AreAllHintsActive() const;

    const std::string& GetLastUpgradeType() const { return m_lastUpgrade; }
    void LastUpgradePurchasedForVideo(const std::string& type);

    // Offline earnings: the value of the named upgrade is the rate per minute away.

    /// The times of the record are in milliseconds, taken in whole seconds.
    void RegisterOfflineEarnings(const std::string& name, const GameSettings::UpgradeSettings& upgradeData,
                                 std::shared_ptr<const GameSettings::VideoRewardButtonSettings> buttonSettings,
                                 int defaultLevel);
    /// Away from one minute to two hours, and without a row of video buttons.
    void RegisterOfflineEarnings(const std::string& name, UpgradeData upgradeData, int defaultLevel);
    /// Offers the earnings for the time since the stamp, when that is longer than the minimum.
    void CheckOfflineEarnings();
    void ResetOfflineTime() const;
    void EnableOfflineEarnings(bool enabled) { m_hasOfflineEarnings = enabled; }

private:
    void OnPause(bool paused) override;

    std::size_t Index(const std::string& name) const { return m_upgradeIndex.at(name); }
    int LevelOr(const std::string& name, int level) const { return level < 0 ? GetLevel(name) : level; }
    float DecayOf(const std::string& name) const;
    void SendMiravelEvents(const std::string& upgradeName, bool videoReward, int level) const;
    void SendAnalyticEvent(const std::string& upgradeID, int upgradeLevel, std::int64_t cost, bool videoReward) const;

    std::map<std::string, std::size_t> m_upgradeIndex;
    std::vector<int> m_upgradeLevel;
    std::vector<UpgradeData> m_upgradeData;
    std::vector<bool> m_hintsActive;
    bool m_useLocalisedStrings = false;
    std::string m_offlineEarningsKey;
    float m_minTimeAway = MIN_TIME_AWAY;
    float m_maxTimeAway = MAX_TIME_AWAY;
    bool m_hasOfflineEarnings = false;
    std::shared_ptr<const GameSettings::VideoRewardButtonSettings> m_offlineEarningsButtonSettings;
    bool m_initialised = false;
    std::string m_lastUpgrade;
};

} // namespace LmGameplay
