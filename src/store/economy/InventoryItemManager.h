#pragma once

#include "records/documents/EconomyRecords.h"
#include "records/documents/Product.h"
#include "server/requests/EconomyServers.h"
#include "store/economy/Holdings.h"
#include "store/market/MarketTypes.h"

#include <set>

namespace LmMarket {

class MutationHistoryManager;

/// The catalogue of items, and which of them the player owns: by the server's inventory, by the ledger, or by a
/// purchase for money, of which the server never hears.
class InventoryItemManager final : public Engine::Tracked, private InventoryServer::IDelegate {
public:
    explicit InventoryItemManager(MutationHistoryManager& ledger) : m_mutationHistoryManager(ledger) {}

    /// Fetches the catalogue and the inventory, now and again for a new player.
    void Initialise();
    bool HasInventory() const { return m_inventory.HasReply(); }

    const Items& GetInventoryItems() const { return m_inventoryItems; }
    ItemPtr GetInventoryItem(std::string_view code) const;
    ItemPtr GetInventoryItemWithClientID(std::string_view clientID) const;
    Items GetInventoryItemsByCategory(std::string_view categoryCode) const;
    Items GetInventoryItemsByRarity(std::string_view rarityCode) const;
    std::string GetCategoryCode(std::string_view categoryID) const;
    std::shared_ptr<InventoryGroup> GetInventoryItemGroupWithGroupID(std::string_view groupID) const;
    std::shared_ptr<ItemRarity> GetInventoryItemRarietyWithID(std::string_view id) const;
    std::shared_ptr<ItemRarity> GetInventoryItemRarietyWithClientID(std::string_view clientID) const;

    /// Each source counts on its own, so an item whose last one is being spent is owned until the server confirms it.
    bool GetPlayerOwnsInventoryItem(const ItemPtr& item) const { return item && Owns(item->code); }

    /// Whether the product grants something, and all of that is owned.
    bool HasPurchasedProduct(const ProductPtr& product) const;

    /// Leaves out what was bought for money and is not consumable.
    int GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const;

    /// Enters all that the product grants in the ledger, as items.
    void PurchaseInventoryItemsFromProduct(const Product& product);

    /// The same for one of its side effects.
    void PurchaseInventoryItem(const Product& product, const Product::SideEffect& effect);

    // Both last for this run only, and pass over a consumable product.
    void AddProductSideEffectsToPlayerInventory(const Product& product);
    void RemoveProductSideEffectsFromPlayerInventory(const Product& product);

private:
    void Fetch();
    bool Owns(std::string_view code) const;
    Items ItemsWith(std::string InventoryItem::*field, const std::shared_ptr<ServerObjectDocument>& target) const;

    void InventorySuccess(const ResponseObjectHandler& handler) override;
    void InventoryCacheSuccess(const ResponseObjectHandler& handler) override { m_inventory.Keep(handler); }
    void FailedInventory() override {}
    void SetInventoryItems(const Items& items, const std::vector<std::shared_ptr<InventoryGroup>>& groups,
                           const std::vector<std::shared_ptr<InventoryCategory>>& categories,
                           const std::vector<std::shared_ptr<ItemRarity>>& rarities) override;
    void FailedInventoryItems() override {}

    MutationHistoryManager& m_mutationHistoryManager;
    InventoryServer m_inventoryServer{*this};
    Holdings<Inventory> m_inventory;
    std::set<std::string, std::less<>> m_clientNonConsumablePurchases;

    Items m_inventoryItems;
    std::vector<std::shared_ptr<InventoryGroup>> m_inventoryGroups;
    std::vector<std::shared_ptr<InventoryCategory>> m_inventoryCategories;
    std::vector<std::shared_ptr<ItemRarity>> m_itemRarities;
};

} // namespace LmMarket
