/*
 * Describes each economy request as an endpoint, the cached records that can answer it and the
 * flags for the cache and for freezes, then queues it through the caller's options. The fetches
 * start from Catalogue, and those for the player's own possessions add to it through Possessions.
 * Purchases and the upload of mutations are POST requests built directly, without a cache search.
 * The upload's arguments come from its options, which add the mutations when BaseOptions::Queue
 * calls UpdateArgs.
 */
#include "server/requests/EconomyRequests.h"

namespace {

using Economy::Search;
using Economy::Searches;

// The method stays at its default, GET. The hits are what can answer the request from the cache,
// and the helpers are the records that go along with them.
ServerRequest Catalogue(std::string endpoint, Search hits, Searches helpers = {}) {
    return {.endpoint = std::move(endpoint),
            .hitCacheSearch = std::move(hits),
            .helperCacheSearch = std::move(helpers),
            .cacheToDisk = true};
}

/// What the player owns keeps changing while the catalogues are frozen.
ServerRequest Possessions(std::string endpoint, Search hits, Searches helpers) {
    ServerRequest request = Catalogue(std::move(endpoint), std::move(hits), std::move(helpers));
    request.ignoreFrozenRequestsFlag = true;
    return request;
}

// The object type decides both the name sent and the key that holds the code. A BANK mutation is
// sent as "bank" with its object key under "currency_code", an INVENTORY one as "base_inventory"
// with it under "item_code".
Json::Table TableOf(const EconomyMutation& mutation) {
    const bool isItem = mutation.objectType == EconomyMutation::ObjectType::INVENTORY;
    return {{"mutation_index", mutation.mutationIndex},
            {"object_type", isItem ? PartialOnlineData::INVENTORY_OBJECT : PartialOnlineData::BANK_OBJECT},
            {"parameters", Json::Table{{"type", mutation.type},
                                       {"amount", mutation.amount},
                                       {"description", mutation.description},
                                       {isItem ? "item_code" : "currency_code", mutation.objectKey}}}};
}

} // namespace

void Economy::GetBank(const BaseOptions& options, Search hits, Searches helpers, ErrorCallback error,
                      ReplyCallback success, ReplyCallback cache) {
    options.Queue(Possessions("bank", hits, helpers), error, success, cache);
}

void Economy::GetInventory(const BaseOptions& options, Search hits, Searches helpers, ErrorCallback error,
                           ReplyCallback success, ReplyCallback cache) {
    options.Queue(Possessions("inventory", hits, helpers), error, success, cache);
}

void Economy::GetInventoryItems(const BaseOptions& options, Search hits, Searches helpers, ErrorCallback error,
                                ReplyCallback success, ReplyCallback cache) {
    // A plain catalogue, so unlike the player's inventory it is held back during a freeze.
    options.Queue(Catalogue("inventory-items", hits, helpers), error, success, cache);
}

void Economy::GetCurrencies(const BaseOptions& options, Search hits, ErrorCallback error, ReplyCallback success,
                            ReplyCallback cache) {
    options.Queue(Catalogue("currencies", hits), error, success, cache);
}

void Economy::GetProducts(const BaseOptions& options, Search hits, ErrorCallback error, ReplyCallback success,
                          ReplyCallback cache) {
    // Asks for no helper records, and so leaves the product categories out of the cache search.
    ProductRequests::GetProducts(options, hits, {}, error, success, cache);
}

// The product code becomes a segment of the path, giving products, code, purchase. No cache
// callback is passed, and the request goes out during a freeze too.
void Economy::RequestPurchase(const std::string& productCode, const BaseOptions& options, ErrorCallback error,
                              ReplyCallback success) {
    options.Queue({.method = "POST",
                   .endpoint = "products",
                   .uriObject = productCode,
                   .action = "purchase",
                   .ignoreFrozenRequestsFlag = true},
                  error, success);
}

void ProductRequests::GetProducts(const GetProductsOptions& options, Search hits, Searches helpers, ErrorCallback error,
                                  ReplyCallback success, ReplyCallback cache) {
    // The helpers let a caller fetch other records with the products, as ProductServer does with
    // the categories.
    options.Queue(Catalogue("products", hits, helpers), error, success, cache);
}

// The base call puts in the shared arguments first. The mutations then go under "queue" in the
// order in which they were given, and no mutations give an empty list.
void PartialOnlineData::PartialOnlineDataOptions::UpdateArgs(Json::Table& args) const {
    BaseOptions::UpdateArgs(args);
    Json::List queue;
    std::ranges::transform(m_data, std::back_inserter(queue), TableOf);
    args["queue"] = std::move(queue);
    // Without a list of types the key is left out, whereas an empty list is sent as an empty list.
    if (m_returnedTypes) {
        args["returned_object_types"] = Json::List(m_returnedTypes->begin(), m_returnedTypes->end());
    }
}

// The options are taken by reference to their own class, so Queue reaches the override of
// UpdateArgs; a copy into a BaseOptions would lose the mutations.
void PartialOnlineData::SendPartialOnlineData(const PartialOnlineDataOptions& options, ErrorCallback error,
                                              ReplyCallback success) {
    options.Queue({.method = "POST", .endpoint = "partial-online-data"}, error, success);
}
