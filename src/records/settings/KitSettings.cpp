/*
 * Ties each kit setting's key to the field that holds it, one AddMappings per settings type,
 * nested types included. The methods take pointers to members, so they describe a type without
 * reading or changing any object's values. A field whose type is another settings object is mapped
 * here as one entry, and that object's own AddMappings describes what is inside it. The text in
 * quotes is the key of the data, so a field can be renamed freely in C++ while its string must
 * stay as it is. A new field needs a line here as well as its declaration.
 */
#include "records/settings/KitSettings.h"

#include "records/model/ServerObjectMappings.h"

void GameSettings::PrizeBoxSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("giveKeyEveryX", &PrizeBoxSettings::giveKeyEveryX);
    // Each of the two lists has its own repeat count: repeatLastXPrizeOrder goes with prizeOrder
    // and repeatLastCosmeticUnlockOrder with cosmeticUnlockOrder.
    keys.Add("prizeOrder", &PrizeBoxSettings::prizeOrder);
    // A list of integers here, whereas CosmeticSettings uses the same key for a list of client
    // ids. The two are bound to different classes, so neither can stand in for the other.
    keys.Add("cosmeticUnlockOrder", &PrizeBoxSettings::cosmeticUnlockOrder);
    keys.Add("adLocation", &PrizeBoxSettings::adLocation);
    keys.Add("timeBeforeNoThanksAppears", &PrizeBoxSettings::timeBeforeNoThanksAppears);
    keys.Add("forceCosmeticAfterX", &PrizeBoxSettings::forceCosmeticAfterX);
    keys.Add("repeatLastXPrizeOrder", &PrizeBoxSettings::repeatLastXPrizeOrder);
    keys.Add("enabled", &PrizeBoxSettings::enabled);
    keys.Add("repeatLastCosmeticUnlockOrder", &PrizeBoxSettings::repeatLastCosmeticUnlockOrder);
    // Starts at 1, while the other numbers of this class start at 0.
    keys.Add("prizeOrderScalar", &PrizeBoxSettings::prizeOrderScalar);
}

void GameSettings::CosmeticSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("cosmeticUnlockOrder", &CosmeticSettings::cosmeticUnlockOrder);
    keys.Add("unlockEveryLevel", &CosmeticSettings::unlockEveryLevel);
    // An int, unlike the 64-bit delays of the neighbouring classes, so it tops out at
    // 2,147,483,647 ms, about 24 days.
    keys.Add("timeBeforeMissOutShown", &CosmeticSettings::timeBeforeMissOutShown);
}

void GameSettings::ProgressRewardSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("progressTowardsRewardDefault", &ProgressRewardSettings::progressTowardsRewardDefault);
    // With a default of 25 and overrides of {50, -1}, the first entry gives 50 points and the
    // second falls back to 25. At 25 a level, four levels fill the bar.
    keys.Add("progressTowardsRewardOverride", &ProgressRewardSettings::progressTowardsRewardOverride);
    keys.Add("fillLerpTime", &ProgressRewardSettings::fillLerpTime);
    keys.Add("isEnabled", &ProgressRewardSettings::isEnabled);
    keys.Add("useRewardAd", &ProgressRewardSettings::useRewardAd);
    keys.Add("adLocation", &ProgressRewardSettings::adLocation);
    keys.Add("timeBeforeNoThanksShown", &ProgressRewardSettings::timeBeforeNoThanksShown);
    keys.Add("stillLockedContinueTime", &ProgressRewardSettings::stillLockedContinueTime);
}

