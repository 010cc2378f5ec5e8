/*
 * Turns experience into levels and levels into pictures, with the save data as the only state.
 * AwardXp stores the points and, when a level is completed, marks it as pending; GrantRewards
 * later splits that level's rewards between the unlocked and the held-back list and removes the
 * mark. AwardLockedUnlockImages moves the held-back pictures over once a video has been watched.
 * The remaining methods read those keys and the settings table afresh on each call, so nothing
 * here has to be kept in step with the save.
 */
#include "game/progression/XPManager.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/utils/ListExtensions.h"
#include "game/flow/GameplayEvents.h"
#include "game/flow/Tuning.h"
#include "game/pictures/BucketGameplay.h"
#include "game/pictures/ColourManager.h"
#include "game/pictures/PictureManager.h"

namespace {

const Engine::Registration<XPManager> XP_MANAGER("XPManager");

std::shared_ptr<const XPSettings> Settings() {
    return Tuning(&GameSettings::GameplaySettings::xpSettings);
}

// Levels count from 1 and the table from 0, so level 1 reads index 0. Level 0, a negative level or
// one past the end gives null, which callers take as "no entry".
XPManager::LevelData EntryOf(int level) {
    // Holding the pointer keeps the table alive while it is referred to below.
    const auto settings = Settings();
    const auto& table = settings->levelData;
    return level >= 1 && level <= std::ssize(table) ? table[static_cast<std::size_t>(level - 1)] : nullptr;
}

// Reads the whole list, extends it and writes it back. Names already present are not filtered out,
// so a repeated call stores them twice.
void AppendTo(Lumora::Key listKey, const std::vector<std::string>& names) {
    std::vector<std::string> list = Lumora::GetList<std::string>(listKey);
    list.insert(list.end(), names.begin(), names.end());
    Lumora::SetList(listKey, list);
}

} // namespace

void XPManager::Init() {
    // The key outlives a session only when AwardXp set it and GrantRewards did not get as far as
    // deleting it.
    if (const LevelData pending = EntryOf(Lumora::GetInt(BucketGameplay::PENDING_LEVEL))) {
        GrantRewards(*pending);
    }
}

int XPManager::GetXPLevel() {
    return std::max(Lumora::GetInt(BucketGameplay::XP_LEVEL, DEFAULT_LEVEL), DEFAULT_LEVEL);
}

int XPManager::GetCurrentXP() {
    return std::max(Lumora::GetInt(BucketGameplay::CURRENT_XP), 0);
}

XPManager::LevelData XPManager::GetDataForLevel() {
    return EntryOf(GetXPLevel());
}

float XPManager::GetStartOffset() {
    return Settings()->xpStartOffset;
}

float XPManager::GetXPMultiplier() {
    return Settings()->xpMultiplier;
}

int XPManager::GetXPToCompleteNextLevel() {
    // An override of 0 or less means the formula applies. With an offset of 50 and a multiplier of
    // 25, for example, level 4 needs 150 points.
    if (const LevelData entry = GetDataForLevel(); entry && entry->xpOverride > 0) {
        return entry->xpOverride;
    }
    return Engine::RoundToInt(GetStartOffset() + GetXPMultiplier() * static_cast<float>(GetXPLevel()));
}

float XPManager::GetXPDeltaNormalised() {
    return Engine::Ratio(static_cast<float>(GetCurrentXP()), static_cast<float>(GetXPToCompleteNextLevel()));
}

bool XPManager::WillLevelUp(int xp) {
    // Meeting the threshold exactly is enough. The saturating sum keeps a huge award from wrapping
    // to a negative number and missing the level.
    return Engine::SaturatingAdd(GetCurrentXP(), xp) >= GetXPToCompleteNextLevel();
}

void XPManager::AwardXp(int xp) {
    // Must be settled before anything is stored, because it reads the saved points and level that
    // the lines below overwrite.
    const bool levelsUp = WillLevelUp(xp);
    // At 90 points of 100, an award of 30 leaves 0 in the new level, not 20.
    const int total = levelsUp ? 0 : Engine::SaturatingAdd(GetCurrentXP(), xp);
    Lumora::SetInt(BucketGameplay::CURRENT_XP, total);
    if (levelsUp) {
        // Taken before the level is raised, since the entry and the pending mark both belong to
        // the level just finished.
        const int completed = GetXPLevel();
        const LevelData entry = EntryOf(completed);
        Lumora::SetInt(BucketGameplay::XP_LEVEL, Engine::SaturatingAdd(completed, 1));
        if (entry) {
            // Set only for a level that has an entry; beyond the table there is nothing to grant.
            Lumora::SetInt(BucketGameplay::PENDING_LEVEL, completed);
            Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::ART_UNLOCKED, LmAnalytics::Params::DESCRIPTION,
                                             entry->description);
        }
        SendLevelUp(GetXPLevel(), entry);
    }
    SendXPEarned(total);
}

int XPManager::NumberOfRewardsToLock(const XPSettings::XPLevelData& data) {
    // One free painting leaves 2 to lock. Values outside 0 to 3 are clamped, so 5 locks none and
    // -1 locks all 3.
    return REWARDS_PER_LEVEL - Engine::Clamp(data.numberOfFreePaintings, 0, REWARDS_PER_LEVEL);
}

