#pragma once

#include "engine/runtime/Service.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A product as the platform's store knows it.
struct StoreProduct {
    enum class Type { NON_CONSUMABLE, CONSUMABLE, SUBSCRIPTION };

    std::string id;
    Type type = Type::NON_CONSUMABLE;

    // Filled in by the store.
    bool availableToPurchase = false;
    std::string localisedPriceText;
    std::string isoCurrencyCode;
    double localisedPrice = 0;

    // Only on a completed purchase. The receipt is proof of payment: never log it.
    std::string transactionID;
    std::string receipt;
};

/// The platform's in-app purchasing service. Its answers come between frames, and may never come.
class Purchasing : public Service {
public:
    /// A purchase that is left PENDING is reported again at a later start.
    enum class Processing { COMPLETE, PENDING };

    class Listener : public Tracked {
    public:
        virtual void OnInitialised() = 0;
        virtual void OnInitialiseFailed() = 0;

        /// Also comes unasked: for a restored purchase, a late approval, or one that an earlier run left pending.
        virtual Processing ProcessPurchase(const StoreProduct& product) = 0;

        /// The reason is a name such as "UserCancelled".
        virtual void OnPurchaseFailed(const std::string& productID, const std::string& reason) = 0;
    };

    /// Registers the products, of which only the id and the type are read. Each call gets its own answer.
    virtual void Initialise(std::vector<StoreProduct> products, Ref<Listener> listener) = 0;

    /// The registered products, in the store's order.
    virtual const std::vector<StoreProduct>& Products() const = 0;

    /// False when the purchase flow does not start; no answer follows then.
    [[nodiscard]] virtual bool InitiatePurchase(std::string_view productID) = 0;

    /// False where the store reports earlier purchases by itself.
    virtual bool CanRestoreTransactions() const = 0;

    /// Reports each earlier purchase as a completed one, and then whether that went well.
    virtual void RestoreTransactions(std::function<void(bool success)> finished) = 0;
};

} // namespace Engine
