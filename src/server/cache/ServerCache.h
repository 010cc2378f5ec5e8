#pragma once

#include "engine/runtime/Time.h"
#include "engine/scene/Routine.h"
#include "server/cache/ResponseObjectHandler.h"

#include <filesystem>
#include <optional>

class Server;
struct CacheSerializer;

/// One record in the cache.
struct CacheItem {
    /// Never null.
    std::shared_ptr<ServerObjectDocument> objectData;
    /// Survives ServerCache::Clear, and passes to a newer copy of the record.
    bool isImportant = false;
    /// Device time of when the entry was made or last confirmed.
    std::int64_t createdTime = Engine::Time::EpochMilliseconds();
};

/// Every record that a reply has brought, by id, and the replies to earlier requests, by queue key. What is marked
/// for it is kept in a pair of files, together with the requests that must outlive the run. Main thread only.
class ServerCache : public Engine::Tracked {
public:
    using CacheItem = ::CacheItem;
    using Entry = std::shared_ptr<CacheItem>;
    using Record = ResponseObjectHandler::Record;
    using Reply = std::shared_ptr<ResponseObjectHandler>;

    /// Followed by 1 for the newest save and by 2 for the one before.
    static constexpr const char* SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP = "orvik_cache.dat.gz";
    // Older forms, which are only read: the same container, its bare content, and JSON.
    static constexpr const char* SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP = "orvik_cache.dat.bz";
    static constexpr const char* SAVE_CACHE_SERIALIZED = "orvik_cache.dat";
    static constexpr const char* SAVE_FILE = "orvik_cache.txt";
    /// The copy that ships with the game.
    static constexpr const char* SAVE_BAKED_CACHE_SERIALIZED_RESOURCES = "Configs/orvik_cache_serialized";

    explicit ServerCache(Server& server) : m_server(server) {}

    Server& GetServer() const { return m_server; }

    // Null when there is no such entry.
    Entry GetObject(std::string_view key) const;
    Entry GetObjectWithinTimeout(std::string_view key, std::int64_t maxTimeout) const;

    /// Gives the new entry, whether or not it was stored.
    Entry SetObject(const std::string& key, Record record);

    /// A cached record gives way only to a newer one.
    void SetCacheItem(const std::string& key, const Entry& item);
    void SetCacheItemImportant(std::string_view key, bool important);
    void RemoveObject(std::string_view key) { m_cachedObjects.Erase(key); }

    /// A record made on the device, cached under a temporary id.
    template <class T>
    std::shared_ptr<T> CreateServerObject() {
        auto record = std::make_shared<T>();
        AddTemporary(record);
        return record;
    }

    ResponseObjectHandler::Records SearchCache(const CacheSearchCriteria& criteria) const;

    /// The matches of each search in turn.
    ResponseObjectHandler::Records SearchCache(const std::vector<CacheSearchCriteria>& searches) const;

    void AddRequest(const std::string& key, Reply reply) { m_requestCache[key] = std::move(reply); }

    /// Parses the server's answer to `item` and files it.
    Reply CreateObjectHandler(const Json::Table& resources, const QueueItem& item);

    /// The local answer to `item`: by the ids that it names, by its key, or by its search. Null when there is none.
    Reply GetCachedObjectHandler(const QueueItem& item);

    /// Drops all that is not important, marked for the file, or waited on.
    void Clear();

    /// Drops everything and deletes the files.
    void NukeLocalCache();

    /// Reads the first source that can be used: the newest save, the one before, the older forms, the shipped copy.
    /// Saved requests are queued again.
    void LoadCache();
    void LoadCacheJSON();

    /// Prepares the cache for a new version of the game, and saves it. It starts again from the shipped copy and the
    /// records of the kept types, unless requests are frozen: then it stays and is patched with the diffs.
    void CleanAndLoadCache(const std::vector<std::string>& keptTypes, const std::vector<std::string>& diffVersions);
    void LoadAndApplyDiff(const std::string& version);

    /// Saves the cache as it is now. When `threaded`, it is compressed on a worker and reaches the disk frames later.
    void WriteOutSerializeCache(bool threaded);

    /// False, and logged, on failure. The last good save then still stands.
    [[nodiscard]] static bool ProcessFileCacheWrite(const std::filesystem::path& dataPath,
                                                    const CacheSerializer& snapshot);

    /// `name` followed by the number of the save that is tried next.
    std::string GetFileToLoad(const std::string& name);
    void FailedLoad() { ++m_fileToLoad; }

private:
    void AddTemporary(const Record& record);
    Reply CheckForCachedObjects(const ServerRequest& request);
    Reply CheckForCachedRequest(const std::string& key);
    Reply CheckForCachedSearch(const ServerRequest& request);
    Reply ReplyFrom(const ResponseObjectHandler::Records& hits, const ResponseObjectHandler::Records& helpers);

    std::optional<std::string> ReadNewestSave();
    std::optional<std::string> ReadAnyFile();
    void ReadIn(const CacheSerializer& saved);
    void ReadInQueueAndReplies(const Json::Table& requests, const Json::Table& replies);
    void StoreFromFile(const std::string& key, Record record);
    Engine::OrderedMap<std::string, Record> CollectKeptRecords(const std::vector<std::string>& keptTypes);
    CacheSerializer TakeSnapshot();
    static Engine::Routine WriteFromWorker(Engine::Ref<ServerCache> self,
                                           std::shared_ptr<const CacheSerializer> snapshot);

    Server& m_server;
    Engine::OrderedMap<std::string, Entry> m_cachedObjects;
    Engine::OrderedMap<std::string, Reply> m_requestCache;
    int m_fileToLoad = 1;
    /// Lets a threaded save see that a later one has overtaken it.
    int m_savesBegun = 0;
};
