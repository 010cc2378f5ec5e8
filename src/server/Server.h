#pragma once

#include "engine/resources/Resources.h"
#include "records/model/ServerObjectFactory.h"
#include "server/cache/ServerCache.h"
#include "server/queue/AuthDetails.h"
#include "server/queue/QueueItem.h"

namespace Engine {
class Template;
}

namespace HTTP {
class Request;
class Response;
} // namespace HTTP

/// The connection to the game server: the credentials, the record cache, and the queue that signs, merges, sends and
/// repeats requests. Main thread only; only the parsing of replies runs on workers.
class Server : public Engine::Tracked {
public:
    using Request = ServerRequest;
    using Item = std::shared_ptr<QueueItem>;

    /// What the game supplies.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        /// Gives the record factory the game's own types.
        virtual void RegisterServerObjects() = 0;

        // Either may be null.
        virtual Engine::Asset<Engine::Template> GetForceUpgradePopUp() const = 0;
        virtual Engine::Asset<Engine::Template> GetForceABSystemPrefab() const = 0;
    };

    enum class ServerEnviromentID : std::int32_t { UNKNOWN, STAGING, UAT, LIVE, NUM };

    static constexpr int NO_CODE_RETURNED = -1;
    static constexpr int NOTHING = 0;
    static constexpr int REQUEST_SUCCESS = 200;
    static constexpr int CREATE_SUCCESS = 201;
    static constexpr int PROCESSING = 202;
    static constexpr int UPDATE_SUCCESS = 203;
    static constexpr int AUTH_SUCCESS = 205;
    static constexpr int UNAUTHORIZED = 401;
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;
    static constexpr int CONFLICT = 409;
    static constexpr int LIVE_REDIRECT_ERROR = 421;
    static constexpr int LOCKED = 423;
    static constexpr int FAILED_DEPENDENCY = 424;
    static constexpr int VERSION_ERROR = 426;
    static constexpr int SOFT_SERVER_MAINTENANCE = 428;
    static constexpr int MAINTENANCE_ERROR = 503;
    static constexpr int REQUEST_TIMEOUT = -100;
    static constexpr int NETWORK_LOSS = -101;

    static constexpr int MAX_RETRIES = 2;
    /// Seconds of real time between two passes over the queue.
    static constexpr float QUEUE_REFRESH_TIME = 0.5f;
    static constexpr float NO_TIMEOUT = -1;
    static constexpr const char* INSTALLED_ON_VERSION_KEY = "installed_on_version_key";

    /// Loads the credentials and the cache and starts the queue. `delegate` may be null.
    void Initialise(IDelegate* delegate);

    /// Tells analytics when this is the first run of an installation.
    void Start() const;

    /// Queues the request, or joins an identical one that is pending, and gives its queue key.
    ///
    /// A cached reply younger than `cacheTimeout` milliseconds goes to `finishedCallback` inside this call, and nothing
    /// is sent; an older one goes to `cacheCallback` first. A request ends in at most one finished or error callback.
    /// It gets neither when it is dropped, because there is no player yet or requests are frozen, or while the queue
    /// is paused. `responseTimeout` is in seconds, and zero or less means none.
    std::string QueueRequest(Request request, const std::string& groupId, ErrorCallback errorCallback,
                             ReplyCallback finishedCallback, ReplyCallback cacheCallback = nullptr,
                             std::int64_t cacheTimeout = 0, float responseTimeout = NO_TIMEOUT);

    void PauseQueue() { m_queuePaused = true; }
    void UnPauseQueue() { m_queuePaused = false; }
    void ProcessServerMaintenance() { PauseQueue(); }
    void ProcessUserLocked() { PauseQueue(); }
    void FlushQueue() { CheckQueue(); }
    const Engine::OrderedMap<std::string, Item>& GetRequestQueue() const { return m_requestQueue; }
    bool GetRequestsFrozen() const { return m_authDetails.freezeRequests; }

    /// Whether the request goes to the game server.
    static bool IsOrvikRequest(const Request& request) { return request.urlOverride.empty(); }

    /// False for "." and "..", which would lead a request to another path.
    static bool IsSafePathSegment(std::string_view segment) { return segment != "." && segment != ".."; }

    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit() { WriteOutCache(false); }

    std::int64_t GetServerAdjustedEpochTimeMills() const;

    /// Server time minus device time, in milliseconds.
    std::int64_t GetUTCOffset() const { return m_lastServerTimeOffset; }

    void SetURLForEnviroment();
    bool IsCurrentEnvironmentLive() const { return m_currentEnviroment == ServerEnviromentID::LIVE; }
    const std::string& BaseURI() const { return m_baseURI; }
    void SetBaseURI(std::string baseURI) { m_baseURI = std::move(baseURI); }

    const AuthDetails& GetAuthPlayer() const { return m_authDetails; }
    void SaveNewPlayerCreatedAuthDetails(const ResponseObjectHandler& reply) { m_authDetails.SaveAuth(reply); }

    std::string CreateAuthURLPrefix(const std::string& endpoint, const std::string& serverObject,
                                    const std::string& action) const;

    /// The key under which the request waits in the queue and its reply is cached: the signature of its arguments
    /// under its path. None when the arguments give no JSON text.
    static std::optional<std::string> CreateQueueKey(const Request& request, const std::string& uri);

    /// Signs the request, unless it has been signed before. None when its data give no JSON text.
    std::optional<Json::Table> CreateAuthPayload(Request& request, const std::string& uri) const;

    /// The payload as a query, without the "?".
    static std::string SerializePayload(const Json::Table& payload);

    // Testers cannot force their A/B groups in this game.
    void TryInitialiseForceABSystem() {}
    bool IsForceABTestMode() const { return false; }

    /// True in the first run of each version.
    bool IsNewVersion() const { return m_isNewVersion; }

    template <class T>
    static void RegisterProjectServerObject(const std::string& objectTypeName) {
        ServerObjectFactory::RegisterType<T>(objectTypeName);
    }

    ServerCache& GetServerCache() { return m_serverCache; }
    void WriteOutCache(bool threaded) { m_serverCache.WriteOutSerializeCache(threaded); }
    void RemoveServerObject(const ServerObjectDocument& record) { m_serverCache.RemoveObject(record.objectID); }
    void SetCacheItemImportant(std::string_view key, bool value) { m_serverCache.SetCacheItemImportant(key, value); }
    void ClearCache() { m_serverCache.Clear(); }
    void NukeLocalCache() { m_serverCache.NukeLocalCache(); }

    /// Null when there is no such record or it is not a T.
    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetObjectFromCache(std::string_view key) const {
        const ServerCache::Entry entry = m_serverCache.GetObject(key);
        return entry && entry->objectData->Populate() ? std::dynamic_pointer_cast<T>(entry->objectData) : nullptr;
    }

    template <class T>
    std::shared_ptr<T> CreateServerObject() {
        return m_serverCache.CreateServerObject<T>();
    }

