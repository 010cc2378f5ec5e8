/*
 * Ties the field names of the economy documents to their C++ members, and looks up item balances.
 * Each AddMappings first adds what ServerObjectDocument maps and then its own fields, except
 * PurchaseRule, which lists its inherited fields itself. The strings are the names used in the
 * data, so a member can be renamed freely but its string can't.
 */
#include "records/documents/EconomyRecords.h"

#include "records/model/ServerObjectMappings.h"

// The call to the base keeps the fields that all documents share; without it they would be missing
// from a Bank's mappings.
void Bank::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("balances", &Bank::balances);
}

// Uses the same name "balances" as Bank. The two don't clash, as each document type has its own
// mappings.
void Inventory::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("balances", &Inventory::balances);
    keys.Add("player_id", &Inventory::playerID);
}

void MutationHistoryData::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("current_mutation_index", &MutationHistoryData::currentMutationIndex);
}

// Leaves out the base call and names the inherited fields here, so that they can be marked
// StoredOnly. A field added to ServerObjectDocument's mappings therefore doesn't reach a rule
// until it is listed here too.
void PurchaseRule::AddMappings(ServerObjectMappings& keys) const {
    // The server's tables never fill a rule's identity.
    keys.Add("objectID", &PurchaseRule::objectID).StoredOnly();
    keys.Add("objectType", &PurchaseRule::objectType).StoredOnly();
    keys.Add("deletedOn", &PurchaseRule::deletedOn).StoredOnly();
    keys.Add("createdOn", &PurchaseRule::createdOn).StoredOnly();
    keys.Add("updatedOn", &PurchaseRule::updatedOn).StoredOnly();
    keys.Add("isTempObject", &PurchaseRule::isTempObject).StoredOnly();
    // From here on the fields are ordinary ones, without the mark.
    keys.Add("product_code", &PurchaseRule::productCode);
    keys.Add("multiplier", &PurchaseRule::multiplier);
    keys.Add("quantity", &PurchaseRule::quantity);
}

void Currency::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("purchase_rules", &Currency::purchaseRules);
    keys.Add("name", &Currency::name);
    keys.Add("plural", &Currency::plural);
    keys.Add("code", &Currency::code);
    keys.Add("gifted_at_registration", &Currency::giftedAtRegistration);
    keys.Add("image_url", &Currency::imageUrl);
}

// Member names don't follow the strings closely: "item_category_id" fills categoryID, and
// "image_url" fills imageURL here but imageUrl in Currency.
void InventoryItem::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &InventoryItem::name);
    keys.Add("description", &InventoryItem::description);
    keys.Add("consumable", &InventoryItem::consumable);
    keys.Add("client_id", &InventoryItem::clientID);
    keys.Add("item_category_id", &InventoryItem::categoryID);
    keys.Add("inventory_group_id", &InventoryItem::groupId);
    keys.Add("image_url", &InventoryItem::imageURL);
    keys.Add("code", &InventoryItem::code);
    keys.Add("purchase_rules", &InventoryItem::purchaseRules);
    keys.Add("max_quantity", &InventoryItem::maxQuantity);
    keys.Add("item_rarity_id", &InventoryItem::itemRarityID);
}

void InventoryGroup::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &InventoryGroup::name);
    keys.Add("description", &InventoryGroup::description);
    keys.Add("code", &InventoryGroup::code);
    keys.Add("image_url", &InventoryGroup::imageURL);
    // Marked StoredOnly, unlike the field of the same name in InventoryItem, which is mapped as an
    // ordinary one.
    keys.Add("consumable", &InventoryGroup::consumable).StoredOnly();
}

void InventoryCategory::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &InventoryCategory::name);
    keys.Add("code", &InventoryCategory::code);
}

void ItemRarity::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &ItemRarity::name);
    keys.Add("description", &ItemRarity::description);
    keys.Add("code", &ItemRarity::code);
    keys.Add("weight", &ItemRarity::weight);
    keys.Add("payback", &ItemRarity::payback);
}

// Find gives null for an unknown code, which becomes 0. An item held with a balance of 0 and one
// never held thus look the same to the caller.
int InventoryExtensions::GetInventoryItemBalance(const Inventory& inventory, std::string_view code) {
    const int* balance = inventory.balances.Find(code);
    return balance ? *balance : 0;
}
