#pragma once

#include "engine/services/Purchasing.h"

namespace LmMarket {

/// Wraps the platform's purchasing service. On a platform without one, it never becomes initialised.
class AppStore final : public Engine::Purchasing::Listener {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual void OnFetchedAppStoreProducts(const std::vector<Engine::StoreProduct>& products) = 0;

        /// Gives whether the purchase is safely on disk, which lets the store forget it.
        virtual bool OnAppStorePurchasedComplete(const Engine::StoreProduct& product) = 0;
        virtual void OnAppStorePurchasedFailed(const std::string& failureReason) = 0;
    };

    using ProductIDs = std::vector<std::string>;

    explicit AppStore(IDelegate& owner) : m_delegate(owner) {}

    /// Once the service is initialised this answers at once, with the products that it was initialised with.
    void FetchProducts(const ProductIDs& productIDs, const ProductIDs& consumableProductIDs,
                       const ProductIDs& subscriptionProductIDs);
    bool IsInitialized() const { return bool(s_storeController); }

    /// Null when there is none. Valid until the next frame.
    const Engine::StoreProduct* GetProduct(std::string_view productID) const;

    /// Whether the store's purchase flow has started.
    [[nodiscard]] bool BuyProductID(std::string_view productID);
    void RestorePurchases();

private:
    void OnInitialised() override;
    void OnInitialiseFailed() override {}
    Engine::Purchasing::Processing ProcessPurchase(const Engine::StoreProduct& product) override;
    void OnPurchaseFailed(const std::string& productID, const std::string& reason) override;

    /// The service, once it is initialised.
    static inline Engine::Ref<Engine::Purchasing> s_storeController;

    IDelegate& m_delegate;
};

} // namespace LmMarket
