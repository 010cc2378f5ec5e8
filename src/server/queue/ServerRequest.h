#pragma once

#include "core/json/Json.h"
#include "engine/runtime/Time.h"

#include <functional>
#include <memory>
#include <optional>

class ResponseObjectHandler;
class ServerObjectDocument;

/// Takes a parsed reply. The reply is null only for a request with an override URL.
using ReplyCallback = std::function<void(const std::shared_ptr<ResponseObjectHandler>&)>;

/// Takes a table of "code" and, where there are any, the "status" text and the reply's "resources".
using ErrorCallback = std::function<void(const Json::Table&)>;

/// A search of the cached records by class and field values.
struct CacheSearchCriteria {
    /// Matches every record that is a T.
    template <class T>
    static CacheSearchCriteria Of() {
        return {.type = [](const ServerObjectDocument* record) { return dynamic_cast<const T*>(record) != nullptr; }};
    }

    bool (*type)(const ServerObjectDocument*) = nullptr;
    /// The text that a match must hold under each of these JSON keys.
    Engine::OrderedMap<std::string, std::string> fieldData;
    /// The matches are also merged into the server's reply.
    bool includeInServerResponse = false;
};

/// The signed part of a request.
struct RequestData {
    Json::Table GenerateHashTable() const;
    void FromHashtable(const Json::Table& table);

    /// The text that is signed; none when the arguments hold something that JSON cannot.
    std::optional<std::string> GetJson() const;

    Json::Table args;
    std::int64_t time = Engine::Time::EpochMilliseconds();
    /// Set each time the request is sent.
    std::string uri;
    /// A body that is sent as it stands, in place of the payload. For override URLs.
    std::string argsString;
};

/// One request as a feature describes it. Also known as Server::Request.
struct ServerRequest {
    /// The form that the cache file holds: the fields down to `forceDoRequest`.
    Json::Table GenerateHashTable() const;
    static ServerRequest FromHashtable(const Json::Table& table);

    std::string method = "GET";
    // The segments of the path. The last two are optional, and the object is percent-encoded when it is sent.
    std::string endpoint;
    std::string uriObject;
    std::string action;
    /// The signature of the first send, which every later send repeats.
    std::string requestHash;
    /// Sends the request to this URL, unsigned. It then succeeds or fails by its HTTP status alone.
    std::string urlOverride;
    /// Server time minus device time, in milliseconds. Set by the queue.
    std::int64_t utcOffset = 0;
    RequestData requestData;
    /// Stored with the request, and otherwise without effect.
    bool saveRequestOnExit = false;
    /// Sent even while there is no player.
    bool forceDoRequest = false;
    /// Laid over the payload, outside the signature.
    Json::Table unAuthPayload;
    /// The cached records that can answer the request between them.
    std::vector<std::string> cacheObjectIDs;
    /// Those records answer only when all that they depend on is cached too.
    bool requireCacheDependencies = true;
    /// A search whose matches can answer the request, and searches for the helper records that go with them.
    std::optional<CacheSearchCriteria> hitCacheSearch;
    std::vector<CacheSearchCriteria> helperCacheSearch;
    /// The reply and its records are kept in the cache file.
    bool cacheToDisk = false;
    bool doHeadRequest = false;
    /// The creation time of the cached reply, when there is one. Set by the queue.
    std::int64_t cachedTimestamp = 0;
    /// Kept in the cache file until it is answered, and queued again at the next start, without its callbacks.
    bool retryRequestFromDisk = false;
    /// Sent, and its reply used, even while the server has frozen requests.
    bool ignoreFrozenRequestsFlag = false;
};
