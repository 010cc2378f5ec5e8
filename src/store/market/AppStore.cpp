/*
 * Offers the game's product ids to the purchasing service and passes its answers to one delegate.
 * FetchProducts starts the service with this object as its listener; OnInitialised then keeps the
 * service in a static reference, and lookups, purchases and restores do nothing until that is set.
 * The reference is shared by all AppStore objects.
 */
#include "store/market/AppStore.h"

#include <algorithm>

namespace LmMarket {

using Engine::Purchasing;
using Engine::StoreProduct;

void AppStore::FetchProducts(const ProductIDs& productIDs, const ProductIDs& consumableProductIDs,
                             const ProductIDs& subscriptionProductIDs) {
    if (IsInitialized()) {
        m_delegate.OnFetchedAppStoreProducts(s_storeController->Products());
        return;
    }
    std::vector<StoreProduct> products;
    const auto add = [&products](const ProductIDs& ids, StoreProduct::Type type) {
        for (const std::string& id : ids) {
            products.push_back({.id = id, .type = type});
        }
    };
    add(productIDs, StoreProduct::Type::NON_CONSUMABLE);
    add(consumableProductIDs, StoreProduct::Type::CONSUMABLE);
    add(subscriptionProductIDs, StoreProduct::Type::SUBSCRIPTION);
    // Without a service nothing is started, and the delegate is not called.
    if (const auto service = Engine::Services::Find<Purchasing>()) {
        service->Initialise(std::move(products), this);
    }
}

const StoreProduct* AppStore::GetProduct(std::string_view productID) const {
    if (!IsInitialized()) {
        return nullptr;
    }
    const std::vector<StoreProduct>& products = s_storeController->Products();
    const auto found = std::ranges::find(products, productID, &StoreProduct::id);
    return found != products.end() ? &*found : nullptr;
}

bool AppStore::BuyProductID(std::string_view productID) {
    const StoreProduct* product = GetProduct(productID);
    // A product is found only after initialisation, so the first test also guards the use of the
    // controller.
    return product && product->availableToPurchase && s_storeController->InitiatePurchase(productID);
}

void AppStore::RestorePurchases() {
    if (!IsInitialized() || !s_storeController->CanRestoreTransactions()) {
        return;
    }
    s_storeController->RestoreTransactions(Engine::Bind(this, [this](bool success) {
        if (!success) {
            m_delegate.OnAppStorePurchasedFailed("restore purchase");
        }
    }));
}

void AppStore::OnInitialised() {
    // This is set before the delegate is called, so that GetProduct and BuyProductID already work
    // from inside its callback.
    s_storeController = Engine::Services::Find<Purchasing>();
    m_delegate.OnFetchedAppStoreProducts(s_storeController->Products());
}

Purchasing::Processing AppStore::ProcessPurchase(const StoreProduct& product) {
    const bool saved = m_delegate.OnAppStorePurchasedComplete(product);
    // A purchase that the delegate could not save stays pending, so the store is not told to
    // forget it.
    return saved ? Purchasing::Processing::COMPLETE : Purchasing::Processing::PENDING;
}

void AppStore::OnPurchaseFailed(const std::string& /*productID*/, const std::string& reason) {
    m_delegate.OnAppStorePurchasedFailed(reason);
}

} // namespace LmMarket
