// The half of ServerCache that loads, migrates and saves it.

#include "server/cache/ServerCache.h"

#include "core/behaviours/CoroutineHelper.h"
#include "core/behaviours/WaitForThreadedTask.h"
#include "core/json/JsonSerializer.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Application.h"
#include "server/JsonFields.h"
#include "server/Server.h"
#include "server/cache/CacheSerializer.h"

#include <fmt/format.h>

namespace {

using Engine::Files;
using JsonFields::Get;
using RecordFields::OrEmpty;
using Path = std::filesystem::path;

constexpr std::string_view FILE_TO_LOAD = "FILE_TO_LOAD";
constexpr int NO_FILE = -1;
constexpr int SAVES_KEPT = 2;

Path InDataFolder(std::string_view name) {
    return Engine::Application::DataFolder() / name;
}

std::string SaveName(std::string_view suffix) {
    return std::string(ServerCache::SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP).append(suffix);
}

// NukeLocalCache deletes these, and LoadCache turns to the JSON form only when none of them
// exists. A new form of save has to be added here to be covered by both.
std::vector<Path> SerializedFiles() {
    return {InDataFolder(SaveName("1")), InDataFolder(SaveName("2")),
            InDataFolder(ServerCache::SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP),
            InDataFolder(ServerCache::SAVE_CACHE_SERIALIZED)};
}

std::optional<std::string> ReadContainer(std::string_view name) {
    const std::optional<std::string> file = Files().Read(InDataFolder(name));
    std::optional<std::string> content = file ? CacheContainer::Unpack(*file) : std::nullopt;
    // An absent file and a damaged one both give nullopt, but only the damaged one is logged.
    if (file && !content) {
        Engine::Log::Warning("The cache file {} is damaged", name);
    }
    return content;
}

std::optional<CacheSerializer> Deserialize(const std::optional<std::string>& content) {
    return content ? CacheSerializer::Deserialize(*content) : std::nullopt;
}

/// Empty when there is no such resource.
std::string ResourceText(std::string_view path) {
    const auto resource = Engine::Resources::Load<Engine::TextAsset>(path);
    return resource ? resource->Text() : "";
}

void LogFailedSave(std::string_view reason) {
    Engine::Log::Warning("Failed to serialize. Reason: {}", reason);
}

// Runs on a worker for threaded saves, so a std::exception ends here as a logged nullopt, and both
// callers need only test for an empty result.
std::optional<std::string> Pack(const CacheSerializer& snapshot) {
    try {
        return CacheContainer::Pack(snapshot.Serialize());
    } catch (const std::exception& failure) {
        LogFailedSave(failure.what());
        return std::nullopt;
    }
}

/// The pair is rotated only once the new save is whole, so that no run of failures can lose the last good one.
bool WriteAndRotate(const Path& folder, const std::string& file) {
    const Path incoming = folder / SaveName("0");
    const Path newest = folder / SaveName("1");
    // A step runs only if the one before it succeeded. The new file is written as 0, then 1
    // becomes 2, then 0 becomes 1; without a 1 the middle step is skipped. If the last rename
    // fails, 2 holds the last good save, which ReadNewestSave still looks for.
    const bool saved = Files().Write(incoming, file) &&
                       (!Files().Exists(newest) || Files().Rename(newest, folder / SaveName("2"))) &&
                       Files().Rename(incoming, newest);
    if (!saved) {
        LogFailedSave("the file could not be written");
    }
    return saved;
}

} // namespace

void ServerCache::NukeLocalCache() {
    m_cachedObjects.clear();
    m_requestCache.clear();
    // Makes a threaded save that is still packing count as overtaken; it would otherwise write the
    // dropped records back to disk.
    ++m_savesBegun;
    for (const Path& file : SerializedFiles()) {
        // A file that cannot be deleted is logged there, and the next load still reads it.
        std::ignore = Files().Remove(file);
    }
}

std::string ServerCache::GetFileToLoad(const std::string& name) {
    // A number in the preferences is used once: with 2 stored, the name ends in 2 and the
    // preference goes back to -1. Later calls keep 2 until FailedLoad raises it.
    if (const int chosen = Engine::Preferences::GetInt(FILE_TO_LOAD, NO_FILE); chosen != NO_FILE) {
        m_fileToLoad = chosen;
        Engine::Preferences::SetInt(FILE_TO_LOAD, NO_FILE);
    }
    return name + std::to_string(m_fileToLoad);
}

std::optional<std::string> ServerCache::ReadNewestSave() {
    // Without either save there is nothing to try, and leaving here keeps both the count and the
    // stored choice untouched.
    if (!Files().Exists(InDataFolder(SaveName("1"))) && !Files().Exists(InDataFolder(SaveName("2")))) {
        return std::nullopt;
    }
    for (int attempt = 0; attempt < SAVES_KEPT; ++attempt) {
        if (auto content = ReadContainer(GetFileToLoad(SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP))) {
            return content;
        }
        // From a count of 1, a save 1 that is absent or damaged moves the count to 2, and the next
        // attempt reads the save before it.
        FailedLoad();
    }
    return std::nullopt;
}

