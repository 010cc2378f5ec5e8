/*
 * Keeps a ledger of bank and inventory changes that the server has not confirmed, and uploads it
 * in batches. A change goes through AddMutation, which may refuse it offline, and otherwise
 * records it as a new entry or merges it into the last one, stores it in the preferences and
 * decides whether to send. A reply confirms an index, and ClearQueue drops the entries up to it.
 * Two saved numbers, the next index and the last confirmed one, bracket the entries that
 * Initialise reloads on the next start.
 */
#include "store/economy/MutationHistoryManager.h"

#include "core/facade/Lumora.h"
#include "core/facade/ServerAccess.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Application.h"
#include "records/documents/EconomyRecords.h"
#include "records/settings/GameSettings.h"
#include "server/cache/ResponseObjectHandler.h"
#include "store/economy/SavedForms.h"
#include "store/market/MarketEvents.h"

namespace LmMarket {
namespace {

namespace Preferences = Engine::Preferences;

constexpr std::string_view NEXT_INDEX_KEY = "transhist_transaction_id";
constexpr std::string_view CONFIRMED_INDEX_KEY = "last_transhist_transaction_id";

std::string KeyOf(std::int64_t index) {
    return "transhist_transaction_" + std::to_string(index);
}

void Store(const EconomyMutation& entry) {
    Preferences::SetString(KeyOf(entry.mutationIndex), SavedForms::ToText(entry));
}

} // namespace

int MutationHistoryManager::Tree::SumOf(std::string_view key) const {
    int sum = 0;
    for (const auto& entry : pending) {
        if (entry->objectKey == key) {
            sum = Engine::SaturatingAdd(sum, entry->amount);
        }
    }
    return sum;
}

void MutationHistoryManager::Initialise() {
    if (const auto settings = Lumora::GetGameSettings()->mutationHistorySettings) {
        // Taking the larger value lets the settings raise a limit above its default but not lower
        // it.
        m_timeOutMax = std::max(settings->defaultTimeOut, DEFAULT_TIMEOUT);
        m_mutationCountMax = std::max(settings->defaultPositiveMutationsCount, DEFAULT_POSITIVE_MUTATIONS_COUNT);
    }
    LoadMutationTreeFromDisk();
    // Forced, so entries left from an earlier run go out without waiting for a new change.
    RequestSendToServer(true);
}

bool MutationHistoryManager::DoBankTransaction(const std::string& currencyId, int amount,
                                               const std::string& description) {
    return amount != 0 && AddMutation(ObjectType::BANK, currencyId, amount, description);
}

bool MutationHistoryManager::DoInventoryTransaction(const std::string& inventoryCode, int amount) {
    return amount != 0 && AddMutation(ObjectType::INVENTORY, inventoryCode, amount, {});
}

int MutationHistoryManager::GetMutationCap(std::string_view objectKey, ObjectType type) const {
    const int* cap = (type == ObjectType::BANK ? m_bank : m_inventory).caps.Find(objectKey);
    return cap ? *cap : 0;
}

void MutationHistoryManager::SetMutationCap(const std::string& objectKey, ObjectType type, int newCap) {
    TreeOf(type).caps[objectKey] = newCap;
}

bool MutationHistoryManager::TimeOut() const {
    return Engine::Time::EpochMilliseconds() - m_timeStamp > m_timeOutMax;
}

bool MutationHistoryManager::AddMutation(ObjectType type, const std::string& key, int amount,
                                         const std::string& description) {
    const bool online = Engine::Application::IsNetworkReachable();
    const int cap = GetMutationCap(key, type);
    // Offline, a change is refused when it brings the pending sum to the cap or below; a cap of 0
    // means none. With a cap of -100 and -80 pending, a change of -20 gives -100 and is refused,
    // while -19 gives -99 and passes.
    if (!online && cap != 0 && Engine::SaturatingAdd(TreeOf(type).SumOf(key), amount) <= cap) {
        return false;
    }
    AddMutationInternal(
        {.amount = amount, .type = "transaction", .description = description, .objectType = type, .objectKey = key});
    // Must come before RequestSendToServer, which uses the permission set here. Offline the
    // permission stays set for the next change made online.
    CheckIfNeedsSendToServer(amount);
    if (online) {
        RequestSendToServer(false);
    }
    if (type == ObjectType::BANK) {
        MarketEvents::SendEventCurrencyUpdate();
    }
    return true;
}

void MutationHistoryManager::AddMutationInternal(Mutation change) {
    if (IsRequiredNewTransaction(change)) {
        change.mutationIndex = m_currentMutationIndex;
        if (change.objectType == ObjectType::BANK && change.description.empty()) {
            change.description = "none";
        }
        m_lastMutation = std::make_shared<Mutation>(std::move(change));
        // m_lastMutation and the list share one object, so a later merge also changes the pending
        // entry.
        TreeOf(m_lastMutation->objectType).pending.push_back(m_lastMutation);
        SetCurrentMutationIndex(Engine::SaturatingAdd(m_currentMutationIndex, 1));
        ++m_positiveMutationCount;
    } else {
        // Gains of 5 and 3 coins in a row become one entry of 8 under the same index, and Store
        // writes over the saved text.
        m_lastMutation->amount = Engine::SaturatingAdd(m_lastMutation->amount, change.amount);
        m_lastMutation->description += ";" + change.description;
    }
    Store(*m_lastMutation);
}

bool MutationHistoryManager::IsRequiredNewTransaction(const Mutation& change) const {
    // Only a bank gain can merge, and only into a last entry of the same currency and type. A
    // spend gets an entry of its own.
    return change.objectType != ObjectType::BANK || change.amount < 0 || !m_lastMutation ||
           m_lastMutation->objectType != ObjectType::BANK || m_lastMutation->objectKey != change.objectKey ||
           m_lastMutation->type != change.type;
}

void MutationHistoryManager::CheckIfNeedsSendToServer(int amount) {
    if (amount < 0 || m_positiveMutationCount >= m_mutationCountMax || TimeOut()) {
        m_positiveMutationCount = 0;
        m_canSendToServer = true;
        m_lastMutation = nullptr;
    }
}

void MutationHistoryManager::RequestSendToServer(bool forceSend) {
    // The exchange comes first in the expression, so a forced send also uses up the permission.
    const bool allowed = std::exchange(m_canSendToServer, false) || forceSend;
    if (!allowed || m_lastMutationIndexSent >= m_currentMutationIndex - 1) {
        return;
    }
    m_timeStamp = Engine::Time::EpochMilliseconds();

    std::vector<Mutation> batch;
    for (const Tree* tree : {&m_bank, &m_inventory}) {
        for (const auto& entry : tree->pending) {
            batch.push_back(*entry);
        }
    }
    if (batch.empty()) {
        return;
    }
    // The batch was gathered tree by tree; sorting restores the order of entry, so bank 5 and 8
    // with inventory 6 become 5, 6, 8.
    std::ranges::sort(batch, {}, &Mutation::mutationIndex);

    // The server passes over an index that it has seen, so a sent entry must not grow, nor a crash free its index.
    m_lastMutation = nullptr;
    if (!Preferences::Save()) {
        // The entries stay pending, and the next change that may send tries again.
        m_canSendToServer = true;
        return;
    }

    const std::vector<std::string> returned = {PartialOnlineData::BANK_OBJECT, PartialOnlineData::INVENTORY_OBJECT};
    PartialOnlineData::SendPartialOnlineData(
        {std::move(batch), returned}, nullptr,
        Engine::Bind(this, &MutationHistoryManager::SendPartialOnlineDataSuccessCallback));
}

void MutationHistoryManager::SendPartialOnlineDataSuccessCallback(const std::shared_ptr<ResponseObjectHandler>& reply) {
    // The cache is written before the entries are dropped; in the other order a crash could leave
    // a confirmed change in neither place.
    Vovaduva::Server()->WriteOutCache();
    if (const auto confirmation = reply->GetHitFromIndex<MutationHistoryData>(0)) {
        ClearQueue(confirmation->currentMutationIndex);
        // The cache file now counts these entries; after a crash they would be counted twice until the server confirms
        // them again. A failure is logged by the store, whose next save tries again.
        std::ignore = Preferences::Save();
    }
    RequestSendToServer(false);
}

void MutationHistoryManager::ClearQueue(int confirmedIndex) {
    // Keeps a late reply with a lower index from moving the mark back.
    m_lastMutationIndexSent = std::max(m_lastMutationIndexSent, confirmedIndex);
    Preferences::SetInt(CONFIRMED_INDEX_KEY, m_lastMutationIndexSent);
    // If the server is ahead of this device, say 12 confirmed with 9 next, numbering resumes at
    // 13; an index that it has already seen would be passed over.
    SetCurrentMutationIndex(std::max(m_currentMutationIndex, Engine::SaturatingAdd(confirmedIndex, 1)));

    const auto isConfirmed = [confirmedIndex](const auto& entry) { return entry->mutationIndex <= confirmedIndex; };
    // Without this a later gain could grow an entry that is no longer pending.
    if (m_lastMutation && isConfirmed(m_lastMutation)) {
        m_lastMutation = nullptr;
    }
    for (Tree* tree : {&m_bank, &m_inventory}) {
        for (const auto& entry : tree->pending) {
            if (isConfirmed(entry)) {
                Preferences::DeleteKey(KeyOf(entry->mutationIndex));
            }
        }
        std::erase_if(tree->pending, isConfirmed);
    }
}

void MutationHistoryManager::SetCurrentMutationIndex(int index) {
    m_currentMutationIndex = index;
    Preferences::SetInt(NEXT_INDEX_KEY, index);
}

void MutationHistoryManager::LoadMutationTreeFromDisk() {
    m_currentMutationIndex = std::max(Preferences::GetInt(NEXT_INDEX_KEY, 1), 1);
    m_lastMutationIndexSent = std::max(Preferences::GetInt(CONFIRMED_INDEX_KEY), 0);
    m_bank.pending.clear();
    m_inventory.pending.clear();
    // With 4 confirmed and 8 next, the keys for 5 to 7 are read. The 64-bit counter keeps the + 1
    // from overflowing at the largest int.
    for (std::int64_t index = std::int64_t{m_lastMutationIndexSent} + 1; index < m_currentMutationIndex; ++index) {
        const std::optional<Mutation> entry = SavedForms::ReadMutation(Preferences::GetString(KeyOf(index)));
        if (entry && entry->mutationIndex == index) {
            TreeOf(entry->objectType).pending.push_back(std::make_shared<Mutation>(*entry));
        }
    }
}

} // namespace LmMarket
