/*
 * Declares three request classes through which the economy code asks the server for the bank and
 * currencies, the inventory and item catalogue, and the store's products. Each is built on an
 * owner that implements its IDelegate, and a Get call is answered through that interface rather
 * than by a return value. Bank, inventory and product replies have separate callbacks for a server
 * reply and a cached one, so an owner can react to them differently.
 */
#pragma once

#include "server/requests/BaseServer.h"

// Forward declarations are enough here, since the delegates only take vectors of shared pointers
// to these types.
class Currency;
class InventoryCategory;
class InventoryGroup;
class InventoryItem;
class ItemRarity;

/// Fetches the player's bank and the currencies. Cache times are in milliseconds.
class BankServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual void GetBankSuccess(const ResponseObjectHandler& handler) = 0;
        virtual void GetBankCacheSuccess(const ResponseObjectHandler& handler) = 0;
        virtual void GetBankFail() = 0;

        /// Called for a cached reply as for the server's.
        virtual void GetCurrenciesSuccess(const std::vector<std::shared_ptr<Currency>>& currencies) = 0;
        virtual void GetCurrenciesFail() = 0;
    };

    explicit BankServer(IDelegate& owner) : BaseServer("BankServer"), m_delegate(owner) {}

    void GetBank(int cacheTime);
    // Unlike the other getters, leaves the caller no choice of cache time.
    void GetCurrencies();

private:
    // A reference that is not owned: the delegate must outlive this server. An owner that holds
    // the server as a member and passes itself meets this.
    IDelegate& m_delegate;
};

/// Fetches the player's inventory and the catalogue of items.
class InventoryServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual void InventorySuccess(const ResponseObjectHandler& handler) = 0;
        virtual void InventoryCacheSuccess(const ResponseObjectHandler& handler) = 0;
        virtual void FailedInventory() = 0;

        /// Called for a cached reply as for the server's.
        virtual void SetInventoryItems(const std::vector<std::shared_ptr<InventoryItem>>& items,
                                       const std::vector<std::shared_ptr<InventoryGroup>>& groups,
                                       const std::vector<std::shared_ptr<InventoryCategory>>& categories,
                                       const std::vector<std::shared_ptr<ItemRarity>>& rarities) = 0;
        virtual void FailedInventoryItems() = 0;
    };

    explicit InventoryServer(IDelegate& owner) : BaseServer("InventoryServer"), m_delegate(owner) {}

    void GetInventory(int cacheTime);
    void GetInventoryItems(int cacheTime);

private:
    IDelegate& m_delegate;
};

/// Fetches the store's products and their categories.
class ProductServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual void GetProductsSuccess(const ResponseObjectHandler& handler) = 0;
        virtual void GetProductsCacheSuccess(const ResponseObjectHandler& handler) = 0;
        virtual void GetProductsFail() = 0;
    };

    explicit ProductServer(IDelegate& owner) : BaseServer("ProductServer"), m_delegate(owner) {}

    void GetProducts(int cacheTime);

private:
    IDelegate& m_delegate;
};
