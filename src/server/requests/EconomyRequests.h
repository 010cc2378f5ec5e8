#pragma once

#include "server/requests/BaseServer.h"

/// One change to the player's bank or inventory, as the ledger keeps it and the server takes it.
struct EconomyMutation {
    enum class ObjectType : std::int32_t { BANK, INVENTORY };

    int mutationIndex = 0;
    int amount = 0;
    std::string type;
    std::string description;
    ObjectType objectType = ObjectType::BANK;
    /// A currency code or an item code.
    std::string objectKey;
};

/// The requests for the player's possessions and the catalogues. All that they fetch is kept in the cache file.
namespace Economy {

using Search = std::optional<CacheSearchCriteria>;
using Searches = std::vector<CacheSearchCriteria>;

void GetBank(const BaseOptions& requestOptions, Search hitCacheSearch, Searches helperCacheSearch,
             ErrorCallback errorCallback, ReplyCallback successCallback, ReplyCallback cacheCallback);
void GetInventory(const BaseOptions& requestOptions, Search hitCacheSearch, Searches helperCacheSearch,
                  ErrorCallback errorCallback, ReplyCallback successCallback, ReplyCallback cacheCallback);
void GetInventoryItems(const BaseOptions& requestOptions, Search hitCacheSearch, Searches helperCacheSearch,
                       ErrorCallback errorCallback, ReplyCallback successCallback, ReplyCallback cacheCallback);
void GetCurrencies(const BaseOptions& requestOptions, Search cacheSearch, ErrorCallback errorCallback,
                   ReplyCallback successCallback, ReplyCallback cacheCallback);
void GetProducts(const BaseOptions& requestOptions, Search cacheSearch, ErrorCallback errorCallback,
                 ReplyCallback successCallback, ReplyCallback cacheCallback);

/// Buys a product for soft currency.
void RequestPurchase(const std::string& productCode, const BaseOptions& requestOptions, ErrorCallback errorCallback,
                     ReplyCallback successCallback);

} // namespace Economy

/// The request for the products together with their categories.
namespace ProductRequests {

using GetProductsOptions = BaseOptions;

void GetProducts(const GetProductsOptions& requestOptions, Economy::Search hitCacheSearch,
                 Economy::Searches helperCacheSearch, ErrorCallback errorCallback, ReplyCallback successCallback,
                 ReplyCallback cacheCallback);

} // namespace ProductRequests

/// The upload of the ledger's changes.
namespace PartialOnlineData {

inline constexpr const char* BANK_OBJECT = "bank";
inline constexpr const char* INVENTORY_OBJECT = "base_inventory";

class PartialOnlineDataOptions : public BaseOptions {
public:
    /// `returnedTypes` names the types of the records that the server is to send back.
    PartialOnlineDataOptions(std::vector<EconomyMutation> data, std::optional<std::vector<std::string>> returnedTypes)
        : m_data(std::move(data)), m_returnedTypes(std::move(returnedTypes)) {}

    void UpdateArgs(Json::Table& args) const override;

private:
    std::vector<EconomyMutation> m_data;
    std::optional<std::vector<std::string>> m_returnedTypes;
};

void SendPartialOnlineData(const PartialOnlineDataOptions& requestOptions, ErrorCallback errorCallback,
                           ReplyCallback successCallback);

} // namespace PartialOnlineData
