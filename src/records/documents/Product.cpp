/*
 * Maps the catalogue's documents and their nested parts to the names used in the data, and answers
 * questions about what a product costs and grants. The documents extend the mappings of
 * ServerObjectDocument, while nested parts such as Cost and Trigger list just their own fields.
 * The functions in ProductExtensions read the mapped costs and sideEffects and change nothing, so
 * their answers follow whatever the product holds at the time.
 */
#include "records/documents/Product.h"

#include "engine/base/Math.h"
#include "records/model/ServerObjectMappings.h"

// Most names are in snake case, but a few such as "currencyCode" and "priceCountry" are not. They
// have to stay as they are, or the fields would no longer be matched.
void Product::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("client_id", &Product::clientID);
    keys.Add("requires_store_receipt", &Product::requiresStoreReceipt);
    keys.Add("consumable", &Product::consumable);
    keys.Add("active", &Product::active);
    keys.Add("code", &Product::code);
    keys.Add("name", &Product::name);
    keys.Add("image_url", &Product::imageUrl);
    keys.Add("currencyCode", &Product::currencyCode);
    keys.Add("priceCountry", &Product::priceCountry);
    keys.Add("description", &Product::description);
    keys.Add("description_2", &Product::description2);
    keys.Add("description_3", &Product::description3);
    // Fills `category`, which thus holds a category's id and not its name.
    keys.Add("category_id", &Product::category);
    keys.Add("sub_category", &Product::subcategory);
    keys.Add("product_type", &Product::productType);
    keys.Add("order", &Product::order);
    // Costs, side effects, extra data and descriptions are objects of their own, whose fields come
    // from the AddMappings of their classes below.
    keys.Add("costs", &Product::costs);
    keys.Add("side_effects", &Product::sideEffects);
    keys.Add("extra_data", &Product::extraData);
    keys.Add("descriptions", &Product::descriptions);
    keys.Add("show_in_shop", &Product::showInShop);
    // The price fields are StoredOnly because they come from the platform's store and not from the
    // server's catalogue.
    keys.Add("localizedPrice", &Product::localizedPrice).StoredOnly();
    keys.Add("price", &Product::price).StoredOnly();
}

// A Cost derives from ServerObjectBase and not from ServerObjectDocument, so there is no document
// identity to add. Its "id" is a plain field of its own.
void Product::Cost::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("value", &Cost::value);
    keys.Add("related_object_type", &Cost::relatedObjectType);
    keys.Add("related_code", &Cost::relatedCode);
    keys.Add("id", &Cost::id);
}

void Product::SideEffect::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("quantity", &SideEffect::quantity);
    keys.Add("related_object_type", &SideEffect::relatedObjectType);
    keys.Add("related_code", &SideEffect::relatedCode);
    keys.Add("related_object_id", &SideEffect::relatedObjectID);
}

// Snake case and camel case are mixed here too; the last two names differ in style from the rest.
void Product::ExtraData::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("cost_url", &ExtraData::costUrl);
    keys.Add("cost_facebook_share", &ExtraData::costFacebookShare);
    keys.Add("cost_facebook_invite", &ExtraData::costFacebookInvite);
    keys.Add("cost_facebook_like", &ExtraData::costFacebookLike);
    keys.Add("cost_twitter_follow", &ExtraData::costTwitterFollow);
    keys.Add("cost_challenge_count", &ExtraData::costChallengeCount);
    keys.Add("cost_point_count", &ExtraData::costPointCount);
    keys.Add("cost_star_count", &ExtraData::costStarCount);
    keys.Add("rewardVideoRequirement", &ExtraData::rewardVideoRequirement);
    keys.Add("levelUnlockRequirement", &ExtraData::levelUnlockRequirement);
}

