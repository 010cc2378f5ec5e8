#pragma once

#include "records/model/ServerObjectBase.h"
#include "server/requests/BaseServer.h"

namespace GameRequests {

/// One level, or one piece of a level, that the server offers.
class Level : public ServerObjectDocument {
public:
    std::string category;
    std::string levelType;
    /// The name of its scene.
    std::string clientID;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The order in which the levels are played.
class LevelOrder : public ServerObjectDocument {
public:
    std::vector<std::string> orderedLevelIDs;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

} // namespace GameRequests

namespace LevelRequest {

/// The levels come as hits and their order as a helper.
void GetLevels(const BaseOptions& options, std::optional<CacheSearchCriteria> hits,
               std::vector<CacheSearchCriteria> helpers, ErrorCallback error, ReplyCallback success,
               ReplyCallback cache);

} // namespace LevelRequest
