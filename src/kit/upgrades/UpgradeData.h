#pragma once

#include "engine/resources/Fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LmGameplay {

/// What the levels of an upgrade cost, and when a video may stand in for the coins.
struct UpgradeCost {
    static void Describe(Engine::Fields<UpgradeCost>& fields);

    bool exponential = false;
    bool quadratic = false;
    std::int64_t initialValue = 0;
    float increaseValue = 0;
    /// Below 0: never.
    int numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
    /// Empty: no video offers.
    std::string videoRewardAdLocation;
    bool adPersistsWhenIgnored = false;
    int gamesPlayedThisBootBeforeAdsOffered = 0;
    /// -1: no threshold.
    int attemptsWhilstAvailableBeforeUpgradeHint = -1;
    /// Percent.
    int freeUpgradeAfterUpgradingChance = 100;
    bool forceUpgradeOnHint = true;
    /// When not empty, the cost of each level; past its end the last entry.
    std::vector<float> manualEntry;
};

/// What an upgrade is worth at each level.
struct UpgradeValue {
    static void Describe(Engine::Fields<UpgradeValue>& fields);

    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0;
    float increaseValue = 0;
    std::vector<float> manualEntry;
};

/// With `isCapped` purchases stop at `maxLevel`; with `cappedInternal` as well they go on, but the value stops there.
struct UpgradeLevelCap {
    static void Describe(Engine::Fields<UpgradeLevelCap>& fields);

    bool isCapped = false;
    bool cappedInternal = false;
    int maxLevel = 0;
};

/// A value that wears down, step by step, but never leaves [minValue, maxValue].
struct UpgradeDecayData {
    static void Describe(Engine::Fields<UpgradeDecayData>& fields);

    float minValue = 0;
    float maxValue = 0;
    bool enabled = false;
    float decay = 0;
};

/// One upgrade of the shop. Costs are whole coins; one that would pass the largest number stays there.
class UpgradeData {
public:
    static void Describe(Engine::Fields<UpgradeData>& fields);

    void SetUpgradeCostObject(UpgradeCost cost) { m_cost = std::move(cost); }
    void SetUpgradeValueObject(UpgradeValue value) { m_value = std::move(value); }
    void SetUpgradeLevelCapObject(UpgradeLevelCap cap) { m_levelCap = cap; }
    void SetDecaySettings(std::optional<UpgradeDecayData> decay) { m_decayData = decay; }
    void SetCostFormatString(std::string format) { m_costFormat = std::move(format); }
    void SetBenefitFormatString(std::string format) { m_benefitFormat = std::move(format); }
    void SetName(std::string name) { m_name = std::move(name); }
    void SetFreeUpgradeAfterUpgrading(bool free) { m_freeUpgradeAfterUpgrading = free; }
    void SetOrder(int order) { m_order = order; }

    std::int64_t GetCost(int level) const;
    /// With `capped`, an internal cap holds the level at its maximum.
    float GetValue(int level, bool capped) const;
    bool IsAtLevelCap(int level) const;

    /// `formatOption` is the style of the number, such as "#,##0". With `localised` the formats are text keys.
    std::string GetCostFormatted(int level, std::string_view formatOption, bool localised) const;
    std::string GetValueFormatted(int level, bool localised) const;
    std::string GetName(bool localised) const;

    const UpgradeCost& Cost() const { return m_cost; }
    const UpgradeLevelCap& LevelCap() const { return m_levelCap; }
    const std::optional<UpgradeDecayData>& Decay() const { return m_decayData; }
    bool CanDecay() const { return m_decayData && m_decayData->enabled; }
    int GetOrder() const { return m_order; }
    bool GetFreeUpgradeAfterUpgrading() const { return m_freeUpgradeAfterUpgrading; }

private:
    std::string m_costFormat = "${0}";
    std::string m_benefitFormat = "{0}s";
    std::string m_name = "override me";
    UpgradeCost m_cost;
    UpgradeValue m_value;
    UpgradeLevelCap m_levelCap;
    std::optional<UpgradeDecayData> m_decayData;
    bool m_freeUpgradeAfterUpgrading = false;
    int m_order = -1;
};

} // namespace LmGameplay
