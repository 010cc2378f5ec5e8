#pragma once

#include "server/requests/EconomyServers.h"
#include "store/economy/SavedForms.h"
#include "store/market/AppStore.h"
#include "store/market/MarketTypes.h"

class ProductCategory;

namespace LmAnalytics {
class AnalyticsHandler;
}

namespace LmMarket {

class InventoryItemManager;
class SpecialOfferManager;

/// The server's products with the platform store's prices, and the buying of them, one at a time.
///
/// A purchase for money is kept on the device alone, in a list that only grows and that every catalogue load grants.
class ProductManager final : public Engine::Tracked, private ProductServer::IDelegate, private AppStore::IDelegate {
public:
    using PurchaseResult = LmMarket::PurchaseResult;

    static constexpr std::string_view RESTORE_PREFS_KEY = "products_restore";

    ProductManager(InventoryItemManager& inventoryItemManager, SpecialOfferManager& specialOfferManager)
        : m_inventoryItemManager(inventoryItemManager), m_specialOfferManager(specialOfferManager) {}

    /// Reads the saved purchases and fetches the catalogue, now and again for a new player.
    void Initialise();
    void SetAnalyticsHandler(const Engine::Ref<LmAnalytics::AnalyticsHandler>& handler) {
        m_analyticsHandler = handler;
    }

    /// A cached catalogue younger than `time` milliseconds will do.
    void GetServerProducts(int time) { m_productServer.GetProducts(time); }

    bool HasProducts() const { return !m_orvikProducts.empty(); }
    Products GetAllShopProducts(bool includeInactive) const;
    Products GetAllShopProducts(std::string_view category, bool includeInactive) const;
    ProductPtr GetProductWithClientID(std::string_view clientID) const;
    ProductPtr GetProductWithCode(std::string_view code) const;
    ProductPtr GetStoreVerifiedProduct(std::string_view productCode) const;

    /// During another purchase this only takes over its callback. The callback is not called for a null product or
    /// one that the store does not sell. After a purchase for money it stays set, and hears of unasked completions.
    void BuyProduct(const ProductPtr& product, PurchaseCallback callback);

    /// The callback is called for each restored purchase, so never where the store has no restore.
    void RestorePurchases(PurchaseCallback callback);

private:
    void GetProductsSuccess(const ResponseObjectHandler& handler) override;
    void GetProductsCacheSuccess(const ResponseObjectHandler& handler) override { GetProductsSuccess(handler); }
    void GetProductsFail() override {}
    void TryFetchProducts(const ResponseObjectHandler& handler);
    void FetchStorePrices();
    void OnFetchedAppStoreProducts(const std::vector<Engine::StoreProduct>& products) override;

    void BuySoftCurrencyProductInternal(const ProductPtr& product);
    void BuyIAPProductInternal(const ProductPtr& product);
    bool OnAppStorePurchasedComplete(const Engine::StoreProduct& storeProduct) override;
    void OnAppStorePurchasedFailed(const std::string& failureReason) override;
    void FinishedPurchaseRoutine(PurchaseResult result);

    void AddAllRestoreDataToClientInventory();
    void CreditConsumableOnce(const Product& product, const std::string& transaction);

    InventoryItemManager& m_inventoryItemManager;
    SpecialOfferManager& m_specialOfferManager;
    Engine::Ref<LmAnalytics::AnalyticsHandler> m_analyticsHandler;
    ProductServer m_productServer{*this};
    AppStore m_appStore{*this};

    /// In the server's order, except that those the store has priced stand last, in the store's order.
    Products m_orvikProducts;
    Products m_storeVerifiedProducts;
    std::vector<std::shared_ptr<ProductCategory>> m_productCategories;
    RestoreProductsData m_productsToRestore;

    ProductPtr m_purchaseInProgress;
    PurchaseCallback m_finishedCallback;
};

} // namespace LmMarket
