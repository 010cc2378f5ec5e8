/*
 * Gives access to the shop through a single market manager: balances, ownership, purchases, offers
 * and, through the nested class, the item catalogue. Both classes hold a reference to the same
 * manager and no data of their own, so a change made through one is seen through the other.
 * Results of purchases come back through callbacks, while queries answer directly. The const marks
 * separate the calls that ask from those that spend, buy, grant or show something.
 */
#pragma once

#include "core/facade/Vovaduva.h"
#include "store/market/MarketManager.h"

/// Balances, ownership, purchases and offers. MarketManager describes the operations.
class Vovaduva::MarketAccess : public Engine::Tracked {
public:
    /// The catalogue of items and the player's counts of them.
    class LegacyAccess {
    public:
        explicit LegacyAccess(Engine::Ref<LmMarket::MarketManager> marketManager)
            : m_marketManager(std::move(marketManager)) {}

        LmMarket::ItemPtr GetInventoryItemWithClientID(std::string_view clientID) const {
            return m_marketManager->GetInventoryItemWithClientID(clientID);
        }
        LmMarket::ItemPtr GetInventoryItemWithCode(std::string_view code) const {
            return m_marketManager->GetInventoryItemWithCode(code);
        }
        LmMarket::Items GetInventoryItemsByCategory(std::string_view category) const {
            return m_marketManager->GetInventoryItemsByCategory(category);
        }
        LmMarket::Items GetInventoryItemsByRarity(std::string_view rarity) const {
            return m_marketManager->GetInventoryItemsByRarity(rarity);
        }
        std::shared_ptr<InventoryGroup> GetInventoryItemGroupWithGroupID(std::string_view groupID) const {
            return m_marketManager->GetInventoryItemGroupWithGroupID(groupID);
        }
        std::shared_ptr<ItemRarity> GetInventoryItemRarietyWithClientID(std::string_view clientID) const {
            return m_marketManager->GetInventoryItemRarietyWithClientID(clientID);
        }
        std::shared_ptr<ItemRarity> GetInventoryItemRarietyWithID(std::string_view id) const {
            return m_marketManager->GetInventoryItemRarietyWithID(id);
        }
        std::string GetInventoryCategoryCode(std::string_view categoryID) const {
            return m_marketManager->GetInventoryCategoryCode(categoryID);
        }
        LmMarket::Products GetAllShopProducts(std::string_view category, bool includeInactive) const {
            return m_marketManager->GetAllShopProducts(category, includeInactive);
        }

        // The one call in this class that changes what the player has; the others only look things
        // up. The count goes to the manager unchecked, so its sign and range are the manager's to
        // judge.
        void DoInventoryTransaction(const LmMarket::ItemPtr& item, int count) {
            m_marketManager->DoInventoryTransaction(item, count);
        }
        bool PlayerOwnsInventoryItem(const LmMarket::ItemPtr& item) const {
            return m_marketManager->PlayerOwnsInventoryItem(item);
        }
        int GetPlayerInventoryQuantityOfInventoryItem(const LmMarket::ItemPtr& item) const {
            return m_marketManager->GetPlayerInventoryQuantityOfInventoryItem(item);
        }

    private:
        Engine::Ref<LmMarket::MarketManager> m_marketManager;
    };

    // Takes the reference by const reference and copies it twice, once for this class and once for
    // the nested one; moving it into the first would leave nothing for the second.
    explicit MarketAccess(const Engine::Ref<LmMarket::MarketManager>& marketManager)
        : m_marketManager(marketManager), m_legacyAccess(marketManager) {}

    int GetBalanceForCurrency(std::string_view currencyCode) const {
        return m_marketManager->GetBalanceForCurrency(currencyCode);
    }
    bool CanAffordProduct(const LmMarket::ProductPtr& product) const {
        return m_marketManager->CanAffordProduct(product);
    }
    // Like the item transaction in the nested class, this passes the amount on as given. It does
    // not call CanAffordProduct, so a caller that wants that check makes it first.
    void DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description) {
        m_marketManager->DoCurrencyTransaction(currencyCode, amount, description);
    }

    bool HasPurchasedNoAds() const { return m_marketManager->HasPurchasedNoAds(); }
    bool HasPurchasedProduct(const LmMarket::ProductPtr& product) const {
        return m_marketManager->HasPurchasedProduct(product);
    }
    // Saves the caller from fetching the product first when only its client ID is known.
    bool HasPurchasedProductWithClientID(std::string_view clientID) const {
        return m_marketManager->HasPurchasedProductWithClientID(clientID);
    }
    bool GetSubscribed() const { return m_marketManager->GetSubscribed(); }

    // Asks the manager, whereas the short form Lumora::ShowIAPS answers true without asking, so
    // the two need not agree.
    bool ShowIAPS() const { return m_marketManager->ShowIAPS(); }
    LmMarket::ProductPtr GetProductWithClientID(std::string_view clientID) const {
        return m_marketManager->GetProductWithClientID(clientID);
    }
    LmMarket::ProductPtr GetProductWithCode(std::string_view code) const {
        return m_marketManager->GetProductWithCode(code);
    }
    // The callback is moved on to the manager, as in the two purchase calls below; this object
    // keeps no copy and has no part in when it runs.
    void BuyNoAds(LmMarket::PurchaseCallback finishedCallback) {
        m_marketManager->BuyNoAds(std::move(finishedCallback));
    }
    void BuyProduct(const LmMarket::ProductPtr& product, LmMarket::PurchaseCallback finishedCallback) {
        m_marketManager->BuyProduct(product, std::move(finishedCallback));
    }
    void RestorePurchases(LmMarket::PurchaseCallback finishedCallback) {
        m_marketManager->RestorePurchases(std::move(finishedCallback));
    }

    // Here the caller decides whether the offer may cover other pop-ups and gets the manager's
    // answer back; the short form in Lumora fixes the first to true and ignores the second.
    bool TryToShowSpecialOfferAtLocation(std::string_view location, bool allowOverOtherPopups) {
        return m_marketManager->TryToShowSpecialOfferAtLocation(location, allowOverOtherPopups);
    }
    bool TryShowGameSubscriptionPopUp() { return m_marketManager->TryShowGameSubscriptionPopUp(); }
    bool ShowUserRequestedSubscriptionFullScreenPopUp() {
        return m_marketManager->ShowUserRequestedSubscriptionFullScreenPopUp();
    }
    bool GetSubscriptionsEnabled() const { return m_marketManager->GetSubscriptionsEnabled(); }

    // Returns a reference to a member, so it stays valid only as long as this access object.
    // Objects made by the boot are held in Vovaduva's static list.
    LegacyAccess& Deprecated() { return m_legacyAccess; }

private:
    Engine::Ref<LmMarket::MarketManager> m_marketManager;
    LegacyAccess m_legacyAccess;
};
