/*
 * Works out what an upgrade costs and what it is worth at a given level, and turns both into text.
 * Cost and value choose their curve in the same order: a manual table when it has entries, then
 * exponential, then quadratic, and otherwise a straight line. The current level is not held here,
 * nor is the amount already worn off by decay; the caller passes the level in and takes the wear
 * off afterwards. The Describe methods tie a text key to each member.
 */
#include "kit/upgrades/UpgradeData.h"

#include "core/facade/Lumora.h"
#include "engine/base/Math.h"

#include <cmath>

namespace LmGameplay {
namespace {

/// The entry for `level`, or the last one past the end.
float Entry(const std::vector<float>& table, int level) {
    // Callers test for an empty table first, because the clamp needs an upper bound of at least 0.
    // With three entries, level 7 reads entry 2 and level -1 reads entry 0.
    const auto index = static_cast<std::size_t>(std::clamp<int>(level, 0, static_cast<int>(table.size()) - 1));
    return table[index];
}

/// Level squared, as the curves take it: worked out in float and truncated.
float Squared(int level) {
    const float level32 = static_cast<float>(level);
    // A float holds every whole number only up to 16777216, the square of level 4096. Beyond that
    // the square may be rounded: level 4097 gives 16785408, not 16785409.
    return static_cast<float>(Engine::TruncateToInt<std::int64_t>(level32 * level32));
}

std::string Fill(std::string_view format, const std::string& argument, bool localised) {
    // The same string is a text key on one path and the pattern itself on the other, so the stored
    // formats must suit the mode in use.
    return localised ? Lumora::GetLocalisedText(format, argument) : TextFormat::Format(format, argument);
}

} // namespace

void UpgradeCost::Describe(Engine::Fields<UpgradeCost>& fields) {
    fields.Add("exponential", &UpgradeCost::exponential)
        .Add("quadratic", &UpgradeCost::quadratic)
        .Add("initialValue", &UpgradeCost::initialValue)
        .Add("increaseValue", &UpgradeCost::increaseValue)
        .Add("numberOfUpgradesUnaffordableBeforeFreeOffer", &UpgradeCost::numberOfUpgradesUnaffordableBeforeFreeOffer)
        .Add("videoRewardAdLocation", &UpgradeCost::videoRewardAdLocation)
        .Add("adPersistsWhenIgnored", &UpgradeCost::adPersistsWhenIgnored)
        .Add("gamesPlayedThisBootBeforeAdsOffered", &UpgradeCost::gamesPlayedThisBootBeforeAdsOffered)
        .Add("attemptsWhilstAvailableBeforeUpgradeHint", &UpgradeCost::attemptsWhilstAvailableBeforeUpgradeHint)
        .Add("freeUpgradeAfterUpgradingChance", &UpgradeCost::freeUpgradeAfterUpgradingChance)
        .Add("forceUpgradeOnHint", &UpgradeCost::forceUpgradeOnHint)
        .Add("manualEntry", &UpgradeCost::manualEntry);
}

void UpgradeValue::Describe(Engine::Fields<UpgradeValue>& fields) {
    fields.Add("exponential", &UpgradeValue::exponential)
        .Add("quadratic", &UpgradeValue::quadratic)
        .Add("initialValue", &UpgradeValue::initialValue)
        .Add("increaseValue", &UpgradeValue::increaseValue)
        .Add("manualEntry", &UpgradeValue::manualEntry);
}

void UpgradeLevelCap::Describe(Engine::Fields<UpgradeLevelCap>& fields) {
    fields.Add("isCapped", &UpgradeLevelCap::isCapped)
        .Add("cappedInternal", &UpgradeLevelCap::cappedInternal)
        .Add("maxLevel", &UpgradeLevelCap::maxLevel);
}

void UpgradeDecayData::Describe(Engine::Fields<UpgradeDecayData>& fields) {
    fields.Add("minValue", &UpgradeDecayData::minValue)
        .Add("maxValue", &UpgradeDecayData::maxValue)
        .Add("enabled", &UpgradeDecayData::enabled)
        .Add("decay", &UpgradeDecayData::decay);
}

void UpgradeData::Describe(Engine::Fields<UpgradeData>& fields) {
    fields.Add("costFormat", &UpgradeData::m_costFormat)
        .Add("benefitFormat", &UpgradeData::m_benefitFormat)
        .Add("name", &UpgradeData::m_name)
        .Add("cost", &UpgradeData::m_cost)
        .Add("value", &UpgradeData::m_value)
        .Add("levelCap", &UpgradeData::m_levelCap)
        .Add("decayData", &UpgradeData::m_decayData)
        .Add("freeUpgradeAfterUpgrading", &UpgradeData::m_freeUpgradeAfterUpgrading)
        .Add("order", &UpgradeData::m_order);
}

std::int64_t UpgradeData::GetCost(int level) const {
    const UpgradeCost& cost = m_cost;
    if (!cost.manualEntry.empty()) {
        // A fraction in the table is cut off: an entry of 12.9 costs 12.
        return Engine::TruncateToInt<std::int64_t>(Entry(cost.manualEntry, level));
    }
    const float initial = static_cast<float>(cost.initialValue);
    if (cost.exponential) {
        // With initialValue 100 and increaseValue 1.5, level 3 gives 337.5 and so costs 337.
        return Engine::TruncateToInt<std::int64_t>(std::pow(cost.increaseValue, static_cast<float>(level)) * initial);
    }
    if (cost.quadratic) {
        return Engine::TruncateToInt<std::int64_t>(cost.increaseValue * Squared(level) + initial);
    }
    // The step is rounded before it is multiplied, and the rest stays in integers, where a huge
    // cost stops at the limit instead of wrapping. From 10 with a step of 2.6, level 4 costs 10 +
    // 3 * 4 = 22.
    const auto step = Engine::RoundToInt<std::int64_t>(cost.increaseValue);
    return Engine::SaturatingAdd(cost.initialValue, Engine::SaturatingMultiply(step, std::int64_t{level}));
}

float UpgradeData::GetValue(int level, bool capped) const {
    // Both cap flags must be set, and the caller must ask for it, before the level is held: with
    // maxLevel 10, level 12 then counts as 10.
    if (capped && m_levelCap.isCapped && m_levelCap.cappedInternal) {
        level = std::min(level, m_levelCap.maxLevel);
    }
    const UpgradeValue& value = m_value;
    if (!value.manualEntry.empty()) {
        return Entry(value.manualEntry, level);
    }
    if (value.exponential) {
        return value.initialValue * std::pow(value.increaseValue, static_cast<float>(level));
    }
    if (value.quadratic) {
        return value.initialValue + value.increaseValue * Squared(level);
    }
    // Unlike the cost, the step keeps its fraction: 1 + 0.25 * 3 gives 1.75.
    return value.initialValue + value.increaseValue * static_cast<float>(level);
}

bool UpgradeData::IsAtLevelCap(int level) const {
    // An internal cap never answers true, so buying goes on. With a plain cap of 10, level 9 can
    // still be raised and level 10 cannot.
    return m_levelCap.isCapped && level >= m_levelCap.maxLevel && !m_levelCap.cappedInternal;
}

std::string UpgradeData::GetCostFormatted(int level, std::string_view formatOption, bool localised) const {
    return Fill(m_costFormat, TextFormat::Number(GetCost(level), formatOption), localised);
}

std::string UpgradeData::GetValueFormatted(int level, bool localised) const {
    const float value = GetValue(level, false);
    return localised ? Lumora::GetLocalisedText(m_benefitFormat, value) : TextFormat::Format(m_benefitFormat, value);
}

std::string UpgradeData::GetName(bool localised) const {
    return localised ? Lumora::GetLocalisedText(m_name) : m_name;
}

} // namespace LmGameplay
