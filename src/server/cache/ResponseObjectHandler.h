#pragma once

#include "engine/base/Ref.h"
#include "records/model/ServerObjectBase.h"

class ServerCache;
struct CacheItem;
struct CacheSearchCriteria;
struct ServerRequest;

/// A parsed reply: the records that were asked for (the hits, in order) and those that go with them (the helpers).
/// It gives the cache's current copy of each record, or the copy it was built with once the cache has dropped that.
class ResponseObjectHandler {
public:
    using Record = std::shared_ptr<ServerObjectDocument>;
    using Records = std::vector<Record>;

    explicit ResponseObjectHandler(ServerCache& cache);

    /// From the resources of a server reply. Files their records in the cache and raises ServerEvents::ExtraData.
    /// Values of the wrong shape count as absent, and records that cannot be read are skipped.
    ResponseObjectHandler(const Json::Table& resources, ServerCache& cache);

    /// From cached records; made now unless a time is given.
    ResponseObjectHandler(const Records& hits, const Records& helperObjects, ServerCache& cache);
    ResponseObjectHandler(const Records& hits, const Records& helperObjects, ServerCache& cache,
                          std::int64_t createdOnTime);

    // Each of these is null when there is no such record or it is not a T.
    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHit(std::string_view id) const {
        return std::dynamic_pointer_cast<T>(Find(m_hitObjectIDs, id));
    }

    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHitFromIndex(int index) const {
        return index >= 0 && index < GetNumHits() ? GetHit<T>(m_order[static_cast<std::size_t>(index)]) : nullptr;
    }

    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHelperObject(std::string_view id) const {
        return std::dynamic_pointer_cast<T>(Find(m_helperObjectIDs, id));
    }

    template <class T>
    std::shared_ptr<T> GetHelperObject() const {
        const auto helpers = GetHelperObjects<T>();
        return helpers.empty() ? nullptr : helpers.front();
    }

    /// The hits that are a T, in order; never holds null.
    template <class T>
    std::vector<std::shared_ptr<T>> GetHits() const {
        std::vector<std::shared_ptr<T>> hits;
        for (const std::string& id : m_order) {
            if (auto hit = GetHit<T>(id)) {
                hits.push_back(std::move(hit));
            }
        }
        return hits;
    }

    /// The helpers that are a T and that the cache still holds.
    template <class T>
    std::vector<std::shared_ptr<T>> GetHelperObjects() const {
        std::vector<std::shared_ptr<T>> helpers;
        for (const auto& [id, record] : CachedHelpers()) {
            if (auto helper = std::dynamic_pointer_cast<T>(record)) {
                helpers.push_back(std::move(helper));
            }
        }
        return helpers;
    }

    /// The same by id, for the helpers whose class is exactly T.
    template <class T>
    Engine::OrderedMap<std::string, std::shared_ptr<T>> GetHelperObjectsDictionary() const {
        Engine::OrderedMap<std::string, std::shared_ptr<T>> helpers;
        for (const auto& [id, record] : CachedHelpers()) {
            const ServerObjectDocument& document = *record;
            if (typeid(document) == typeid(T)) {
                helpers[id] = std::static_pointer_cast<T>(record);
            }
        }
        return helpers;
    }

    Record GetCacheFallbackObject(std::string_view id) const;

    /// Also lists the ids for which no record could be made.
    const std::vector<std::string>& GetOrder() const { return m_order; }
    int GetNumHits() const { return static_cast<int>(m_order.size()); }
    int GetNumHitIDs() const { return static_cast<int>(m_hitObjectIDs.size()); }

    /// The first id of the order; empty when there is none.
    std::string GetObjectId() const;
    const std::string& GetCreationKey() const { return m_creationKey; }

    /// On the server's clock. A reply made from cached records is as old as the least recently updated of them.
    std::int64_t GetCreationTime() const { return m_creationTime; }

    const std::string& DeletedDependantObjectID() const { return m_deletedDependantObjectID; }
    void SetDeletedDependantObjectID(std::string id) { m_deletedDependantObjectID = std::move(id); }

    /// For logs. Says whether there is a creation key, never what it is.
    std::string ToString() const;

    void SetObjectsAsImportant(bool important);
    void SetImportant(bool important);
    bool IsImportant() const { return m_important; }
    void SetWriteToDisk(bool writeToDisk);
    bool ShouldWriteToDisk() const { return m_writeToDisk; }

    /// Puts the cached records that match, and are not hits yet, in front of the hits, the last match first.
    void SearchCache(const CacheSearchCriteria& hitSearch, const std::vector<CacheSearchCriteria>& helperSearches);

    /// The same with the request's searches, if it asks for their matches to be included.
    void IncludeCacheMatches(const ServerRequest& request);

    /// Drops the device-made records that the cache no longer holds from the order.
    void CheckForRemovedObjects();
    void RemoveDeletedHits();

    /// Takes the cache's current copies as the ones to fall back on.
    void UpdateFromCacheFallback();

    /// Files the reply's own copies in the cache again, marked for the cache file.
    void StuffCache();

    /// The form that the cache file holds. Making it marks the reply's cached records for the file.
    Json::Table GenerateHashTable();
    void LoadFromHashtable(const Json::Table& table);

private:
    /// Ids in the order they were added.
    using IdSet = Engine::OrderedMap<std::string, std::monostate>;

    void ParseHits(const Json::Table& resources, bool isStandard);
    void ParseHelperObjects(const Json::Table& resources, bool isStandard);
    void ParseExtraData(const Json::Table& extraData);
    void ParseRecord(IdSet& ids, const std::string& id, const Json::Table& table);
    void AddCached(IdSet& ids, const std::string& id);

    Record Find(const IdSet& ids, std::string_view id) const;
    Record FindInCache(std::string_view id) const;
    Engine::OrderedMap<std::string, Record> CachedHelpers() const;

    /// Calls `visit` for the cache's entry of each hit and helper that it holds.
    void ForEachCached(const std::function<void(const std::string&, const std::shared_ptr<CacheItem>&)>& visit) const;

    std::int64_t m_creationTime = 0;
    std::string m_creationKey;
    std::vector<std::string> m_order;
    IdSet m_hitObjectIDs;
    IdSet m_helperObjectIDs;
    Engine::Ref<ServerCache> m_cache;
    std::string m_deletedDependantObjectID;
    bool m_writeToDisk = false;
    bool m_important = false;
    /// An entry may be null.
    Engine::OrderedMap<std::string, std::shared_ptr<CacheItem>> m_cacheFallback;
};