std::optional<std::string> ServerCache::ReadAnyFile() {
    std::optional<std::string> content = ReadNewestSave();
    if (!content) {
        content = ReadContainer(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP);
    }
    return content ? std::move(content) : Files().Read(InDataFolder(SAVE_CACHE_SERIALIZED));
}

void ServerCache::LoadCache() {
    if (const std::optional<std::string> content = ReadAnyFile()) {
        if (const auto saved = CacheSerializer::Deserialize(*content)) {
            ReadIn(*saved);
            return;
        }
        Engine::Log::Warning("The saved cache cannot be read and is discarded");
        // Removes the listed saves together, not just the unreadable one, so that the JSON form
        // can have its turn below if there is no shipped copy.
        NukeLocalCache();
    }
    if (const std::string baked = ResourceText(SAVE_BAKED_CACHE_SERIALIZED_RESOURCES); !baked.empty()) {
        if (const auto shipped = Deserialize(CacheContainer::Unpack(baked))) {
            ReadIn(*shipped);
        } else {
            Engine::Log::Error("{} is not a cache file of this version", SAVE_BAKED_CACHE_SERIALIZED_RESOURCES);
        }
    } else if (std::ranges::none_of(SerializedFiles(), [](const Path& file) { return Files().Exists(file); })) {
        LoadCacheJSON();
    }
}

void ServerCache::LoadCacheJSON() {
    const std::optional<std::string> file = Files().Read(InDataFolder(SAVE_FILE));
    const Json::Value decoded = JsonSerializer::JsonDecodeReply(file ? *file : ResourceText("Configs/orvik_cache"));
    const auto& saved = OrEmpty<Json::Table>(decoded);
    for (const auto& [key, table] : Get<Json::Table>(saved, "cached_objects")) {
        // Unlike ReadIn, this lets a record that is already cached win over the one in the file.
        if (!GetObject(key)) {
            StoreFromFile(key, ServerObjectFactory::FromTable(OrEmpty<Json::Table>(table)));
        }
    }
    ReadInQueueAndReplies(Get<Json::Table>(saved, "cached_queue"), Get<Json::Table>(saved, "cached_requests"));
}

void ServerCache::ReadIn(const CacheSerializer& saved) {
    for (const auto& [key, stored] : saved.cacheObjects) {
        StoreFromFile(key, ServerObjectFactory::Restore(stored));
    }
    ReadInQueueAndReplies(saved.localCache, saved.cacheRequests);
}

void ServerCache::ReadInQueueAndReplies(const Json::Table& requests, const Json::Table& replies) {
    for (const auto& [name, saved] : requests) {
        if (const auto* table = saved.If<Json::Table>()) {
            ServerRequest request = ServerRequest::FromHashtable(*table);
            // TakeSnapshot saves only requests with this flag; without it a request that is still
            // unfinished would be missing from the next save.
            request.retryRequestFromDisk = true;
            m_server.QueueRequest(std::move(request), {}, nullptr, nullptr);
        }
    }
    for (const auto& [key, saved] : replies) {
        if (const auto* table = saved.If<Json::Table>()) {
            const auto reply = std::make_shared<ResponseObjectHandler>(*this);
            reply->LoadFromHashtable(*table);
            reply->SetWriteToDisk(true);
            AddRequest(key, reply);
        }
    }
}

/// Replaces whatever is cached under `key`. A null record is skipped.
void ServerCache::StoreFromFile(const std::string& key, Record record) {
    if (record) {
        // TakeSnapshot passes over records without this mark, so a loaded record could be gone
        // from the files after the next save.
        record->SetWriteToDisk();
        // Bypasses SetCacheItem, so the copy from the file wins even if it is older. The entry
        // starts as not important, and its age counts from the load, not from the save.
        m_cachedObjects[key] = std::make_shared<CacheItem>(CacheItem{.objectData = std::move(record)});
    }
}

void ServerCache::CleanAndLoadCache(const std::vector<std::string>& keptTypes,
                                    const std::vector<std::string>& diffVersions) {
    if (m_server.GetRequestsFrozen()) {
        LoadCache();
        for (const std::string& version : diffVersions) {
            // A diff is applied to the records as the one before it left them, so the order of
            // diffVersions matters.
            LoadAndApplyDiff(version);
        }
    } else {
        // Has to come before NukeLocalCache, which deletes the files that these records are read
        // from. They go in after LoadCache, so that they replace loaded records with the same key.
        const auto kept = CollectKeptRecords(keptTypes);
        NukeLocalCache();
        LoadCache();
        for (const auto& [key, record] : kept) {
            StoreFromFile(key, record);
        }
    }
    WriteOutSerializeCache(false);
}

