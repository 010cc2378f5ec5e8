/*
 * Holds the item catalogue and works out what the player owns. Initialise fetches catalogue and
 * inventory, at once and on each NewPlayer event, and the delegate methods store what comes back.
 * Lookups then read the stored lists, going from a code to a record and from its object ID to the
 * items that refer to it. Ownership and quantity draw on both the server's inventory and the
 * ledger; ownership also counts the codes of purchases remembered for this run.
 */
#include "store/economy/InventoryItemManager.h"

#include "analytics/schema/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "engine/base/Math.h"
#include "server/ServerEvents.h"
#include "store/economy/MutationHistoryManager.h"
#include "store/market/MarketEvents.h"

#include <ranges>

namespace LmMarket {
namespace {

// Takes a copy and drops its null entries, so the lookups can dereference stored records without a
// check.
template <class Record>
std::vector<std::shared_ptr<Record>> WithoutNulls(std::vector<std::shared_ptr<Record>> records) {
    std::erase(records, nullptr);
    return records;
}

/// Of two records with one code, the later holds.
template <class Record>
std::shared_ptr<Record> WithCode(const std::vector<std::shared_ptr<Record>>& records, std::string_view code) {
    return FindRecord(std::views::reverse(records), &Record::code, code);
}

} // namespace

void InventoryItemManager::Initialise() {
    Fetch();
    ServerEvents::NewPlayer.Subscribe(this, [this](const auto&) { Fetch(); });
}

void InventoryItemManager::Fetch() {
    m_inventoryServer.GetInventoryItems(0);
    m_inventoryServer.GetInventory(0);
}

void InventoryItemManager::InventorySuccess(const ResponseObjectHandler& handler) {
    m_inventory.Keep(handler);
    // Sent after Keep, so a listener that asks for a quantity already gets the new balances. A
    // cached reply sends no such event.
    MarketEvents::SendInventoryFetchedEvent();
}

void InventoryItemManager::SetInventoryItems(const Items& items,
                                             const std::vector<std::shared_ptr<InventoryGroup>>& groups,
                                             const std::vector<std::shared_ptr<InventoryCategory>>& categories,
                                             const std::vector<std::shared_ptr<ItemRarity>>& rarities) {
    m_inventoryItems = WithoutNulls(items);
    m_inventoryGroups = WithoutNulls(groups);
    m_inventoryCategories = WithoutNulls(categories);
    m_itemRarities = WithoutNulls(rarities);
    // Comes last, so listeners find all four lists from the same reply.
    MarketEvents::SendInventoryItemsFetchedEvent();
}

ItemPtr InventoryItemManager::GetInventoryItem(std::string_view code) const {
    return WithCode(m_inventoryItems, code);
}

ItemPtr InventoryItemManager::GetInventoryItemWithClientID(std::string_view clientID) const {
    // Searches from the front, unlike the lookup by code, which goes from the back.
    return FindRecord(m_inventoryItems, &InventoryItem::clientID, clientID);
}

Items InventoryItemManager::GetInventoryItemsByCategory(std::string_view categoryCode) const {
    // The code leads to the category's record, and that record's object ID is what the items
    // store. For an unknown code ItemsWith gets null and returns an empty list.
    return ItemsWith(&InventoryItem::categoryID, WithCode(m_inventoryCategories, categoryCode));
}

Items InventoryItemManager::GetInventoryItemsByRarity(std::string_view rarityCode) const {
    return ItemsWith(&InventoryItem::itemRarityID, WithCode(m_itemRarities, rarityCode));
}

Items InventoryItemManager::ItemsWith(std::string InventoryItem::*field,
                                      const std::shared_ptr<ServerObjectDocument>& target) const {
    Items items = m_inventoryItems;
    // With no target the test is true for each item, so the copy is emptied and the target is not
    // dereferenced.
    std::erase_if(items, [&](const ItemPtr& item) { return !target || (*item).*field != target->objectID; });
    return items;
}

std::string InventoryItemManager::GetCategoryCode(std::string_view categoryID) const {
    const auto category = FindRecord(m_inventoryCategories, &InventoryCategory::objectID, categoryID);
    return category ? category->code : "";
}

std::shared_ptr<InventoryGroup> InventoryItemManager::GetInventoryItemGroupWithGroupID(std::string_view groupID) const {
    return FindRecord(m_inventoryGroups, &InventoryGroup::objectID, groupID);
}

std::shared_ptr<ItemRarity> InventoryItemManager::GetInventoryItemRarietyWithID(std::string_view id) const {
    return FindRecord(m_itemRarities, &ItemRarity::objectID, id);
}

// Goes through the items first, because the client ID is an item's and not a rarity's. An item
// whose rarity is unknown is passed over in favour of a later one with the same ID, and an empty
// ID matches none.
std::shared_ptr<ItemRarity> InventoryItemManager::GetInventoryItemRarietyWithClientID(std::string_view clientID) const {
    for (const ItemPtr& item : m_inventoryItems) {
        const bool matches = !clientID.empty() && item->clientID == clientID;
        if (auto rarity = matches ? GetInventoryItemRarietyWithID(item->itemRarityID) : nullptr) {
            return rarity;
        }
    }
    return nullptr;
}

bool InventoryItemManager::Owns(std::string_view code) const {
    return m_inventory.BalanceOf(code) != 0 || m_mutationHistoryManager.GetInventoryItemBalance(code) != 0 ||
           m_clientNonConsumablePurchases.contains(code);
}

bool InventoryItemManager::HasPurchasedProduct(const ProductPtr& product) const {
    if (!product) {
        return false;
    }
    const std::vector<std::string> codes = ProductExtensions::GetInventoryItemCodes(*product);
    // all_of is true for an empty range, so a product that grants no items has to be ruled out
    // first.
    return !codes.empty() && std::ranges::all_of(codes, [this](const std::string& code) { return Owns(code); });
}

int InventoryItemManager::GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const {
    if (!item) {
        return 0;
    }
    // With 1 from the server and -1 from the ledger this gives 0, while Owns still says true
    // through the server's 1.
    return Engine::SaturatingAdd(m_inventory.BalanceOf(item->code),
                                 m_mutationHistoryManager.GetInventoryMutation(item->code));
}

void InventoryItemManager::PurchaseInventoryItemsFromProduct(const Product& product) {
    for (const auto& effect : product.sideEffects) {
        PurchaseInventoryItem(product, *effect);
    }
}

void InventoryItemManager::PurchaseInventoryItem(const Product& product, const Product::SideEffect& effect) {
    m_mutationHistoryManager.DoInventoryTransaction(effect.relatedCode, effect.quantity);
    Vovaduva::Analytics()->AddEvent(
        LmAnalytics::GameItemSchema(effect.relatedCode, effect.quantity, "purchase from product " + product.code));
}

void InventoryItemManager::AddProductSideEffectsToPlayerInventory(const Product& product) {
    if (!product.consumable) {
        // The set holds each code once, however many products added it.
        const std::vector<std::string> codes = ProductExtensions::GetInventoryItemCodes(product);
        m_clientNonConsumablePurchases.insert(codes.begin(), codes.end());
    }
}

void InventoryItemManager::RemoveProductSideEffectsFromPlayerInventory(const Product& product) {
    if (product.consumable) {
        return;
    }
    for (const std::string& code : ProductExtensions::GetInventoryItemCodes(product)) {
        m_clientNonConsumablePurchases.erase(code);
    }
}

} // namespace LmMarket
