/*
 * Links the type names found in data to the C++ document classes, through the registry that
 * ServerObjectFactory keeps. It must run before documents of these types are made by name.
 */
#include "records/documents/FrameworkRecords.h"

#include "records/documents/CrossPromotionRecords.h"
#include "records/documents/EconomyRecords.h"
#include "records/documents/Player.h"
#include "records/documents/Product.h"
#include "records/documents/XPromo.h"
#include "records/model/ServerObjectFactory.h"
#include "records/settings/GameSettings.h"

// The strings must match the data, not the class names. Parts nested in a document, such as
// Product::Cost or Player::Acquisition, have no entry here.
void RegisterFrameworkRecords() {
    ServerObjectFactory::RegisterType<Player>("player");
    ServerObjectFactory::RegisterType<GameSettings>("game");
    ServerObjectFactory::RegisterType<Product>("product");
    ServerObjectFactory::RegisterType<Purchase>("purchase");
    ServerObjectFactory::RegisterType<Bank>("bank");
    ServerObjectFactory::RegisterType<Currency>("currency");
    ServerObjectFactory::RegisterType<ProductCategory>("product_category");
    ServerObjectFactory::RegisterType<InventoryItem>("inventory_item");
    // The name is "base_inventory", not "inventory".
    ServerObjectFactory::RegisterType<Inventory>("base_inventory");
    ServerObjectFactory::RegisterType<InventoryGroup>("inventory_group");
    // Here the name says "inventory_item_category" although the class is InventoryCategory.
    ServerObjectFactory::RegisterType<InventoryCategory>("inventory_item_category");
    ServerObjectFactory::RegisterType<PurchaseRule>("purchase_rule");
    ServerObjectFactory::RegisterType<ItemRarity>("item_rarity");
    ServerObjectFactory::RegisterType<MutationHistoryData>("mutation_history_data");
    ServerObjectFactory::RegisterType<ProductSpecialOffer>("product_special_offer");
    ServerObjectFactory::RegisterType<CrossPromotionAd>("cross_promotion_ad");
    ServerObjectFactory::RegisterType<CrossPromotionLocationInfo>("cross_promotion_location");
    ServerObjectFactory::RegisterType<XPromoStruct>("xpromo_struct");
    ServerObjectFactory::RegisterType<XPromoCreative>("xpromo_creative");
    // A new framework document needs its own line in this list as well as its AddMappings.
    ServerObjectFactory::RegisterType<GDPRConsentRecord>("gdpr_consent_record");
}
