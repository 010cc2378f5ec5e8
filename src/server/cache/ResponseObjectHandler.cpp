/*
 * Turns the resources of a reply into ordered hits and a set of helpers whose records live in the
 * server cache. Parsing stores each readable record in the cache and keeps its entry in
 * m_cacheFallback, so Find can still give a record that the cache has since dropped. m_order gives
 * the sequence of the hits and may name ids without a record, while the two id sets decide what
 * Find may return. A handler can also be built from records or from a saved table; both supply
 * only ids, which are looked up in the cache.
 */
#include "server/cache/ResponseObjectHandler.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "server/JsonFields.h"
#include "server/Server.h"
#include "server/ServerEvents.h"
#include "server/requests/GameSettingsServer.h"

#include <fmt/format.h>

namespace {

using JsonFields::Get;

constexpr std::array<std::string_view, 5> STANDARD_SERVER_PROPERTIES = {"hits", "order", "helper_objects",
                                                                        "creation_key", "extra_data"};

/// Such resources may hold a single hit under the key that "object_id" names, and helpers under any other key.
bool CheckForNonStandardObject(const Json::Table& resources) {
    // A reply with hits, order, helper_objects and extra_data has four entries and counts as
    // non-standard too. That changes nothing, as ParseHelperObjects passes over those keys.
    return resources.size() > 3 || !Json::Find<Json::Table>(resources, "hits") ||
           !Json::Find<Json::List>(resources, "order");
}

template <class Map>
Json::List KeysOf(const Map& map) {
    Json::List keys;
    for (const auto& entry : map) {
        keys.emplace_back(entry.first);
    }
    return keys;
}

} // namespace

ResponseObjectHandler::ResponseObjectHandler(ServerCache& cache) : m_cache(&cache) {}

ResponseObjectHandler::ResponseObjectHandler(const Json::Table& resources, ServerCache& cache)
    : m_creationTime(cache.GetServer().GetServerAdjustedEpochTimeMills()),
      m_creationKey(Get<std::string>(resources, "creation_key")), m_cache(&cache) {
    const bool isStandard = !CheckForNonStandardObject(resources);
    ParseHits(resources, isStandard);
    ParseHelperObjects(resources, isStandard);
    // Comes last, so listeners of the event find the records already in the cache, and a creation
    // key in the extra data replaces the one read above.
    if (const auto* extraData = Json::Find<Json::Table>(resources, "extra_data")) {
        ParseExtraData(*extraData);
    }
}

ResponseObjectHandler::ResponseObjectHandler(const Records& hits, const Records& helperObjects, ServerCache& cache)
    : ResponseObjectHandler(hits, helperObjects, cache, cache.GetServer().GetServerAdjustedEpochTimeMills()) {}

// Takes only the ids. A record that is not in the cache gets an empty fallback, and Find gives
// null for it until the cache has it.
ResponseObjectHandler::ResponseObjectHandler(const Records& hits, const Records& helperObjects, ServerCache& cache,
                                             std::int64_t createdOnTime)
    : m_creationTime(createdOnTime), m_cache(&cache) {
    for (const Record& hit : hits) {
        m_order.push_back(hit->GetObjectID());
        AddCached(m_hitObjectIDs, m_order.back());
    }
    for (const Record& helper : helperObjects) {
        AddCached(m_helperObjectIDs, helper->GetObjectID());
    }
}

void ResponseObjectHandler::ParseHits(const Json::Table& resources, bool isStandard) {
    const auto& hits = Get<Json::Table>(resources, "hits");
    const auto* singleId = isStandard ? nullptr : Json::Find<std::string>(resources, "object_id");
    // An "order" list decides alone: apart from the single hit, hits it leaves out are not parsed.
    // Without the list, the hits keep the sequence of their table.
    if (Json::Find<Json::List>(resources, "order")) {
        m_order = JsonFields::Texts(resources, "order");
    } else {
        std::ranges::transform(hits, std::back_inserter(m_order), &Json::Table::Entry::first);
    }
    if (singleId && std::ranges::find(m_order, *singleId) == m_order.end()) {
        m_order.push_back(*singleId);
    }
    for (const std::string& id : m_order) {
        // With {"object_id": "a", "a": {...}} the record lies beside "object_id" and not in
        // "hits", so it is taken from the resources themselves.
        const bool standsAlone = singleId && id == *singleId && resources.Contains(id);
        if (const auto* table = Json::Find<Json::Table>(standsAlone ? resources : hits, id)) {
            ParseRecord(m_hitObjectIDs, id, *table);
        }
    }
}

