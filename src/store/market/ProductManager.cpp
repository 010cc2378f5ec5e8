/*
 * Joins the server's catalogue to the platform store's prices and carries out purchases. A
 * catalogue load replaces the products and offers, grants the saved purchases again and then asks
 * the store for prices; the store's answer updates and reorders the list before listeners are
 * told. A purchase in soft currency is settled within the call, while one for money stays open in
 * m_purchaseInProgress until the store reports back. A completed store purchase first joins the
 * saved list, and granting means walking that whole list, so whatever is granted there must bear
 * being granted again.
 */
#include "store/market/ProductManager.h"

#include "analytics/schema/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/save/Buckets.h"
#include "engine/base/Log.h"
#include "engine/io/Preferences.h"
#include "server/ServerEvents.h"
#include "store/economy/InventoryItemManager.h"
#include "store/market/MarketEvents.h"
#include "store/offers/SpecialOfferManager.h"

#include <fmt/format.h>

namespace LmMarket {
namespace {

namespace Preferences = Engine::Preferences;
using Engine::StoreProduct;

/// What a store's test mode charges for everything.
constexpr double PLACEHOLDER_PRICE = 0.01;

/// Followed by a transaction id: that consumable has been entered in the ledger.
constexpr const char* CREDITED_PREFS_KEY = "products_credited_";

ProductData RecordOf(const StoreProduct& product, bool restore) {
    return {.productDefID = product.id,
            .receipt = product.receipt,
            .restore = restore,
            .localisedPrice = fmt::to_string(product.localisedPrice),
            .currencyCode = product.isoCurrencyCode,
            .subscription = product.type == StoreProduct::Type::SUBSCRIPTION,
            .transactionID = product.transactionID};
}

} // namespace

void ProductManager::Initialise() {
    // Read before the catalogue is asked for, because the arrival of a catalogue grants whatever
    // this list holds.
    m_productsToRestore = SavedForms::ReadPurchases(Preferences::GetString(RESTORE_PREFS_KEY));
    GetServerProducts(0);
    ServerEvents::NewPlayer.Subscribe(this, [this](const auto&) { GetServerProducts(0); });
}

// The catalogue

Products ProductManager::GetAllShopProducts(bool includeInactive) const {
    // The list is copied, so the erasing below leaves the catalogue whole. The entries still point
    // at the catalogue's own products, and a later price change shows through them.
    Products products = m_orvikProducts;
    std::erase_if(products, [includeInactive](const ProductPtr& product) {
        return !product->showInShop || !(product->active || includeInactive);
    });
    return products;
}

Products ProductManager::GetAllShopProducts(std::string_view category, bool includeInactive) const {
    Products products = GetAllShopProducts(includeInactive);
    std::erase_if(products, [&](const ProductPtr& product) {
        // A product names its category by id while callers pass a code, so the category record has
        // to translate. A product whose category is unknown is dropped, and an empty code matches
        // nothing.
        const auto shelf = FindRecord(m_productCategories, &ProductCategory::objectID, product->category);
        return !shelf || category.empty() || shelf->code != category;
    });
    return products;
}

ProductPtr ProductManager::GetProductWithClientID(std::string_view clientID) const {
    return FindRecord(m_orvikProducts, &Product::clientID, clientID);
}

ProductPtr ProductManager::GetProductWithCode(std::string_view code) const {
    return FindRecord(m_orvikProducts, &Product::code, code);
}

ProductPtr ProductManager::GetStoreVerifiedProduct(std::string_view productCode) const {
    return FindRecord(m_storeVerifiedProducts, &Product::code, productCode);
}

void ProductManager::GetProductsSuccess(const ResponseObjectHandler& handler) {
    m_productCategories = handler.GetHelperObjects<ProductCategory>();
    TryFetchProducts(handler);
}

void ProductManager::TryFetchProducts(const ResponseObjectHandler& handler) {
    m_orvikProducts = handler.GetHits<Product>();
    m_specialOfferManager.SetSpecialOffers(handler.GetHelperObjects<ProductSpecialOffer>());

    // The store may answer at once, and those who hear of its answer ask what is owned.
    AddAllRestoreDataToClientInventory();
    FetchStorePrices();
}

void ProductManager::FetchStorePrices() {
    AppStore::ProductIDs lasting;
    AppStore::ProductIDs consumables;
    AppStore::ProductIDs subscriptions;
    for (const ProductPtr& product : m_orvikProducts) {
        if (!product->requiresStoreReceipt) {
            continue;
        }
        // The subscription type outranks the consumable flag: a product with both goes to the
        // subscriptions and to neither of the other lists.
        AppStore::ProductIDs& once = product->consumable ? consumables : lasting;
        (product->productType == "subscription" ? subscriptions : once).push_back(product->code);
        // The dash stands until OnFetchedAppStoreProducts writes the store's own price text over
        // it. A product that the store does not list keeps the dash.
        if (product->localizedPrice.empty() || product->price == PLACEHOLDER_PRICE) {
            product->localizedPrice = "-";
        }
    }
    m_appStore.FetchProducts(lasting, consumables, subscriptions);
}

void ProductManager::OnFetchedAppStoreProducts(const std::vector<StoreProduct>& products) {
    // The flag is cleared in OnAppStorePurchasedComplete, so every price answer asks for a restore
    // until some purchase has come back. During a purchase the request is dropped, which leaves
    // that purchase's callback in place.
    if (Lumora::GetBool(BucketProducts::UPGRADE_RESTORE_REQUIRED)) {
        RestorePurchases(nullptr);
    }
    // Rebuilt from nothing, so a product that the store has stopped listing fails the check in
    // BuyIAPProductInternal.
    m_storeVerifiedProducts.clear();
    for (const StoreProduct& listed : products) {
        const ProductPtr product = listed.availableToPurchase ? GetProductWithCode(listed.id) : nullptr;
        if (!product) {
            continue;
        }
        product->localizedPrice = listed.localisedPriceText;
        product->currencyCode = listed.isoCurrencyCode;
        product->price = listed.localisedPrice;
        m_storeVerifiedProducts.push_back(product);
        // Moves the product to the end. With A, B, C in the catalogue and C, A from the store, the
        // list becomes A, B, C and then B, C, A. The local pointer keeps the product alive between
        // the two steps.
        std::erase(m_orvikProducts, product);
        m_orvikProducts.push_back(product);
    }
    MarketEvents::SendProductsFetchedEvent();
}

// Buying

void ProductManager::BuyProduct(const ProductPtr& product, PurchaseCallback callback) {
    if (!product) {
        return;
    }
    m_finishedCallback = std::move(callback);
    if (m_purchaseInProgress) {
        return;
    }
    if (product->requiresStoreReceipt) {
        BuyIAPProductInternal(product);
    } else {
        BuySoftCurrencyProductInternal(product);
    }
}

void ProductManager::RestorePurchases(PurchaseCallback callback) {
    if (!m_purchaseInProgress) {
        m_finishedCallback = std::move(callback);
        m_appStore.RestorePurchases();
    }
}

void ProductManager::BuySoftCurrencyProductInternal(const ProductPtr& product) {
    using Schema = LmAnalytics::CurrencyTransactionSchema;

    Vovaduva::MarketAccess& market = *Vovaduva::Market();
    if (!market.CanAffordProduct(product)) {
        // Nothing has been put in progress yet, so the callback receives a null product with this
        // result.
        FinishedPurchaseRoutine(PurchaseResult::CANNOT_AFFORD);
        return;
    }
    // Set although the purchase ends within this method, because FinishedPurchaseRoutine takes
    // from here the product that it hands to the callback.
    m_purchaseInProgress = product;
    m_inventoryItemManager.PurchaseInventoryItemsFromProduct(*product);
    // A cost of 250 becomes a transaction of -250. The saturating form clamps where negating the
    // lowest int would overflow.
    const int debit = Engine::SaturatingSubtract(0, ProductExtensions::GetCost(*product));
    market.DoCurrencyTransaction(ProductExtensions::GetCostCurrency(*product), debit, product->name);
    // The balance is read after the debit, so the event carries what the player has left.
    Vovaduva::Analytics()->AddEvent(Schema(Schema::CurrencyType::SOFT, product->currencyCode, debit,
                                           market.GetBalanceForCurrency(product->currencyCode),
                                           "purchase_with_soft_currency"));
    FinishedPurchaseRoutine(PurchaseResult::SUCCESS);
}

void ProductManager::BuyIAPProductInternal(const ProductPtr& product) {
    if (!GetStoreVerifiedProduct(product->code)) {
        return;
    }
    // Set before the store is asked, since a completion counts as awaited only if its id matches
    // this product's code.
    m_purchaseInProgress = product;
    // When the request is accepted the purchase stays open, and one of the two store handlers
    // below ends it. A refusal has to be ended here, or later purchases would be turned away.
    if (!m_appStore.BuyProductID(product->code)) {
        FinishedPurchaseRoutine(PurchaseResult::ERROR);
    }
}

// Takes purchases asked for through BuyProduct, restored ones and ones that arrive unasked. The
// result is whether the preferences, and with them the new list entry, were saved.
bool ProductManager::OnAppStorePurchasedComplete(const StoreProduct& storeProduct) {
    if (Lumora::GetBool(BucketProducts::UPGRADE_RESTORE_REQUIRED)) {
        Lumora::SetBool(BucketProducts::UPGRADE_RESTORE_REQUIRED, false);
    }
    const ProductPtr inProgress = m_purchaseInProgress;
    const bool awaited = inProgress && inProgress->code == storeProduct.id;

    // While A is being bought, an arriving B is recorded as a restore and A stays in progress. The
    // entry must be added before the grant below, which works from the list alone.
    m_productsToRestore.products.push_back(RecordOf(storeProduct, !awaited));
    Preferences::SetString(RESTORE_PREFS_KEY, SavedForms::ToText(m_productsToRestore));
    AddAllRestoreDataToClientInventory();
    // Saving after the grant lets one save cover both the new entry and the credit marks that the
    // grant has just set.
    const bool saved = Preferences::Save();
    // The list grants nothing without the catalogue, which the next start may be unable to fetch.
    Vovaduva::Server()->WriteOutCache();

    // A product that the catalogue lacks is granted by the first catalogue that has it.
    if (const ProductPtr product = GetProductWithCode(storeProduct.id)) {
        Vovaduva::Analytics()->AddEvent(
            LmAnalytics::IAPCompleteSchema(product->code, product->currencyCode, static_cast<float>(product->price)));
        // A copy, since the call may replace it.
        const PurchaseCallback callback = awaited || !inProgress ? m_finishedCallback : nullptr;
        // With nothing in progress the callback still runs, with a null product, which is how
        // restored purchases are reported. If a different product is awaited it stays silent,
        // since it belongs to that purchase.
        Engine::Guarded([&] { Engine::CallIfSet(callback, inProgress, PurchaseResult::SUCCESS); });
        Engine::Guarded(MarketEvents::SendProductPurchasedEvent);
    }
    // A completion for some other product leaves the awaited purchase open.
    if (awaited) {
        m_purchaseInProgress = nullptr;
    }
    return saved;
}

void ProductManager::OnAppStorePurchasedFailed(const std::string& failureReason) {
    // The local copy is needed because FinishedPurchaseRoutine empties the member before the event
    // reads the product. A failure with nothing in progress is ignored.
    if (const ProductPtr product = m_purchaseInProgress) {
        FinishedPurchaseRoutine(PurchaseResult::ERROR);
        Vovaduva::Analytics()->AddEvent(LmAnalytics::IAPFailedSchema(
            product->code, failureReason, product->currencyCode, static_cast<float>(product->price)));
    }
}

void ProductManager::FinishedPurchaseRoutine(PurchaseResult result) {
    // Emptied before the callback runs, so that the callback can itself start another purchase.
    const ProductPtr product = std::exchange(m_purchaseInProgress, nullptr);
    if (result != PurchaseResult::NONE) {
        Engine::CallOnce(m_finishedCallback, product, result);
    }
}

// Granting

void ProductManager::AddAllRestoreDataToClientInventory() {
    for (std::size_t position = 0; position < m_productsToRestore.products.size(); ++position) {
        const ProductData& purchase = m_productsToRestore.products[position];
        // A purchase whose product is not in the catalogue is skipped but stays in the list, so
        // the next pass tries it again.
        const ProductPtr product = GetProductWithCode(purchase.productDefID);
        if (product && product->consumable) {
            const bool named = !purchase.transactionID.empty();
            // Without a transaction id the place in the list serves as one: the second entry is
            // marked under "#1". Entries must therefore never be removed or reordered, or a mark
            // would speak for another purchase.
            CreditConsumableOnce(*product, named ? purchase.transactionID : fmt::format("#{}", position));
        } else if (product) {
            m_inventoryItemManager.AddProductSideEffectsToPlayerInventory(*product);
        }
    }
}

// Makes the repeated passes harmless for consumables. For a transaction T1 the first pass sets
// products_credited_T1 and credits the effects; later passes find the key and return.
void ProductManager::CreditConsumableOnce(const Product& product, const std::string& transaction) {
    // The mark shares the ledger's file, so a crash keeps both or neither.
    const std::string mark = CREDITED_PREFS_KEY + transaction;
    if (Preferences::HasKey(mark)) {
        return;
    }
    Preferences::SetInt(mark, 1);
    for (const auto& effect : product.sideEffects) {
        if (effect->relatedObjectType == "currency") {
            Vovaduva::Market()->DoCurrencyTransaction(effect->relatedCode, effect->quantity, product.name);
        } else {
            m_inventoryItemManager.PurchaseInventoryItem(product, *effect);
        }
    }
}

} // namespace LmMarket
