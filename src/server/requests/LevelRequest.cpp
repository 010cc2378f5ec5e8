/*
 * Maps the server's keys to the members of a level and of the level order, and queues the query
 * that asks for both. The cache searches are passed on from the caller, and replies go to its
 * callbacks.
 */
#include "server/requests/LevelRequest.h"

#include "records/model/ServerObjectMappings.h"

void GameRequests::Level::AddMappings(ServerObjectMappings& keys) const {
    // The base class's mappings are added only because this override calls for them.
    ServerObjectDocument::AddMappings(keys);
    keys.Add("category_id", &Level::category);
    keys.Add("level_type", &Level::levelType);
    keys.Add("client_id", &Level::clientID);
}

void GameRequests::LevelOrder::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("ordered_level_ids", &LevelOrder::orderedLevelIDs);
}

void LevelRequest::GetLevels(const BaseOptions& options, std::optional<CacheSearchCriteria> hits,
                             std::vector<CacheSearchCriteria> helpers, ErrorCallback error, ReplyCallback success,
                             ReplyCallback cache) {
    options.Queue({.endpoint = "pictoduel/levels",
                   .hitCacheSearch = std::move(hits),
                   .helperCacheSearch = std::move(helpers),
                   .cacheToDisk = true},
                  error, success, cache);
}