void ResponseObjectHandler::ParseHelperObjects(const Json::Table& resources, bool isStandard) {
    // A copy, because top-level helpers are added to it and the settings record is changed below.
    Json::Table helpers = Get<Json::Table>(resources, "helper_objects");
    const auto* singleId = Json::Find<std::string>(resources, "object_id");
    for (const auto& [key, value] : resources) {
        const bool isTaken = std::ranges::count(STANDARD_SERVER_PROPERTIES, key) > 0 || (singleId && key == *singleId);
        if (!isStandard && !isTaken) {
            // In {"object_id": "a", "a": {...}, "b": {...}} "a" is the hit and "b" becomes a
            // helper. "object_id" gets in as well, but its value is a text and the loop below
            // skips it.
            helpers[key] = value;
        }
    }
    for (auto& [key, value] : helpers) {
        auto* table = value.If<Json::Table>();
        if (!table) {
            continue;
        }
        // The settings get their type and id here, whatever the reply says of them, so that the
        // factory can build the record.
        if (key == GameSettingsRequest::SETTINGS_ID) {
            (*table)["object_type"] = "game";
            (*table)["object_id"] = key;
        }
        ParseRecord(m_helperObjectIDs, key, *table);
    }
}

void ResponseObjectHandler::ParseExtraData(const Json::Table& extraData) {
    if (const auto* creationKey = Json::Find<std::string>(extraData, "creation_key")) {
        m_creationKey = *creationKey;
    }
    ServerEvents::SendExtraDataEvent(extraData);
}

void ResponseObjectHandler::ParseRecord(IdSet& ids, const std::string& id, const Json::Table& table) {
    Record record = ServerObjectFactory::FromTable(table);
    if (!record) {
        // The id comes from the reply and is encoded so that line breaks in it cannot break up the
        // log. It stays in m_order but in neither set, unless another record was read under it.
        Engine::Log::Warning("Skipped the record \"{}\": it is malformed or of an unknown type",
                             Engine::Strings::PercentEncode(id));
        return;
    }
    ids[id] = {};
    m_cacheFallback[id] = m_cache->SetObject(id, std::move(record));
}

void ResponseObjectHandler::AddCached(IdSet& ids, const std::string& id) {
    ids[id] = {};
    m_cacheFallback[id] = m_cache->GetObject(id);
}

ResponseObjectHandler::Record ResponseObjectHandler::Find(const IdSet& ids, std::string_view id) const {
    if (!ids.Contains(id)) {
        return nullptr;
    }
    // The cache goes first because it may hold a newer record than the one this reply brought.
    const Record cached = FindInCache(id);
    return cached ? cached : GetCacheFallbackObject(id);
}

ResponseObjectHandler::Record ResponseObjectHandler::FindInCache(std::string_view id) const {
    return m_cache ? m_cache->GetServer().GetObjectFromCache(id) : nullptr;
}

ResponseObjectHandler::Record ResponseObjectHandler::GetCacheFallbackObject(std::string_view id) const {
    const ServerCache::Entry* entry = m_cacheFallback.Find(id);
    // Three things can be missing: the id, its entry when the cache had none, and the content when
    // Populate fails.
    return entry && *entry && (*entry)->objectData->Populate() ? (*entry)->objectData : nullptr;
}

Engine::OrderedMap<std::string, ResponseObjectHandler::Record> ResponseObjectHandler::CachedHelpers() const {
    Engine::OrderedMap<std::string, Record> helpers;
    for (const auto& entry : m_helperObjectIDs) {
        // No fallback here: a helper that has left the cache is left out.
        if (Record helper = FindInCache(entry.first)) {
            helpers[entry.first] = std::move(helper);
        }
    }
    return helpers;
}

void ResponseObjectHandler::ForEachCached(
    const std::function<void(const std::string&, const ServerCache::Entry&)>& visit) const {
    for (const IdSet* ids : {&m_hitObjectIDs, &m_helperObjectIDs}) {
        for (const auto& member : *ids) {
            // Ids without a cache entry are passed over, and an id in both sets is visited twice.
            if (const ServerCache::Entry entry = m_cache->GetObject(member.first)) {
                visit(member.first, entry);
            }
        }
    }
}

std::string ResponseObjectHandler::GetObjectId() const {
    return m_order.empty() ? "" : m_order.front();
}

std::string ResponseObjectHandler::ToString() const {
    // Only the presence of the creation key is shown, which keeps its value out of logs. The
    // counts are of ids with a set entry, not of m_order.
    return fmt::format("Creation time: {}\nCreation key: {}\nHits: {}\nHelpers: {}", m_creationTime,
                       m_creationKey.empty() ? "none" : "present", m_hitObjectIDs.size(), m_helperObjectIDs.size());
}

