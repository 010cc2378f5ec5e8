/*
 * Holds records by id and replies by request key in memory, and answers requests from them without
 * the server where it can. A server answer enters through CreateObjectHandler, which has the reply
 * file its records and then files the reply itself under the request's key. GetCachedObjectHandler
 * tries the named ids, that key and the request's search, in this order, and files what it finds
 * under the key again. Clear thins both maps but spares what is still waited on.
 */
#include "server/cache/ServerCache.h"

#include "engine/runtime/Random.h"
#include "server/Server.h"

#include <fmt/format.h>

#include <set>

namespace {

using Records = ResponseObjectHandler::Records;

bool Matches(ServerObjectDocument& record, const CacheSearchCriteria& criteria) {
    if (!criteria.type(&record)) {
        return false;
    }
    // Without wanted fields no table is made, and all_of over nothing is true, so the type alone
    // decides.
    const Json::Table fields = criteria.fieldData.empty() ? Json::Table() : record.GenerateHashTable(false);
    return std::ranges::all_of(criteria.fieldData, [&fields](const auto& wanted) {
        const auto* value = Json::Find<std::string>(fields, wanted.first);
        return value && *value == wanted.second;
    });
}

} // namespace

ServerCache::Entry ServerCache::GetObject(std::string_view key) const {
    const Entry* entry = m_cachedObjects.Find(key);
    return entry ? *entry : nullptr;
}

ServerCache::Entry ServerCache::GetObjectWithinTimeout(std::string_view key, std::int64_t maxTimeout) const {
    const Entry entry = GetObject(key);
    // The limit itself is too old: with 5000, an entry aged 4999 ms is given and one aged 5000 ms
    // is not. The entry stays in the cache either way.
    return entry && Engine::Time::EpochMilliseconds() - entry->createdTime < maxTimeout ? entry : nullptr;
}

ServerCache::Entry ServerCache::SetObject(const std::string& key, Record record) {
    auto item = std::make_shared<CacheItem>(CacheItem{.objectData = std::move(record)});
    SetCacheItem(key, item);
    // When the cache keeps its own copy, this entry is not the one in the map, and changes to it
    // do not reach the cache.
    return item;
}

void ServerCache::SetCacheItem(const std::string& key, const Entry& item) {
    Entry& cached = m_cachedObjects[key];
    if (!cached) {
        cached = item;
    } else if (item->objectData->IsNewer(cached->objectData.get())) {
        // Importance belongs to the key: without this, a newer copy of an important record could
        // be dropped by the next Clear.
        item->isImportant = cached->isImportant;
        cached = item;
    } else {
        // A copy that is not newer still confirms the cached one, whose age now counts from the
        // new item.
        cached->createdTime = item->createdTime;
    }
}

void ServerCache::SetCacheItemImportant(std::string_view key, bool important) {
    if (const Entry entry = GetObject(key)) {
        entry->isImportant = important;
    }
}

void ServerCache::AddTemporary(const Record& record) {
    const int tag = Engine::Random::Range(0, std::numeric_limits<int>::max());
    // Tag 42 at time 1700000000000 gives the id 421700000000000. It is set first because SetObject
    // takes it as the key.
    record->Initialise(fmt::format("{}{}", tag, Engine::Time::EpochMilliseconds()));
    SetObject(record->GetObjectID(), record);
}

Records ServerCache::SearchCache(const CacheSearchCriteria& criteria) const {
    Records matches;
    for (const auto& [key, entry] : m_cachedObjects) {
        if (Matches(*entry->objectData, criteria)) {
            matches.push_back(entry->objectData);
        }
    }
    return matches;
}

Records ServerCache::SearchCache(const std::vector<CacheSearchCriteria>& searches) const {
    Records matches;
    for (const CacheSearchCriteria& search : searches) {
        std::ranges::move(SearchCache(search), std::back_inserter(matches));
    }
    return matches;
}