void GameSettings::UpgradeSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("costFormat", &UpgradeSettings::costFormat);
    keys.Add("benefitFormat", &UpgradeSettings::benefitFormat);
    keys.Add("upgradeName", &UpgradeSettings::upgradeName);
    // cost, value, levelCapSettings and decaySettings are shared pointers that start null, so code
    // that reads an upgrade must allow for a part that was not supplied.
    keys.Add("cost", &UpgradeSettings::cost);
    keys.Add("value", &UpgradeSettings::value);
    keys.Add("levelCapSettings", &UpgradeSettings::levelCapSettings);
    keys.Add("minTimeAway", &UpgradeSettings::minTimeAway);
    keys.Add("maxTimeAway", &UpgradeSettings::maxTimeAway);
    keys.Add("freeUpgradeAfterUpgrading", &UpgradeSettings::freeUpgradeAfterUpgrading);
    // Starts at -1, which keeps an unset order apart from position 0.
    keys.Add("order", &UpgradeSettings::order);
    keys.Add("decaySettings", &UpgradeSettings::decaySettings);
}

void GameSettings::UpgradeSettings::Cost::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("exponential", &Cost::exponential);
    keys.Add("quadratic", &Cost::quadratic);
    // Held as a 64-bit integer, while Value keeps its initialValue as a float; increaseValue is a
    // float in both.
    keys.Add("initialValue", &Cost::initialValue);
    keys.Add("increaseValue", &Cost::increaseValue);
    // This and attemptsWhilstAvailableBeforeUpgradeHint start at -1, whereas
    // gamesPlayedThisBootBeforeAdsOffered starts at 0.
    keys.Add("numberOfUpgradesUnaffordableBeforeFreeOffer", &Cost::numberOfUpgradesUnaffordableBeforeFreeOffer);
    keys.Add("videoRewardAdLocation", &Cost::videoRewardAdLocation);
    keys.Add("gamesPlayedThisBootBeforeAdsOffered", &Cost::gamesPlayedThisBootBeforeAdsOffered);
    keys.Add("adPersistsWhenIgnored", &Cost::adPersistsWhenIgnored);
    keys.Add("attemptsWhilstAvailableBeforeUpgradeHint", &Cost::attemptsWhilstAvailableBeforeUpgradeHint);
    keys.Add("forceUpgradeOnHint", &Cost::forceUpgradeOnHint);
    // Starts at 100 and belongs to the cost, apart from the freeUpgradeAfterUpgrading switch on
    // the upgrade itself.
    keys.Add("freeUpgradeAfterUpgradingChance", &Cost::freeUpgradeAfterUpgradingChance);
}

void GameSettings::UpgradeSettings::Value::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("exponential", &Value::exponential);
    keys.Add("quadratic", &Value::quadratic);
    keys.Add("initialValue", &Value::initialValue);
    keys.Add("increaseValue", &Value::increaseValue);
}

void GameSettings::UpgradeSettings::LevelCapSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("isCapped", &LevelCapSettings::isCapped);
    keys.Add("cappedInternal", &LevelCapSettings::cappedInternal);
    keys.Add("maxLevel", &LevelCapSettings::maxLevel);
}

void GameSettings::UpgradeSettings::DecaySettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("minValue", &DecaySettings::minValue);
    keys.Add("maxValue", &DecaySettings::maxValue);
    keys.Add("decay", &DecaySettings::decay);
    keys.Add("enabled", &DecaySettings::enabled);
}

void GameSettings::VideoRewardButtonSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("adLocationDouble", &VideoRewardButtonSettings::adLocationDouble);
    keys.Add("adLocationTriple", &VideoRewardButtonSettings::adLocationTriple);
    // Plain text at this level: the mapping does not limit it to a set of known types.
    keys.Add("earningsType", &VideoRewardButtonSettings::earningsType);
    keys.Add("ignoreDoubleTargetShowTriple", &VideoRewardButtonSettings::ignoreDoubleTargetShowTriple);
    keys.Add("collectButtonDelayTime", &VideoRewardButtonSettings::collectButtonDelayTime);
    keys.Add("doubleTripleButtonDelayTime", &VideoRewardButtonSettings::doubleTripleButtonDelayTime);
    keys.Add("resetDoubleIgnoreCount", &VideoRewardButtonSettings::resetDoubleIgnoreCount);
}
