#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "kit/cosmetics/UnlockManager.h"

namespace Engine {
class Image;
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace LmGameplay {

/// One cosmetic, as a designer describes it.
struct CosmeticData {
    static void Describe(Engine::Fields<CosmeticData>& fields);

    /// The sprite that a button shows: the button image when there is one.
    const Engine::Asset<Engine::Sprite>& ButtonSprite() const { return buttonImage ? buttonImage : displayImage; }

    std::string clientID;
    /// A localisation key.
    std::string localKey;
    Engine::Asset<Engine::Template> gameObject;
    Engine::Asset<Engine::Sprite> displayImage;
    Engine::Asset<Engine::Sprite> buttonImage;
};

using CosmeticRef = Engine::Asset<CosmeticData>;

/// The catalogue of cosmetics: the designer's list in the remote unlock order, with the subscribers' (VIP) cosmetics
/// while the subscription lasts. It owns the unlock state, and checks the ids that reach it. Look-ups of an unknown id
/// give the default cosmetic.
class CosmeticManager final : public MonoSingleton<CosmeticManager> {
public:
    static void Describe(Engine::Fields<CosmeticManager>& fields);

    /// Rebuilds the catalogue from the designer's list and the remote order; without an order it stays as it is.
    void GameSettingsReceived();
    /// Adds and unlocks the VIP cosmetics while subscribed, and takes them away when the subscription has lapsed.
    void CheckSubscription();

    const CosmeticRef& GetCosmeticFromClientID(const std::string& clientID) const;
    const CosmeticRef& GetEquippedCosmetic() const { return GetCosmeticFromClientID(GetClientIDOfCurrentCosmetic()); }
    Engine::Asset<Engine::Template> GetEquipped() const { return GetEquippedCosmetic()->gameObject; }
    std::string GetClientIDOfCurrentCosmetic() const { return State().GetCurrentCosmetic(); }
    void EquipCosmetic(const std::string& clientID) { State().Equip(clientID); }

    /// The owned cosmetic after the worn one, in catalogue order, wrapping to the first.
    std::string GetNextCosmeticID() const;
    const CosmeticRef& GetNextCosmetic() const { return GetCosmeticFromClientID(GetNextCosmeticID()); }
    const CosmeticRef& GetNextSkippableCosmetic() const { return GetNextCosmetic(); }
    void CycleForwardsThroughCosmetics() { EquipCosmetic(GetNextCosmeticID()); }

    const std::vector<CosmeticRef>& GetAllCosmetics() const;
    /// With `onlyIncludeUnlocked`, the owned ones, VIP cosmetics included while subscribed.
    std::vector<CosmeticRef> GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const;
    /// With `onlyIncludeUnlocked`, those unlocked or skipped.
    std::vector<CosmeticRef> GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const;
    /// -1 when the worn cosmetic is not in that list.
    int GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const;
    int GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const;
    /// An index outside the list counts as 0. Empty when the list is.
    std::string ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const;
    std::string ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const;

    int NumberOfUnlocks() const;
    /// One less than the catalogue holds, and at least 1.
    int NumberOfCosmetics() const;
    bool IsClientIDValid(const std::string& clientID) const;

    /// An id that is not in the catalogue is logged and ignored.
    void UnlockItemWithClientID(const std::string& clientID, bool equip);
    void SkipItemWithClientID(const std::string& clientID);
    bool HasUnlockedCosmetic(const std::string& clientID) const { return State().HasUnlockedItem(clientID); }
    bool HasSkippedCosmetic(const std::string& clientID) const { return State().HasSkippedItem(clientID); }
    void RemoveUnlock(const std::string& clientID) { State().RemoveUnlock(clientID); }

    /// The next cosmetic to offer as a reward: the first that is neither unlocked nor skipped (nor, when asked, partly
    /// earned). When all are passed over, the last one if it was merely skipped; else null.
    CosmeticRef GetNextUnlock(bool ignoreAnyItemWithProgress) const;
    /// True when every id of the remote unlock order is unlocked, or when there is no order.
    bool HasUnlockedAllItemsInCosmeticOrder() const;

private:
    void Init() override;
    void OnStart() override { StartOnce(); }
    void OnDestroy() override;

    /// The set-up of the first frame, run earlier when the catalogue is used before that.
    void StartOnce();
    UnlockManager& State() const;
    void HandleProductsFetched() { CheckSubscription(); }
    void AppendVIPItemsNotListed();
    void CheckSeenCosmetics();
    bool Holds(const CosmeticRef& cosmetic) const;

    std::string m_subKey;
    std::vector<CosmeticRef> m_cosmetics;
    std::vector<CosmeticRef> m_allCosmetics;
    CosmeticRef m_defaultCosmetic;
    std::vector<CosmeticRef> m_VIPCosmetics;
    std::unique_ptr<UnlockManager> m_cosmeticManager;
    bool m_started = false;
    /// False while the catalogue is the designer's list, before the first rebuild in a remote order.
    bool m_hasOwnCatalogue = false;
};

/// Cycles the worn cosmetic. It shows only once the player owns more than one.
class CosmeticButton final : public BaseBehaviour {
public:
    static constexpr int MIN_NUM_UNLOCKS = 1;

    static void Describe(Engine::Fields<CosmeticButton>& fields);

    void UpdateVisuals();
    void CheckIsActive();
    void OnCosmticButtonPressed();

private:
    void OnStart() override;

    Engine::Ref<Engine::Image> m_cosmeticIcon;
    Engine::Ref<Engine::Text> m_cosmeticLabel;
    Engine::Ref<Engine::Text> m_unlockNumDisplay;
    bool m_displayNextItem = true;
    CosmeticRef m_activeCosmeticData;
};

} // namespace LmGameplay
