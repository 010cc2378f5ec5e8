/*
 * Keeps the catalogue of cosmetics in step with the remote settings and the subscription, and
 * answers which ones can be worn, offered or unlocked next. The catalogue lives in m_cosmetics,
 * while what is unlocked, skipped or seen lives in the UnlockManager. Init creates that manager,
 * but StartOnce must build the catalogue and configure it before use, so the queries go through
 * State, which sees to that. The button at the end reads the catalogue, shows one entry and equips
 * the next when pressed.
 */
#include "kit/cosmetics/CosmeticManager.h"

#include "core/facade/Lumora.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/progress/BucketGameplaySubmodule.h"
#include "records/settings/GameSettingsManager.h"
#include "records/settings/GameplaySettings.h"
#include "store/market/MarketEvents.h"

#include <algorithm>

namespace LmGameplay {
namespace {

using LmMarket::MarketEvents;

const Engine::Registration<CosmeticManager> COSMETIC_MANAGER("LmGameplay.CosmeticManager");
const Engine::Registration<CosmeticButton> COSMETIC_BUTTON("LmGameplay.CosmeticButton");

/// The remote unlock order; none when the settings lack it.
const std::vector<std::string>* UnlockOrder() {
    static const std::vector<std::string> NONE;
    const auto gameplay = Lumora::GetGameSettings()->gameplaySettings;
    // An empty order counts as a missing one, so it leaves the catalogue alone instead of emptying
    // it.
    if (!gameplay || !gameplay->cosmeticSettings || gameplay->cosmeticSettings->cosmeticUnlockOrder.empty()) {
        return nullptr;
    }
    return &gameplay->cosmeticSettings->cosmeticUnlockOrder;
}

bool HasID(const CosmeticRef& cosmetic, const std::string& clientID) {
    return cosmetic && cosmetic->clientID == clientID;
}

/// Entries are compared by id, since a designer may describe one cosmetic in two places.
int IndexOf(const std::vector<CosmeticRef>& list, const CosmeticRef& cosmetic) {
    // A null cosmetic is never found, not even where the list has a null entry.
    const auto found = std::ranges::find_if(
        list, [&](const CosmeticRef& item) { return cosmetic && HasID(item, cosmetic->clientID); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

void CosmeticData::Describe(Engine::Fields<CosmeticData>& fields) {
    fields.Add("clientID", &CosmeticData::clientID)
        .Add("localKey", &CosmeticData::localKey)
        .Add("gameObject", &CosmeticData::gameObject)
        .Add("displayImage", &CosmeticData::displayImage)
        .Add("buttonImage", &CosmeticData::buttonImage);
}

void CosmeticManager::Describe(Engine::Fields<CosmeticManager>& fields) {
    fields.Add("subKey", &CosmeticManager::m_subKey)
        .Add("cosmetics", &CosmeticManager::m_cosmetics)
        .Add("defaultCosmetic", &CosmeticManager::m_defaultCosmetic)
        .Add("VIPCosmetics", &CosmeticManager::m_VIPCosmetics);
}

// Only creates the manager and listens for events. ConfigureSystem waits for StartOnce.
void CosmeticManager::Init() {
    GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &CosmeticManager::GameSettingsReceived);
    MarketEvents::ProductsFetched.Subscribe(this, &CosmeticManager::HandleProductsFetched);
    MarketEvents::ProductPurchased.Subscribe(this, &CosmeticManager::HandleProductsFetched);
    m_cosmeticManager = std::make_unique<UnlockManager>();
}

void CosmeticManager::OnDestroy() {
    GameSettingsEvents::GameSettingsUpdated.UnsubscribeAll(this);
    MarketEvents::ProductsFetched.UnsubscribeAll(this);
    MarketEvents::ProductPurchased.UnsubscribeAll(this);
    MonoSingleton::OnDestroy();
}

void CosmeticManager::StartOnce() {
    // The flag is set before the work, so a call that comes back here through State does not start
    // it again.
    if (std::exchange(m_started, true)) {
        return;
    }
    GameSettingsReceived();
    m_cosmeticManager->ConfigureSystem(m_defaultCosmetic ? m_defaultCosmetic->clientID : std::string(), m_subKey);
}

UnlockManager& CosmeticManager::State() const {
    // A caller may reach the catalogue in the frame that created it, before its start.
    const_cast<CosmeticManager*>(this)->StartOnce();
    return *m_cosmeticManager;
}

void CosmeticManager::GameSettingsReceived() {
    if (const auto* order = UnlockOrder()) {
        // The full list is saved before the first order cuts it down. Each later order filters
        // that copy, so an id that one order dropped can return with the next.
        if (!std::exchange(m_hasOwnCatalogue, true)) {
            // Until now the catalogue was the designer's list itself, so what was added to it stays in the source.
            m_allCosmetics = m_cosmetics;
        }
        std::vector<CosmeticRef> ordered;
        // The order decides both sequence and membership: from A, B and C, the order C, A, X
        // leaves C, A. Ids without an entry are passed over.
        for (const std::string& clientID : *order) {
            std::ranges::copy_if(m_allCosmetics, std::back_inserter(ordered),
                                 [&](const CosmeticRef& cosmetic) { return HasID(cosmetic, clientID); });
        }
        m_cosmetics = std::move(ordered);
    }
    // Comes after the reordering, which may have dropped the VIP items.
    if (Lumora::GetSubscribed()) {
        AppendVIPItemsNotListed();
    }
}

void CosmeticManager::AppendVIPItemsNotListed() {
    for (const CosmeticRef& item : m_VIPCosmetics) {
        if (item && !Holds(item)) {
            m_cosmetics.push_back(item);
        }
    }
}

void CosmeticManager::CheckSubscription() {
    UnlockManager& state = State();
    const bool subscribed = Lumora::GetSubscribed();
    for (const CosmeticRef& item : m_VIPCosmetics) {
        // An item whose unlock already agrees with the subscription is left alone, so repeated
        // calls change nothing more.
        if (!item || state.HasUnlockedItem(item->clientID) == subscribed) {
            continue;
        }
        if (subscribed) {
            if (!Holds(item)) {
                m_cosmetics.push_back(item);
            }
            state.UnlockItemWithClientID(item->clientID, true);
        } else {
            state.RemoveUnlock(item->clientID);
            // Goes by id, so each entry that describes this cosmetic leaves the catalogue. The
            // default is equipped next, with an empty id if there is none.
            std::erase_if(m_cosmetics, [&](const CosmeticRef& entry) { return HasID(entry, item->clientID); });
            state.Equip(m_defaultCosmetic ? m_defaultCosmetic->clientID : std::string());
        }
    }
}

bool CosmeticManager::Holds(const CosmeticRef& cosmetic) const {
    return IndexOf(m_cosmetics, cosmetic) >= 0;
}

const std::vector<CosmeticRef>& CosmeticManager::GetAllCosmetics() const {
    // Called for its effect: it makes sure that the catalogue has been built.
    State();
    return m_cosmetics;
}

// An unknown id gives the default, which may be null. The result refers into the catalogue or to
// the default, so do not keep it across a settings update, which can replace the list.
const CosmeticRef& CosmeticManager::GetCosmeticFromClientID(const std::string& clientID) const {
    const auto& all = GetAllCosmetics();
    const auto found = std::ranges::find_if(all, [&](const CosmeticRef& item) { return HasID(item, clientID); });
    return found == all.end() ? m_defaultCosmetic : *found;
}

// Null entries are left out, so callers may use each result directly. Positions in this list
// differ from those in the catalogue, and an index is good only with the same onlyIncludeUnlocked.
std::vector<CosmeticRef> CosmeticManager::GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const {
    const UnlockManager& state = State();
    std::vector<CosmeticRef> list;
    std::ranges::copy_if(m_cosmetics, std::back_inserter(list), [&](const CosmeticRef& item) {
        return item && (!onlyIncludeUnlocked || state.HasUnlockedItem(item->clientID));
    });
    // A subscriber gets the VIP items even before CheckSubscription has unlocked them.
    if (onlyIncludeUnlocked && Lumora::GetSubscribed()) {
        for (const CosmeticRef& item : m_VIPCosmetics) {
            if (item && IndexOf(list, item) < 0) {
                list.push_back(item);
            }
        }
    }
    return list;
}

// Skipped items count as well as unlocked ones here, and VIP items are not added for subscribers,
// so its indices do not fit GetAllCosmeticsInGame.
std::vector<CosmeticRef> CosmeticManager::GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const {
    const UnlockManager& state = State();
    std::vector<CosmeticRef> list;
    std::ranges::copy_if(m_cosmetics, std::back_inserter(list), [&](const CosmeticRef& item) {
        return item &&
               (!onlyIncludeUnlocked || state.HasUnlockedItem(item->clientID) || state.HasSkippedItem(item->clientID));
    });
    return list;
}

// Gives -1 when the equipped cosmetic is not in the list.
int CosmeticManager::GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const {
    return IndexOf(GetAllCosmeticsInGame(onlyIncludeUnlocked), GetEquippedCosmetic());
}

int CosmeticManager::GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const {
    return IndexOf(GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked), GetEquippedCosmetic());
}

std::string CosmeticManager::ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const {
    const auto list = GetAllCosmeticsInGame(onlyIncludeUnlocked);
    if (list.empty()) {
        return {};
    }
    // An index out of range falls back to the first item, which GetNextCosmeticID needs in order
    // to wrap round. ClientIDFromUnlockedSkipIndex returns an empty id instead.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        index = 0;
    }
    return list[static_cast<std::size_t>(index)]->clientID;
}

std::string CosmeticManager::ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const {
    const auto list = GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked);
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return {};
    }
    return list[static_cast<std::size_t>(index)]->clientID;
}