void XPManager::GrantRewards(const XPSettings::XPLevelData& data) {
    const std::ptrdiff_t toLock = NumberOfRewardsToLock(data);
    const std::ptrdiff_t count = std::ssize(data.reward);
    // Rewards before this point are held back and the rest are free. With three rewards and one
    // free painting, the first two are locked. When no painting is free the whole list is locked,
    // even if it is longer than REWARDS_PER_LEVEL; otherwise the minimum keeps the iterator inside
    // a shorter list.
    const auto firstFree = data.reward.begin() + (toLock == REWARDS_PER_LEVEL ? count : std::min(toLock, count));
    const std::vector<std::string> free(firstFree, data.reward.end());

    AppendTo(BucketGameplay::LOCKED_WORDS_LIST, std::vector<std::string>(data.reward.begin(), firstFree));
    // A level may hold everything back, and then there is no free picture to draw from and the
    // next round's choice is left alone.
    if (!free.empty()) {
        Lumora::SetString(BucketGameplay::FORCE_NEXT_WORD, ListExtensions::GetRandom(free));
        // Asking makes the forced picture the current one at once.
        PictureManager::Instance()->GetCurrentImageID();
    }
    UnlockImages(free);
    // Comes last, so that a grant cut short before this point leaves its level pending for Init.
    Vovaduva::Core()->DeleteKey(BucketGameplay::PENDING_LEVEL);
}

void XPManager::UnlockImages(const std::vector<std::string>& names) {
    AppendTo(BucketGameplay::UNLOCKED_WORDS_LIST, names);
}

std::vector<std::string> XPManager::GetUnlockedImageNames() {
    return Lumora::GetList<std::string>(BucketGameplay::UNLOCKED_WORDS_LIST);
}

std::vector<std::string> XPManager::GetLockedImagesForVideoReward() {
    return Lumora::GetList<std::string>(BucketGameplay::LOCKED_WORDS_LIST);
}

int XPManager::NumberOfLockedUnlockImages() {
    return static_cast<int>(GetLockedImagesForVideoReward().size());
}

std::vector<Engine::Asset<Engine::Sprite>> XPManager::GetPaintsToUnlock() {
    std::vector<Engine::Asset<Engine::Sprite>> sprites;
    for (const std::string& name : GetLockedImagesForVideoReward()) {
        // Names without an image are skipped, so the result can be shorter than
        // NumberOfLockedUnlockImages.
        if (auto sprite = PictureManager::GetImage(name)) {
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

void XPManager::AwardLockedUnlockImages() {
    // A copy, which still holds the names after the stored list is emptied below.
    const std::vector<std::string> heldBack = GetLockedImagesForVideoReward();
    Lumora::SetString(BucketGameplay::FORCE_NEXT_WORD, ListExtensions::GetRandom(heldBack));
    UnlockImages(heldBack);
    // Emptying the list makes HasPaintingsToUnlock false and keeps the same pictures from being
    // awarded again.
    Lumora::SetList(BucketGameplay::LOCKED_WORDS_LIST, std::vector<std::string>());
    // The player has watched a video for these; a crash before the next save must not take them back.
    Lumora::Save();
    // Raised after the lists are stored, because listeners such as TotalUnlocked recount from
    // them.
    GameplayEvents::SendPaintingsUnlocked();
}

int XPManager::GetCountOfImagesInLevelOrder() {
    const auto settings = Settings();
    std::size_t count = 0;
    for (const LevelData& entry : settings->levelData) {
        // A null entry in the table adds nothing.
        count += entry ? entry->reward.size() : 0;
    }
    return static_cast<int>(count);
}

XPManager::PaintingCount XPManager::NumberOfUnlockedAndTotalPaintings() {
    const auto colours = ColourManager::Instance();
    const std::vector<std::string> unlockedNames = PictureManager::GetUnlockedImages();
    // Walks the database rather than the unlocked list, so a name stored twice there adds nothing
    // extra. A play-once picture also counts when it has been completed, whether or not the
    // unlocked list names it.
    const auto unlocked = std::ranges::count_if(colours->GetDatabaseStrings(), [&](const std::string& name) {
        return std::ranges::find(unlockedNames, name) != unlockedNames.end() ||
               (colours->GetColourDBObject(name).playOnce &&
                Lumora::GetBool(BucketGameplay::COMPLETED_WORD, false, name));
    });
    const int total = static_cast<int>(PictureManager::GetStartingImages().size()) + GetCountOfImagesInLevelOrder();
    // The two numbers come from different sources, so the first is capped: 12 unlocked against a
    // total of 10 is reported as 10 of 10.
    return {.unlocked = std::min(static_cast<int>(unlocked), total), .total = total};
}

std::string XPManager::GetTitle(int index) {
    const int last = static_cast<int>(Settings()->levelData.size()) - 1;
    // The index counts from 0 and is clamped to the table before it becomes a level: with four
    // entries, index 9 becomes 3 and reads level 4. In an empty table no level has an entry, so
    // the title is empty.
    const LevelData entry = EntryOf(Engine::Clamp(index, 0, last) + 1);
    return entry ? Lumora::GetLocalisedText(entry->title) : std::string();
}

std::string XPManager::GetNextTitle() {
    return GetTitle(Engine::SaturatingAdd(GetXPLevel(), 1));
}

std::string XPManager::GetPrevTitle() {
    return GetTitle(std::max(GetXPLevel() - 1, 1));
}
