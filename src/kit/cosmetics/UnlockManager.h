#pragma once

#include "engine/base/Event.h"

#include <string>
#include <vector>

namespace LmGameplay {

/// The player's cosmetics by client id: which are unlocked, which were offered and declined (skipped), which have been
/// seen, and which is worn. Every change is saved at once. Usable only after ConfigureSystem.
class UnlockManager : public Engine::Tracked {
public:
    // Each gives the client id.
    static inline Engine::Event<const std::string&> CosmeticEquipped;
    static inline Engine::Event<const std::string&> CosmeticUnlocked;
    static inline Engine::Event<const std::string&> CosmeticSkipped;

    static void SendCosmeticEquippedEvent(const std::string& clientID) { CosmeticEquipped.Raise(clientID); }
    static void SendCosmeticUnlockedEvent(const std::string& clientID) { CosmeticUnlocked.Raise(clientID); }
    static void SendCosmeticSkippedEvent(const std::string& clientID) { CosmeticSkipped.Raise(clientID); }

    /// Loads the saved state; with nothing saved the player owns and wears `defaultCosmetic` alone. `subKey` follows
    /// every save key.
    void ConfigureSystem(const std::string& defaultCosmetic, const std::string& subKey);
    void Save() const;

    /// An empty id, or one already unlocked, changes nothing. With `equip` the equip event comes first.
    void UnlockItemWithClientID(const std::string& clientID, bool equip);
    /// Only an unlocked id can be worn.
    void Equip(const std::string& clientID);
    /// The worn cosmetic stays worn even when its unlock is removed.
    void RemoveUnlock(const std::string& clientID);
    /// Ignores an empty or unlocked id, but saves either way.
    void SkipItemWithClientID(const std::string& clientID);
    void ClearSkippedItems();
    /// Does not save.
    void RemoveFromSeenCosmetics(const std::string& clientID);

    bool HasUnlockedItem(const std::string& clientID) const;
    bool HasSkippedItem(const std::string& clientID) const;
    int NumberOfCosmeticsUnlocked() const { return static_cast<int>(m_unlockedItems.size()); }
    int NumberOfCosmeticsSkipped() const { return static_cast<int>(m_skippedItems.size()); }
    int GetSeenCosmeticCount() const { return static_cast<int>(m_seenCosmetics.size()); }
    const std::vector<std::string>& GetUnlockedItems() const { return m_unlockedItems; }

    /// Read from the saves, so that it is the default cosmetic while the kit's keys are not stored.
    std::string GetCurrentCosmetic() const;

private:
    std::string m_defaultCosmetic;
    std::string m_subKey;
    std::vector<std::string> m_unlockedItems;
    std::vector<std::string> m_skippedItems;
    std::vector<std::string> m_seenCosmetics;
    std::string m_currentCosmeticItem;
};

} // namespace LmGameplay