std::string CosmeticManager::GetNextCosmeticID() const {
    const int size = static_cast<int>(GetAllCosmetics().size());
    const int worn = GetIndexBasedOnCurrentEquipped(true);
    // The size is that of the catalogue, but the index is into the unlocked list. With 5 entries,
    // 3 of them unlocked and the last of those worn, this gives 3, which ClientIDFromUnlockedIndex
    // turns into 0. With nothing found, -1 also leads to 0.
    const int wanted = size - 1 < worn + 1 ? 0 : worn + 1;
    return ClientIDFromUnlockedIndex(wanted, true);
}

int CosmeticManager::NumberOfUnlocks() const {
    // The cap keeps the count within the catalogue, which a remote order may have made shorter
    // than the number of unlocks.
    return std::min(State().NumberOfCosmeticsUnlocked(), static_cast<int>(m_cosmetics.size()));
}

int CosmeticManager::NumberOfCosmetics() const {
    // One less than the catalogue holds, but at least 1: 8 entries give 7. CosmeticButton adds the
    // one back for its label.
    return std::max(static_cast<int>(GetAllCosmetics().size()) - 1, 1);
}

bool CosmeticManager::IsClientIDValid(const std::string& clientID) const {
    return !clientID.empty() &&
           std::ranges::any_of(GetAllCosmetics(), [&](const CosmeticRef& item) { return HasID(item, clientID); });
}