/// Of a record that is in both forms of file, the copy in the newer form wins.
Engine::OrderedMap<std::string, ServerCache::Record>
ServerCache::CollectKeptRecords(const std::vector<std::string>& keptTypes) {
    Engine::OrderedMap<std::string, Record> kept;
    // Read from left to right, so the newer form comes last and its assignment to kept[key]
    // overwrites the older one.
    for (const auto& content : {ReadContainer(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP), ReadNewestSave()}) {
        const CacheSerializer saved = Deserialize(content).value_or(CacheSerializer());
        for (const auto& [key, stored] : saved.cacheObjects) {
            Record record = ServerObjectFactory::Restore(stored);
            if (record && std::ranges::count(keptTypes, record->objectType) > 0) {
                kept[key] = std::move(record);
            }
        }
    }
    return kept;
}

void ServerCache::LoadAndApplyDiff(const std::string& version) {
    const Json::Value diff = JsonSerializer::JsonDecodeReply(ResourceText("Configs/Diffs/" + version));
    for (const auto& [id, value] : Get<Json::Table>(OrEmpty<Json::Table>(diff), "cached_objects")) {
        if (id.empty()) {
            continue;
        }
        const auto& table = OrEmpty<Json::Table>(value);
        const Entry entry = GetObject(id);
        if (!entry) {
            StoreFromFile(id, ServerObjectFactory::FromTable(table));
            continue;
        }
        // A copy is patched, because a table that does not fit leaves a record half filled.
        const Record patched = ServerObjectFactory::Restore(ServerObjectFactory::Store(*entry->objectData));
        if (patched && patched->ParseResponse(table)) {
            patched->SetWriteToDisk();
            // Only the record changes; the entry keeps its importance and its age. If the table
            // does not fit, the cached record is left as it was.
            entry->objectData = patched;
        }
    }
}

// The replies must be handled before the records. GenerateHashTable marks their cached records for
// the file and StuffCache files their own copies with the mark, and the last loop picks up marked
// records alone; in the other order a saved reply could lack its records.
CacheSerializer ServerCache::TakeSnapshot() {
    CacheSerializer snapshot;
    for (const auto& [key, item] : m_server.GetRequestQueue()) {
        if (item->request.retryRequestFromDisk && item->status != QueueStatus::FINISHED) {
            // The size before the insertion numbers the requests in queue order: saved_request_0,
            // then saved_request_1.
            const std::string name = fmt::format("saved_request_{}", snapshot.localCache.size());
            snapshot.localCache[name] = item->request.GenerateHashTable();
        }
    }
    for (const auto& [key, reply] : m_requestCache) {
        if (reply->ShouldWriteToDisk()) {
            snapshot.cacheRequests[key] = reply->GenerateHashTable();
            reply->StuffCache();
        }
    }
    for (const auto& [key, entry] : m_cachedObjects) {
        ServerObjectDocument& record = *entry->objectData;
        Json::Value stored = record.ShouldWriteToDisk() ? ServerObjectFactory::Store(record) : nullptr;
        if (!stored.IsNull()) {
            snapshot.cacheObjects[key] = std::move(stored);
        }
    }
    return snapshot;
}

void ServerCache::WriteOutSerializeCache(bool threaded) {
    ++m_savesBegun;
    if (threaded) {
        // The snapshot is taken here, before any work is handed over, so the worker packs that and
        // does not read the live maps.
        CoroutineHelper::Run(WriteFromWorker(this, std::make_shared<const CacheSerializer>(TakeSnapshot())));
    } else {
        // A failed save is logged there, and the last good one still stands to be read at the next start.
        std::ignore = ProcessFileCacheWrite(Engine::Application::DataFolder(), TakeSnapshot());
    }
}

bool ServerCache::ProcessFileCacheWrite(const Path& dataPath, const CacheSerializer& snapshot) {
    const std::optional<std::string> file = Pack(snapshot);
    return file && WriteAndRotate(dataPath, *file);
}

/// Only the main thread touches the files, so saves cannot overlap. A cache that has gone meanwhile saves nothing.
Engine::Routine ServerCache::WriteFromWorker(Engine::Ref<ServerCache> self,
                                             std::shared_ptr<const CacheSerializer> snapshot) {
    const int save = self->m_savesBegun;
    // Shared by the routine and the worker, so the result has a place even if one of them ends
    // early.
    const auto file = std::make_shared<std::optional<std::string>>();
    const WaitForThreadedTask packing([snapshot, file] { *file = Pack(*snapshot); });
    co_await packing.Finished();
    // The cache is tested first because it may be gone after the wait. If this save is number 4
    // and another save or NukeLocalCache has made the count 5, its result is dropped.
    if (self && *file && save == self->m_savesBegun) {
        WriteAndRotate(Engine::Application::DataFolder(), **file);
    }
}
