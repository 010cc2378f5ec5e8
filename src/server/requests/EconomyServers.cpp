/*
 * Connects the economy requests to the delegates that own the clients. Each method picks the
 * record types to look for in the cache and binds the outcomes to operations of its delegate.
 * Where the delegate wants lists of records and not the reply itself, a local callback takes them
 * out of the reply first.
 */
#include "server/requests/EconomyServers.h"

#include "records/documents/EconomyRecords.h"
#include "records/documents/Product.h"
#include "server/cache/ResponseObjectHandler.h"
#include "server/requests/EconomyRequests.h"

namespace {

template <class T>
CacheSearchCriteria All() {
    return CacheSearchCriteria::Of<T>();
}

} // namespace

// The bank is both the hit and the helper, so the same record type is searched for in either role.
void BankServer::GetBank(int cacheTime) {
    Economy::GetBank(InGroup(cacheTime), All<Bank>(), {All<Bank>()}, Tell(m_delegate, &IDelegate::GetBankFail),
                     Tell(m_delegate, &IDelegate::GetBankSuccess), Tell(m_delegate, &IDelegate::GetBankCacheSuccess));
}

void BankServer::GetCurrencies() {
    // Serves as both success and cache callback. One call can thus reach the delegate twice, first
    // with an old cached list and then with the server's, so the delegate must be ready to take
    // the second in place of the first.
    const ReplyCallback gather = Engine::Bind(this, [this](const std::shared_ptr<ResponseObjectHandler>& reply) {
        m_delegate.GetCurrenciesSuccess(reply->GetHits<Currency>());
    });
    // Default options: no group, and a cache time of 0.
    Economy::GetCurrencies({}, All<Currency>(), Tell(m_delegate, &IDelegate::GetCurrenciesFail), gather, gather);
}

void InventoryServer::GetInventory(int cacheTime) {
    Economy::GetInventory(InGroup(cacheTime), All<Inventory>(), {All<Inventory>()},
                          Tell(m_delegate, &IDelegate::FailedInventory), Tell(m_delegate, &IDelegate::InventorySuccess),
                          Tell(m_delegate, &IDelegate::InventoryCacheSuccess));
}

void InventoryServer::GetInventoryItems(int cacheTime) {
    // The items are the hits, while their groups, categories and rarities are read as helpers.
    // These types must match the searches passed below, or a cached reply may lack them.
    const ReplyCallback gather = Engine::Bind(this, [this](const std::shared_ptr<ResponseObjectHandler>& reply) {
        m_delegate.SetInventoryItems(reply->GetHits<InventoryItem>(), reply->GetHelperObjects<InventoryGroup>(),
                                     reply->GetHelperObjects<InventoryCategory>(),
                                     reply->GetHelperObjects<ItemRarity>());
    });
    Economy::GetInventoryItems(InGroup(cacheTime), All<InventoryItem>(),
                               {All<InventoryGroup>(), All<InventoryCategory>(), All<ItemRarity>()},
                               Tell(m_delegate, &IDelegate::FailedInventoryItems), gather, gather);
}

// Goes through ProductRequests and not Economy::GetProducts, because that one passes no helpers
// and the categories are wanted here.
void ProductServer::GetProducts(int cacheTime) {
    ProductRequests::GetProducts(
        InGroup(cacheTime), All<Product>(), {All<ProductCategory>()}, Tell(m_delegate, &IDelegate::GetProductsFail),
        Tell(m_delegate, &IDelegate::GetProductsSuccess), Tell(m_delegate, &IDelegate::GetProductsCacheSuccess));
}