void CosmeticManager::UnlockItemWithClientID(const std::string& clientID, bool equip) {
    // An empty or unknown id is logged and changes nothing.
    if (!IsClientIDValid(clientID)) {
        Engine::Log::Error("{}  is not a valid unlock id", clientID);
        return;
    }
    State().UnlockItemWithClientID(clientID, equip);
    CheckSeenCosmetics();
}

void CosmeticManager::SkipItemWithClientID(const std::string& clientID) {
    if (!IsClientIDValid(clientID)) {
        Engine::Log::Error("{}  is not a valid client id to skip", clientID);
        return;
    }
    State().SkipItemWithClientID(clientID);
    CheckSeenCosmetics();
}

void CosmeticManager::CheckSeenCosmetics() {
    UnlockManager& state = State();
    const int seen = state.GetSeenCosmeticCount();
    // Compares counts, not ids: with 6 entries, the skipped ones are released when the seen count
    // is exactly 6.
    if (seen <= 0 || seen != static_cast<int>(m_cosmetics.size())) {
        return;
    }
    // Once as many have been seen as there are, the declined ones may be offered again.
    for (const CosmeticRef& item : m_cosmetics) {
        if (item && state.HasSkippedItem(item->clientID)) {
            state.RemoveFromSeenCosmetics(item->clientID);
        }
    }
    // Must follow the loop, which asks for the skipped state of each item.
    state.ClearSkippedItems();
}

