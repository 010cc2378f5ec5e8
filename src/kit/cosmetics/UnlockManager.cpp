/*
 * Keeps the player's cosmetic ids in memory, as lists of unlocked, skipped and seen ids plus the
 * worn one, and mirrors them into Lumora's saves. ConfigureSystem has to run first, because it
 * sets the sub-key for the saves and fills the lists that the other methods search and extend.
 * Save rewrites the whole state, not just the list that changed. Static events tell listeners
 * about unlocks, equips and skips.
 */
#include "kit/cosmetics/UnlockManager.h"

#include "core/facade/Lumora.h"
#include "kit/progress/BucketGameplaySubmodule.h"

#include <algorithm>

namespace LmGameplay {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& clientID) {
    return !clientID.empty() && std::ranges::find(list, clientID) != list.end();
}

void EraseFirst(std::vector<std::string>& list, const std::string& clientID) {
    if (const auto found = std::ranges::find(list, clientID); found != list.end()) {
        list.erase(found);
    }
}

} // namespace

void UnlockManager::ConfigureSystem(const std::string& defaultCosmetic, const std::string& subKey) {
    m_defaultCosmetic = defaultCosmetic;
    m_subKey = subKey;
    m_seenCosmetics = Lumora::GetList<std::string>(KitKeys::SEEN_COSMETICS, m_subKey);
    m_unlockedItems = Lumora::GetList<std::string>(KitKeys::UNLOCKED_ITEMS, m_subKey);
    // An empty unlocked list counts as a fresh start: the default becomes unlocked, worn and seen,
    // and this is stored at once.
    if (!m_unlockedItems.empty()) {
        m_currentCosmeticItem = GetCurrentCosmetic();
    } else {
        m_unlockedItems = {m_defaultCosmetic};
        m_currentCosmeticItem = m_defaultCosmetic;
        m_seenCosmetics.push_back(m_defaultCosmetic);
        Save();
    }
    m_skippedItems = Lumora::GetList<std::string>(KitKeys::SKIPPED_ITEMS, m_subKey);
}

void UnlockManager::Save() const {
    Lumora::SetList(KitKeys::UNLOCKED_ITEMS, m_unlockedItems, m_subKey);
    Lumora::SetString(KitKeys::CURRENT_COSMETIC, m_currentCosmeticItem, m_subKey);
    Lumora::SetList(KitKeys::SKIPPED_ITEMS, m_skippedItems, m_subKey);
    Lumora::SetList(KitKeys::SEEN_COSMETICS, m_seenCosmetics, m_subKey);
    Lumora::Save();
}

void UnlockManager::UnlockItemWithClientID(const std::string& clientID, bool equip) {
    if (clientID.empty() || HasUnlockedItem(clientID)) {
        return;
    }
    m_unlockedItems.push_back(clientID);
    // Equip must follow the push above, since it refuses an id that is not in the unlocked list.
    // It saves too, but before the id is marked as seen, so the Save below is still needed.
    if (equip) {
        Equip(clientID);
    }
    m_seenCosmetics.push_back(clientID);
    SendCosmeticUnlockedEvent(clientID);
    Save();
}

void UnlockManager::Equip(const std::string& clientID) {
    if (!HasUnlockedItem(clientID)) {
        return;
    }
    m_currentCosmeticItem = clientID;
    // Saved before the event, so that a listener calling GetCurrentCosmetic, which reads the
    // saves, gets the new id.
    Save();
    SendCosmeticEquippedEvent(clientID);
}

void UnlockManager::RemoveUnlock(const std::string& clientID) {
    if (!HasUnlockedItem(clientID)) {
        return;
    }
    // Removing the first match is enough, as UnlockItemWithClientID refuses an id that is already
    // there.
    EraseFirst(m_unlockedItems, clientID);
    Save();
}

void UnlockManager::SkipItemWithClientID(const std::string& clientID) {
    if (!clientID.empty() && !HasUnlockedItem(clientID)) {
        m_skippedItems.push_back(clientID);
        m_seenCosmetics.push_back(clientID);
        SendCosmeticSkippedEvent(clientID);
    }
    Save();
}

void UnlockManager::ClearSkippedItems() {
    m_skippedItems.clear();
    Save();
}

void UnlockManager::RemoveFromSeenCosmetics(const std::string& clientID) {
    EraseFirst(m_seenCosmetics, clientID);
}

bool UnlockManager::HasUnlockedItem(const std::string& clientID) const {
    return Holds(m_unlockedItems, clientID);
}

bool UnlockManager::HasSkippedItem(const std::string& clientID) const {
    return Holds(m_skippedItems, clientID);
}

std::string UnlockManager::GetCurrentCosmetic() const {
    return Lumora::GetString(KitKeys::CURRENT_COSMETIC, m_defaultCosmetic, m_subKey);
}

} // namespace LmGameplay
