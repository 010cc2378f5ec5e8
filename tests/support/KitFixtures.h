#pragma once

/// The kit's settings that its tests and the screenshots play with. Each replaces what the current remote settings
/// hold, so call it after the services have booted.
namespace Testing::KitFixtures {

/// A new gameplay block: cosmetics "plain", "hat" and "scarf" unlocked in that order, and a progress bar that fills
/// by 25 in a second and offers its video at "progress_reward".
void UseProgressRewards();

/// A prize box with a short table whose last two repeat, a cosmetic in the fifth chest and a key every third level.
void UsePrizeBox();

/// Offline earnings, "income", of 2.5 coins a minute for one to 120 minutes away, with a row that offers the double
/// first.
void RegisterOfflineEarnings();

} // namespace Testing::KitFixtures