CosmeticRef CosmeticManager::GetNextUnlock(bool ignoreAnyItemWithProgress) const {
    const UnlockManager& state = State();
    std::string candidate;
    // The floor at 0 comes before the cast, since a negative index would turn into a huge one and
    // end the loop at once. An index past the end gives no unlock.
    for (std::size_t i = static_cast<std::size_t>(std::max(Lumora::GetInt(KitKeys::COSMETIC_UNLOCK_INDEX), 0));
         i < m_cosmetics.size(); ++i) {
        if (!m_cosmetics[i]) {
            continue;
        }
        candidate = m_cosmetics[i]->clientID;
        const bool unlocked = state.HasUnlockedItem(candidate);
        const bool inProgress =
            ignoreAnyItemWithProgress && Lumora::GetFloat(KitKeys::PROGRESS_REWARD_CURRENT_PROGRESS, 0, candidate) > 0;
        // Clearing the candidate keeps an owned or started item from being returned if the list
        // ends here.
        if (unlocked || inProgress) {
            // The first item that is neither unlocked nor skipped ends the search. A skipped one
            // stays as candidate while the loop goes on, so unlocked, skipped, new gives the new
            // one.
            candidate.clear();
        } else if (!state.HasSkippedItem(candidate)) {
            break;
        }
    }
    // The id was taken from the catalogue, so the lookup does not fall back to the default here.
    return candidate.empty() ? nullptr : GetCosmeticFromClientID(candidate);
}

bool CosmeticManager::HasUnlockedAllItemsInCosmeticOrder() const {
    const auto* order = UnlockOrder();
    const UnlockManager& state = State();
    // Without a remote order there is nothing left to unlock, and the answer is true.
    return !order || std::ranges::all_of(*order, [&](const std::string& id) { return state.HasUnlockedItem(id); });
}

void CosmeticButton::Describe(Engine::Fields<CosmeticButton>& fields) {
    fields.Add("cosmeticIcon", &CosmeticButton::m_cosmeticIcon)
        .Add("cosmeticLabel", &CosmeticButton::m_cosmeticLabel)
        .Add("unlockNumDisplay", &CosmeticButton::m_unlockNumDisplay)
        .Add("displayNextItem", &CosmeticButton::m_displayNextItem)
        .Operation("OnCosmticButtonPressed", &CosmeticButton::OnCosmticButtonPressed);
}

void CosmeticButton::OnStart() {
    m_activeCosmeticData = CosmeticManager::Instance()->GetEquippedCosmetic();
    UpdateVisuals();
    CheckIsActive();
}

void CosmeticButton::UpdateVisuals() {
    const auto catalogue = CosmeticManager::Instance();
    // The icon can show the next cosmetic, while the label below names the active one.
    const CosmeticRef& shown = m_displayNextItem ? catalogue->GetNextCosmetic() : catalogue->GetEquippedCosmetic();
    if (m_cosmeticIcon && shown) {
        m_cosmeticIcon->SetSprite(shown->ButtonSprite());
    }
    if (m_cosmeticLabel && m_activeCosmeticData) {
        m_cosmeticLabel->SetText(Lumora::GetLocalisedText(m_activeCosmeticData->localKey));
    }
    if (m_unlockNumDisplay) {
        m_unlockNumDisplay->SetText(
            fmt::format("{}/{}", catalogue->NumberOfUnlocks(), catalogue->NumberOfCosmetics() + 1));
    }
}

void CosmeticButton::CheckIsActive() {
    // Hides the whole button until there are more than MIN_NUM_UNLOCKS to choose from.
    Object().SetActive(CosmeticManager::Instance()->NumberOfUnlocks() > MIN_NUM_UNLOCKS);
}

void CosmeticButton::OnCosmticButtonPressed() {
    const auto catalogue = CosmeticManager::Instance();
    // Stored before the visuals are refreshed, so that the label names the new cosmetic. If there
    // is no next one, nothing is equipped and the label keeps its text.
    m_activeCosmeticData = catalogue->GetNextCosmetic();
    if (m_activeCosmeticData) {
        catalogue->EquipCosmetic(m_activeCosmeticData->clientID);
    }
    UpdateVisuals();
}

} // namespace LmGameplay