private:
    /// The game's record types first, then the framework's.
    void RegisterServerObjects();
    void SetEnviroment(ServerEnviromentID environment);
    void NewInstall();
    void InitialiseCache();

    bool IsHeldByFreeze(const Request& request) const;
    bool AnswerFromCache(QueueItem& item);
    void StartQueue();
    static Engine::Routine QueueTicker(Engine::Ref<Server> self);
    void CheckQueue();
    void AuthRequest(const Item& item);
    std::shared_ptr<HTTP::Request> CreateHttpRequest(QueueItem& item) const;

    static Engine::Routine ProcessResponseRecieved(Engine::Ref<Server> self, Item item,
                                                   std::shared_ptr<HTTP::Request> exchange);
    bool ProcessWithoutDecoding(QueueItem& item, const HTTP::Request& exchange);
    bool CheckServerKnownErrors(QueueItem& item, const HTTP::Response& response);
    void ProcessReply(QueueItem& item, const Json::Table& reply);
    void ProcessSuccess(QueueItem& item, const Json::Table& resources);
    static Engine::Routine ProcessingPauseTicker(Engine::Ref<Server> self);
    void ProcessRedirect();
    void ProcessUpdateAvailable();

    IDelegate* m_delegate = nullptr;
    ServerEnviromentID m_currentEnviroment = ServerEnviromentID::UNKNOWN;
    std::string m_baseURI;
    AuthDetails m_authDetails;
    ServerCache m_serverCache{*this};
    bool m_isNewInstallation = false;
    bool m_isNewVersion = false;

    /// Ended items stay until a pass finds nothing else.
    Engine::OrderedMap<std::string, Item> m_requestQueue;
    bool m_queuePaused = false;
    std::int64_t m_lastServerTimeOffset = 0;
};
