/*
 * Declares the object through which the game reads its economy and makes purchases, and the scene
 * component that supplies the pop-up templates and a subscription switch. The managers are only
 * forward-declared and held by unique_ptr, so code that includes this header does not need theirs.
 * Use takes two steps: construct the object, then call Initialise with the component, which loads
 * the pending changes and finishes linking the managers.
 */
#pragma once

#include "engine/scene/Component.h"
#include "store/market/MarketTypes.h"

namespace Engine {
class Template;
}

namespace LmAnalytics {
class AnalyticsHandler;
}

namespace LmMarket {

class BankManager;
class InventoryItemManager;
class MutationHistoryManager;
class ProductManager;
class SpecialOfferManager;
class SubscriptionManager;

/// What the boot scene gives the market.
class MarketInterface final : public Engine::Component {
public:
    static void Describe(Engine::Fields<MarketInterface>& fields);

    const Engine::Asset<Engine::Template>& GetSpecialOfferTemplate() const { return m_specialOfferTemplate; }
    const Engine::Asset<Engine::Template>& GetSubscriptionFullScreenTemplate() const {
        return m_subscriptionFullScreenTemplate;
    }
    bool GetSubscriptionsClientSwitchEnabled() const { return m_subscriptionsClientSwitchEnabled; }

private:
    Engine::Asset<Engine::Template> m_specialOfferTemplate;
    Engine::Asset<Engine::Template> m_subscriptionFullScreenTemplate;
    // Stays off unless the scene's data turns it on.
    bool m_subscriptionsClientSwitchEnabled = false;
};

/// The one entry to the store and the economy. Until its catalogue has arrived, a query gives null, false or nothing.
class MarketManager : public Engine::Tracked {
public:
    // Builds the managers and passes some of them to others by reference; loading waits for
    // Initialise.
    MarketManager();
    ~MarketManager() override;

    /// Cached catalogues are loaded inside this call, so the facade's market area must be set first.
    void Initialise(const Engine::Ref<MarketInterface>& delegate);
    void SetAnalyticsHandler(const Engine::Ref<LmAnalytics::AnalyticsHandler>& handler);

    /// The server's balance with the changes that it has yet to confirm; never negative.
    int GetBalanceForCurrency(std::string_view currencyCode) const;
    // False for a null product and for one without a cost currency.
    bool CanAffordProduct(const ProductPtr& product) const;
    // An accepted change counts in GetBalanceForCurrency at once, before the server has confirmed
    // it. The ledger refuses an amount of 0, or one that an offline cap forbids, and the balance
    // then stays as it was.
    void DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description);
    // A null item is ignored.
    void DoInventoryTransaction(const ItemPtr& inventoryItem, int count);

    bool HasPurchasedNoAds() const;
    bool HasPurchasedProductWithClientID(std::string_view clientID) const;
    bool HasPurchasedProduct(const ProductPtr& product) const;
    bool GetSubscribed() const;

    ProductPtr GetProductWithClientID(std::string_view clientID) const;
    ProductPtr GetProductWithCode(std::string_view code) const;
    Products GetAllShopProducts(std::string_view category, bool includeInactive) const;

    ItemPtr GetInventoryItemWithClientID(std::string_view clientID) const;
    ItemPtr GetInventoryItemWithCode(std::string_view code) const;
    std::shared_ptr<InventoryGroup> GetInventoryItemGroupWithGroupID(std::string_view groupID) const;
    std::shared_ptr<ItemRarity> GetInventoryItemRarietyWithClientID(std::string_view clientID) const;
    std::shared_ptr<ItemRarity> GetInventoryItemRarietyWithID(std::string_view id) const;
    Items GetInventoryItemsByRarity(std::string_view rarity) const;
    Items GetInventoryItemsByCategory(std::string_view category) const;
    std::string GetInventoryCategoryCode(std::string_view categoryID) const;
    bool PlayerOwnsInventoryItem(const ItemPtr& item) const;
    int GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const;

    // A constant, which depends on neither the platform nor the settings.
    bool ShowIAPS() const { return true; }

    // See ProductManager for when the callback runs.
    void BuyProduct(const ProductPtr& product, PurchaseCallback callback);
    void BuyNoAds(PurchaseCallback callback);
    void RestorePurchases(PurchaseCallback callback);

    // Each gives whether a pop-up was shown.
    bool TryToShowSpecialOfferAtLocation(std::string_view location, bool allowOverOtherPopups);
    bool TryShowBootSubscriptionPopUp();
    bool TryShowGameSubscriptionPopUp();
    bool ShowUserRequestedSubscriptionFullScreenPopUp();

    bool GetSubscriptionsEnabled() const;

private:
    // Looked up afresh at each call by the client id in the market settings; null when there are
    // no such settings.
    ProductPtr GetNoAdsProduct() const;

    // The order of these members matters: they are built from top to bottom and destroyed from
    // bottom to top. The ledger therefore outlives the inventory manager that refers to it, and
    // the inventory and special-offer managers outlive the product manager. Moving a manager above
    // one that its constructor takes would dereference a pointer that is not yet built.
    std::unique_ptr<MutationHistoryManager> m_mutationHistoryManager;
    std::unique_ptr<BankManager> m_bankManager;
    std::unique_ptr<InventoryItemManager> m_inventoryItemManager;
    std::unique_ptr<SpecialOfferManager> m_specialOfferManager;
    std::unique_ptr<ProductManager> m_productManager;
    std::unique_ptr<SubscriptionManager> m_subscriptionManager;
};

} // namespace LmMarket
