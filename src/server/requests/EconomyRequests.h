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

void GetBank(const BaseOptions& options, Search hits, Searches helpers, ErrorCallback error, ReplyCallback success,
             ReplyCallback cache);
void GetInventory(const BaseOptions& options, Search hits, Searches helpers, ErrorCallback error, ReplyCallback success,
                  ReplyCallback cache);
void GetInventoryItems(const BaseOptions& options, Search hits, Searches helpers, ErrorCallback error,
                       ReplyCallback success, ReplyCallback cache);
void GetCurrencies(const BaseOptions& options, Search hits, ErrorCallback error, ReplyCallback success,
                   ReplyCallback cache);
void GetProducts(const BaseOptions& options, Search hits, ErrorCallback error, ReplyCallback success,
                 ReplyCallback cache);

/// Buys a product for soft currency.
void RequestPurchase(const std::string& productCode, const BaseOptions& options, ErrorCallback error,
                     ReplyCallback success);

} // namespace Economy

/// The request for the products together with their categories.
namespace ProductRequests {

using GetProductsOptions = BaseOptions;

void GetProducts(const GetProductsOptions& options, Economy::Search hits, Economy::Searches helpers,
                 ErrorCallback error, ReplyCallback success, ReplyCallback cache);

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

void SendPartialOnlineData(const PartialOnlineDataOptions& options, ErrorCallback error, ReplyCallback success);

} // namespace PartialOnlineData
