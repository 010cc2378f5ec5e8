#pragma once

#include "server/requests/EconomyRequests.h"

namespace LmMarket {

/// The ledger of changes to the player's bank and inventory. An entry is kept in the preference store and sent again
/// with every batch until the server confirms its index; the server applies each index once. Sums saturate.
class MutationHistoryManager : public Engine::Tracked {
public:
    using Mutation = EconomyMutation;
    using ObjectType = EconomyMutation::ObjectType;

    /// Milliseconds after a batch from which a credit is sent at once. The settings can only raise it.
    static constexpr int DEFAULT_TIMEOUT = 10'000;
    /// This many new entries are sent in any case. The settings can only raise it.
    static constexpr int DEFAULT_POSITIVE_MUTATIONS_COUNT = 10;

    /// Loads the pending entries and sends them.
    void Initialise();

    // False, with nothing changed, for an amount of 0 or one that an offline cap refuses.
    bool DoBankTransaction(const std::string& currencyId, int amount, const std::string& description = {});
    bool DoInventoryTransaction(const std::string& inventoryCode, int amount);

    // The sum of the pending changes. It is worked out at each call, so all the names for it agree.
    int GetBankMutation(std::string_view currencyId) const { return m_bank.SumOf(currencyId); }
    int GetInventoryMutation(std::string_view inventoryCode) const { return m_inventory.SumOf(inventoryCode); }
    int CalculateBankMutation(std::string_view currencyId) const { return GetBankMutation(currencyId); }
    int CalculateInventoryMutation(std::string_view code) const { return GetInventoryMutation(code); }
    int GetInventoryItemBalance(std::string_view code) const { return GetInventoryMutation(code); }

    /// Offline, a change is refused when it would leave the pending sum at or below the cap. 0 means no cap.
    int GetMutationCap(std::string_view objectKey, ObjectType type) const;
    void SetMutationCap(const std::string& objectKey, ObjectType type, int newCap);

    /// Whether the last batch is older than the time-out.
    bool TimeOut() const;

    /// Names the entry that the next bank credit may be merged into.
    void SetLastMutation(std::shared_ptr<Mutation> mutation) { m_lastMutation = std::move(mutation); }

private:
    /// The bank's or the inventory's side of the ledger.
    struct Tree {
        int SumOf(std::string_view key) const;

        std::vector<std::shared_ptr<Mutation>> pending;
        Engine::OrderedMap<std::string, int> caps;
    };

    Tree& TreeOf(ObjectType type) { return type == ObjectType::BANK ? m_bank : m_inventory; }

    bool AddMutation(ObjectType type, const std::string& key, int amount, const std::string& description);
    void AddMutationInternal(Mutation change);
    bool IsRequiredNewTransaction(const Mutation& change) const;
    void CheckIfNeedsSendToServer(int amount);
    void RequestSendToServer(bool forceSend);
    void SendPartialOnlineDataSuccessCallback(const std::shared_ptr<ResponseObjectHandler>& reply);
    void ClearQueue(int confirmedIndex);
    void SetCurrentMutationIndex(int index);
    void LoadMutationTreeFromDisk();

    Tree m_bank;
    Tree m_inventory;

    /// Null when the next credit needs an entry of its own.
    std::shared_ptr<Mutation> m_lastMutation;
    /// The highest index that the server has confirmed.
    int m_lastMutationIndexSent = 0;
    int m_currentMutationIndex = 1;

    std::int64_t m_timeStamp = 0;
    bool m_canSendToServer = false;
    int m_positiveMutationCount = 0;
    int m_timeOutMax = DEFAULT_TIMEOUT;
    int m_mutationCountMax = DEFAULT_POSITIVE_MUTATIONS_COUNT;
};

} // namespace LmMarket
