#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/base/Event.h"
#include "records/settings/GameplaySettings.h"

namespace Engine {
class Sprite;
}

/// The player's level, the experience inside it, and the pictures that levels have unlocked or hold back for a video.
/// All of it lives in the save data. The instance only makes up, at start-up, for a level-up that was cut short.
class XPManager final : public MonoSingleton<XPManager> {
public:
    using LevelData = std::shared_ptr<XPSettings::XPLevelData>;

    struct PaintingCount {
        int unlocked = 0;
        int total = 0;
    };

    static constexpr int DEFAULT_LEVEL = 1;
    static constexpr int REWARDS_PER_LEVEL = 3;

    /// Carries the new level and the entry of the one just completed, which is null beyond the table.
    static inline Engine::Event<int, LevelData> LevelUp;

    /// Carries the experience inside the level. It follows LevelUp, once the whole award is stored.
    static inline Engine::Event<int> XPEarned;

    static void SendLevelUp(int level, LevelData data) { LevelUp.Raise(level, std::move(data)); }
    static void SendXPEarned(int xp) { XPEarned.Raise(xp); }

    static int GetXPLevel();
    static int GetCurrentXP();

    /// The entry of the current level; null beyond the table.
    static LevelData GetDataForLevel();

    static float GetStartOffset();
    static float GetXPMultiplier();
    static int GetXPToCompleteNextLevel();
    static float GetXPDeltaNormalised();
    static bool WillLevelUp(int xp);

    /// Raises the level by one at most, and drops the points beyond its threshold. The completed level stays pending
    /// until GrantRewards.
    static void AwardXp(int xp);

    /// How many of a level's rewards, from the first on, wait for a video.
    static int NumberOfRewardsToLock(const XPSettings::XPLevelData& data);

    /// Unlocks or holds back each reward, and makes a free one the next round's picture.
    static void GrantRewards(const XPSettings::XPLevelData& data);

    static void UnlockImages(const std::vector<std::string>& names);
    static std::vector<std::string> GetUnlockedImageNames();

    // The pictures that are held back for a video.
    static std::vector<std::string> GetLockedImagesForVideoReward();
    static int NumberOfLockedUnlockImages();
    static bool HasPaintingsToUnlock() { return NumberOfLockedUnlockImages() > 0; }
    static std::vector<Engine::Asset<Engine::Sprite>> GetPaintsToUnlock();
    static void AwardLockedUnlockImages();

    static int GetCountOfImagesInLevelOrder();
    static PaintingCount NumberOfUnlockedAndTotalPaintings();

    /// The localised title of the nearest entry; empty when the table is.
    static std::string GetTitle(int index);
    static std::string GetCurrentTitle() { return GetTitle(GetXPLevel()); }
    static std::string GetNextTitle();
    static std::string GetPrevTitle();

private:
    void Init() override;
};
