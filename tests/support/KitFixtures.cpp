/*
 * Fills in settings that the kit would otherwise get from remote ones. The first two functions
 * write into the shared game settings, while the offline earnings go straight to the upgrade
 * manager. The prize box is hung on the gameplay block that exists at the time, so a call to
 * UseProgressRewards after it drops the box again.
 */
#include "support/KitFixtures.h"

#include "core/facade/Lumora.h"
#include "kit/upgrades/UpgradeManager.h"
#include "records/settings/GameplaySettings.h"
#include "records/settings/KitSettings.h"

namespace Testing::KitFixtures {

void UseProgressRewards() {
    auto& gameplay = Lumora::GetGameSettings()->gameplaySettings;
    // `gameplay` refers to the pointer that the settings hold, so this swaps the block for
    // everyone who reads them.
    gameplay = std::make_shared<GameSettings::GameplaySettings>();
    gameplay->cosmeticSettings = std::make_shared<GameSettings::CosmeticSettings>();
    gameplay->cosmeticSettings->cosmeticUnlockOrder = {"plain", "hat", "scarf"};
    gameplay->progressRewardSettings = std::make_shared<GameSettings::ProgressRewardSettings>();
    auto& progress = *gameplay->progressRewardSettings;
    progress.isEnabled = true;
    progress.progressTowardsRewardDefault = 25;
    progress.fillLerpTime = 1000;
    progress.adLocation = "progress_reward";
    progress.timeBeforeNoThanksShown = 1000;
}

void UsePrizeBox() {
    // A gameplay block must exist already, since it is dereferenced unchecked.
    auto& gameplay = *Lumora::GetGameSettings()->gameplaySettings;
    gameplay.prizeBoxSettings = std::make_shared<GameSettings::PrizeBoxSettings>();
    auto& box = *gameplay.prizeBoxSettings;
    box.enabled = true;
    box.giveKeyEveryX = 3;
    box.prizeOrder = {10, 20, 30, 40};
    box.repeatLastXPrizeOrder = 2;
    // Chests count from zero here, so 4 is the fifth.
    box.cosmeticUnlockOrder = {4};
    box.repeatLastCosmeticUnlockOrder = 1;
    box.forceCosmeticAfterX = 2;
    box.adLocation = "prize_keys";
    box.timeBeforeNoThanksAppears = 1500;
}

void RegisterOfflineEarnings() {
    GameSettings::UpgradeSettings income;
    // Both limits are in milliseconds: 60'000 is one minute and 7'200'000 is 120.
    income.minTimeAway = 60'000;
    income.maxTimeAway = 7'200'000;
    income.value = std::make_shared<GameSettings::UpgradeSettings::Value>();
    income.value->initialValue = 2.5f;
    auto row = std::make_shared<GameSettings::VideoRewardButtonSettings>();
    row->adLocationDouble = "offline_double";
    row->ignoreDoubleTargetShowTriple = 3;
    row->earningsType = "offline";
    LmGameplay::UpgradeManager::Instance()->RegisterOfflineEarnings("income", income, row, 0);
    LmGameplay::UpgradeManager::Instance()->Configure(false);
}

} // namespace Testing::KitFixtures