// "description_2" and "description_3" also exist on the product itself. Those are separate fields,
// and filling one does not fill the other.
void Product::Descriptions::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("description_1", &Descriptions::description1);
    keys.Add("description_2", &Descriptions::description2);
    keys.Add("description_3", &Descriptions::description3);
    keys.Add("description_4", &Descriptions::description4);
    keys.Add("banner_text_1", &Descriptions::bannerText1);
    keys.Add("banner_text_2", &Descriptions::bannerText2);
    keys.Add("rosette_text_1", &Descriptions::rosetteText1);
    keys.Add("rosette_text_2", &Descriptions::rosetteText2);
}

void ProductCategory::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &ProductCategory::name);
    keys.Add("code", &ProductCategory::code);
}

void Purchase::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("product_code", &Purchase::productCode);
    keys.Add("is_restore", &Purchase::isRestore);
}

// The offer refers to products by code alone, through "product_code" and "old_product_code"; it
// holds no Product.
void ProductSpecialOffer::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("product_code", &ProductSpecialOffer::productCode);
    keys.Add("old_product_code", &ProductSpecialOffer::oldProductCode);
    keys.Add("category_id", &ProductSpecialOffer::categoryID);
    keys.Add("image_url", &ProductSpecialOffer::imageURL);
    keys.Add("title", &ProductSpecialOffer::title);
    keys.Add("subtitle", &ProductSpecialOffer::subtitle);
    keys.Add("body", &ProductSpecialOffer::body);
    keys.Add("current_pricing_descriptor", &ProductSpecialOffer::currentPricingDescriptor);
    keys.Add("previous_pricing_descriptor", &ProductSpecialOffer::previousPricingDescriptor);
    keys.Add("locations", &ProductSpecialOffer::locations);
    keys.Add("triggers", &ProductSpecialOffer::triggers);
    keys.Add("repeat_count", &ProductSpecialOffer::repeatCount);
    // This cooldown is in milliseconds, held in 64 bits, while the next two are plain counts.
    keys.Add("cooldown_timer", &ProductSpecialOffer::cooldownTimer);
    keys.Add("cooldown_sessions", &ProductSpecialOffer::cooldownSessions);
    keys.Add("cooldown_boots", &ProductSpecialOffer::cooldownBoots);
}

// The value is 64 bits wide, so it can hold statistics too large for an int, such as times in
// milliseconds.
void ProductSpecialOffer::Trigger::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("condition_type", &Trigger::conditionType);
    keys.Add("value", &Trigger::value);
}

namespace ProductExtensions {

// Looks at the first cost alone: with costs of 100 "coin" and 5 "gem" it returns 100. The -1 tells
// a product without costs from one whose cost is 0.
int GetCost(const Product& product) {
    return product.costs.empty() ? -1 : product.costs.front()->value;
}

// Reads the same first cost as GetCost, so the amount and the currency belong together.
std::string GetCostCurrency(const Product& product) {
    return product.costs.empty() ? "" : product.costs.front()->relatedCode;
}

// Keeps the order of the side effects and any duplicates: two effects for "hint" give "hint"
// twice. The related object type isn't checked, so callers that want items alone must filter the
// result.
std::vector<std::string> GetInventoryItemCodes(const Product& product) {
    std::vector<std::string> codes;
    for (const auto& effect : product.sideEffects) {
        // An entry of the list may be null; it is skipped and leaves no gap in the result.
        if (effect) {
            codes.push_back(effect->relatedCode);
        }
    }
    return codes;
}

// Adds up all effects whose code matches exactly: "coin" 100, "gem" 3 and "coin" 50 give 150 for
// "coin". A code that the product doesn't grant gives 0. Like GetInventoryItemCodes, it goes by
// the code and not by the object type.
int GetCurrencyQuantity(const Product& product, std::string_view currencyCode) {
    int quantity = 0;
    for (const auto& effect : product.sideEffects) {
        if (effect && effect->relatedCode == currencyCode) {
            // The quantities come from data, and a plain sum past the range of int would be
            // undefined behaviour. The saturating sum stays at the limit instead.
            quantity = Engine::SaturatingAdd(quantity, effect->quantity);
        }
    }
    return quantity;
}

} // namespace ProductExtensions