ServerCache::Reply ServerCache::CreateObjectHandler(const Json::Table& resources, const QueueItem& item) {
    auto reply = std::make_shared<ResponseObjectHandler>(resources, *this);
    if (item.request.cacheToDisk) {
        reply->SetWriteToDisk(true);
    }
    AddRequest(item.cacheKey, reply);
    if (item.dependantObject) {
        reply->SetDeletedDependantObjectID(item.dependantObject->GetObjectID());
    }
    return reply;
}

ServerCache::Reply ServerCache::GetCachedObjectHandler(const QueueItem& item) {
    Reply reply = CheckForCachedObjects(item.request);
    if (!reply) {
        reply = CheckForCachedRequest(item.cacheKey);
    }
    if (reply) {
        // A reply found by key is the filed object itself, so the matches stay in it. A search
        // reply needs no such step, being made of its matches.
        reply->IncludeCacheMatches(item.request);
    } else {
        reply = CheckForCachedSearch(item.request);
    }
    if (reply) {
        AddRequest(item.cacheKey, reply);
    }
    return reply;
}

ServerCache::Reply ServerCache::CheckForCachedObjects(const ServerRequest& request) {
    Records hits;
    Records helpers;
    for (const std::string& id : request.cacheObjectIDs) {
        const Record hit = m_server.GetObjectFromCache(id);
        if (!hit) {
            // One missing hit fails the whole lookup, but a missing helper does so only if the
            // request requires its dependencies.
            return nullptr;
        }
        hits.push_back(hit);
        for (const std::string& dependency : hit->GetCacheDependecies()) {
            if (Record helper = m_server.GetObjectFromCache(dependency)) {
                helpers.push_back(std::move(helper));
            } else if (request.requireCacheDependencies) {
                return nullptr;
            }
        }
    }
    return ReplyFrom(hits, helpers);
}

ServerCache::Reply ServerCache::CheckForCachedRequest(const std::string& key) {
    const Reply* filed = m_requestCache.Find(key);
    if (!filed) {
        return nullptr;
    }
    (*filed)->UpdateFromCacheFallback();
    return *filed;
}

ServerCache::Reply ServerCache::CheckForCachedSearch(const ServerRequest& request) {
    if (!request.hitCacheSearch) {
        return nullptr;
    }
    return ReplyFrom(SearchCache(*request.hitCacheSearch), SearchCache(request.helperCacheSearch));
}

/// Null without hits.
ServerCache::Reply ServerCache::ReplyFrom(const Records& hits, const Records& helpers) {
    if (hits.empty()) {
        return nullptr;
    }
    // Starting from now keeps a record with a later updatedOn from dating the reply in the future:
    // at 1000, records of 1200 and 700 give 700, and 1200 alone gives 1000.
    std::int64_t time = m_server.GetServerAdjustedEpochTimeMills();
    for (const Records* records : {&hits, &helpers}) {
        for (const Record& record : *records) {
            time = std::min(time, record->updatedOn);
        }
    }
    return std::make_shared<ResponseObjectHandler>(hits, helpers, *this, time);
}

void ServerCache::Clear() {
    std::set<std::string> awaitedKeys;
    // The old map is moved out whole, so kept entries can go back into the member while the loop
    // runs. The keys gathered here decide below which replies stay, so the records must come
    // first.
    for (const auto& [key, entry] : std::exchange(m_cachedObjects, {})) {
        const std::shared_ptr<QueueItem> awaited = entry->objectData->QueueItemDependancy();
        if (awaited) {
            awaitedKeys.insert(awaited->cacheKey);
        }
        if (awaited || entry->isImportant) {
            m_cachedObjects[key] = entry;
        }
    }
    for (const auto& [key, reply] : std::exchange(m_requestCache, {})) {
        if (reply->IsImportant() || reply->ShouldWriteToDisk() || awaitedKeys.contains(key)) {
            m_requestCache[key] = reply;
        }
    }
}
