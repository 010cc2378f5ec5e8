#pragma once

#include "records/model/ServerObjectBase.h"

/// The player's soft currencies.
class Bank : public ServerObjectDocument {
public:
    /// By currency code.
    Engine::OrderedMap<std::string, int> balances;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The player's items.
class Inventory : public ServerObjectDocument {
public:
    /// By item code.
    Engine::OrderedMap<std::string, int> balances;
    std::string playerID;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// How far the server has applied the device's ledger.
class MutationHistoryData : public ServerObjectDocument {
public:
    int currentMutationIndex = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// How a product yields a currency or an item.
class PurchaseRule : public ServerObjectDocument {
public:
    std::string productCode;
    int multiplier = 0;
    int quantity = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// A soft currency.
class Currency : public ServerObjectDocument {
public:
    std::vector<std::shared_ptr<PurchaseRule>> purchaseRules;
    std::string name;
    std::string plural;
    std::string code;
    int giftedAtRegistration = 0;
    std::string imageUrl;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// A kind of item that a player can own.
class InventoryItem : public ServerObjectDocument {
public:
    std::string name;
    std::string description;
    bool consumable = false;
    std::string clientID;
    std::string categoryID;
    std::string groupId;
    std::string imageURL;
    std::string code;
    std::vector<std::shared_ptr<PurchaseRule>> purchaseRules;
    int maxQuantity = 0;
    std::string itemRarityID;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// A set of items that belong together.
class InventoryGroup : public ServerObjectDocument {
public:
    std::string name;
    std::string description;
    std::string code;
    std::string imageURL;
    bool consumable = false;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// A category of items.
class InventoryCategory : public ServerObjectDocument {
public:
    std::string name;
    std::string code;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// How rare an item is.
class ItemRarity : public ServerObjectDocument {
public:
    std::string name;
    std::string description;
    std::string code;
    float weight = 0;
    int payback = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

namespace InventoryExtensions {

/// 0 for a code that the inventory does not hold.
int GetInventoryItemBalance(const Inventory& inventory, std::string_view code);

} // namespace InventoryExtensions