void ResponseObjectHandler::SetObjectsAsImportant(bool important) {
    ForEachCached([important](const std::string&, const auto& entry) { entry->isImportant = important; });
}

void ResponseObjectHandler::SetImportant(bool important) {
    m_important = important;
    SetObjectsAsImportant(important);
}

void ResponseObjectHandler::SetWriteToDisk(bool writeToDisk) {
    m_writeToDisk = writeToDisk;
    // Shares the entries' flag with SetImportant, so the later of the two calls wins. The entries
    // belong to the cache, so other handlers with the same ids see the change.
    SetObjectsAsImportant(writeToDisk);
}

void ResponseObjectHandler::SearchCache(const CacheSearchCriteria& hitSearch,
                                        const std::vector<CacheSearchCriteria>& helperSearches) {
    Records matches = m_cache->SearchCache(hitSearch);
    // Matches c, b, a are added as a, b, c and go in front of the present hits. A match that is
    // already a hit keeps its old place.
    std::ranges::reverse(matches);
    std::vector<std::string> added;
    for (const Record& match : matches) {
        std::string id = match->GetObjectID();
        if (!m_hitObjectIDs.Contains(id) && m_cache->GetObject(id)) {
            AddCached(m_hitObjectIDs, id);
            added.push_back(std::move(id));
        }
    }
    m_order.insert(m_order.begin(), added.begin(), added.end());
    for (const Record& helper : m_cache->SearchCache(helperSearches)) {
        AddCached(m_helperObjectIDs, helper->GetObjectID());
    }
    CheckForRemovedObjects();
}

void ResponseObjectHandler::IncludeCacheMatches(const ServerRequest& request) {
    // The helper searches run only together with a hit search that asks to be included.
    if (request.hitCacheSearch && request.hitCacheSearch->includeInServerResponse) {
        SearchCache(*request.hitCacheSearch, request.helperCacheSearch);
    }
}

void ResponseObjectHandler::CheckForRemovedObjects() {
    std::vector<std::string> remaining = m_order;
    std::erase_if(remaining, [this](const std::string& id) {
        // Read from the fallback, because a temporary record that has been removed is no longer in
        // the cache to be asked.
        const Record record = GetCacheFallbackObject(id);
        return record && record->isTempObject && !m_cache->GetObject(id);
    });
    if (remaining.size() != m_hitObjectIDs.size()) {
        m_order = std::move(remaining);
    }
}

void ResponseObjectHandler::RemoveDeletedHits() {
    std::erase_if(m_order, [this](const std::string& id) {
        const Record hit = GetHit(id);
        // Erase must stay last in the condition, as it takes the id out of the set only for a
        // deleted hit. The cache and the fallback keep the record.
        return hit && hit->deletedOn != 0 && m_hitObjectIDs.Erase(id);
    });
}

void ResponseObjectHandler::UpdateFromCacheFallback() {
    // Ids that the cache no longer holds keep their earlier fallback.
    ForEachCached([this](const std::string& id, const auto& entry) { m_cacheFallback[id] = entry; });
}

// The reverse of UpdateFromCacheFallback: hands the kept records back to the cache, including
// those whose ids it still holds. Run that method first if newer cached records should be the ones
// handed over.
void ResponseObjectHandler::StuffCache() {
    for (const auto& [id, entry] : m_cacheFallback) {
        if (entry) {
            entry->objectData->SetWriteToDisk();
            m_cache->SetObject(id, entry->objectData);
        }
    }
}

Json::Table ResponseObjectHandler::GenerateHashTable() {
    // The table below holds only ids, so the records must be marked for writing themselves, or the
    // ids would find nothing after loading.
    ForEachCached([](const std::string&, const auto& entry) { entry->objectData->SetWriteToDisk(); });
    return {{"creation_time", m_creationTime},
            {"creation_key", m_creationKey},
            {"order", Json::List(m_order.begin(), m_order.end())},
            {"hit_ids", KeysOf(m_hitObjectIDs)},
            {"helper_object_ids", KeysOf(m_helperObjectIDs)}};
}

// The cache must have its records before this runs, because AddCached takes the fallback entries
// from it. The order is replaced, while the ids are added to those already in the sets.
void ResponseObjectHandler::LoadFromHashtable(const Json::Table& table) {
    m_creationTime = JsonFields::Integer(table, "creation_time").value_or(0);
    m_creationKey = Get<std::string>(table, "creation_key");
    m_order = JsonFields::Texts(table, "order");
    for (const std::string& id : JsonFields::Texts(table, "hit_ids")) {
        AddCached(m_hitObjectIDs, id);
    }
    for (const std::string& id : JsonFields::Texts(table, "helper_object_ids")) {
        AddCached(m_helperObjectIDs, id);
    }
}
