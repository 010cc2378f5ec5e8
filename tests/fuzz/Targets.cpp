/*
 * Turns arbitrary bytes into values with the readers of JSON, server replies, cache files, save
 * buckets and recordings, then checks that what was accepted survives being written and read
 * again. Each target calls Prepare first, input that a reader refuses ends the run quietly, and a
 * failed promise goes through Require, which throws Broken. The JSON and cache round trips compare
 * the text written first with the text written after reading it back.
 */
#include "Targets.h"

#include "core/json/JsonSerializer.h"
#include "core/save/BucketBase.h"
#include "engine/runtime/Time.h"
#include "game/recording/DrawingData.h"
#include "records/documents/FrameworkRecords.h"
#include "records/model/ServerObjectFactory.h"
#include "server/JsonFields.h"
#include "server/Server.h"
#include "server/cache/CacheSerializer.h"
#include "server/cache/ResponseObjectHandler.h"
#include "server/cache/ServerCache.h"

#include <fmt/format.h>

#include <mutex>

namespace Fuzz {

namespace {

void Require(bool holds, std::string_view promise, std::string_view detail = {}) {
    if (!holds) {
        throw Broken(fmt::format("{}: {}", promise, detail));
    }
}

/// A clock that stands still, so that a run depends on its input alone.
class FixedClock final : public Engine::Clock {
public:
    std::int64_t EpochMilliseconds() const override { return 1'767'000'000'000; }
    int UtcOffsetMinutes() const override { return 0; }
};

void Prepare() {
    // A fuzzing process calls its target again and again, but the clock and the record types are
    // to be set up once; call_once also makes a second thread wait until they are.
    static std::once_flag once;
    std::call_once(once, [] {
        Engine::Services::Provide<Engine::Clock>(std::make_shared<FixedClock>());
        RegisterFrameworkRecords();
    });
}

void RequireRoundTrip(const Json::Value& value) {
    const std::optional<std::string> text = JsonSerializer::JsonEncode(value);
    // A value that cannot be encoded makes no promise, so it ends here.
    if (!text) {
        return;
    }
    bool success = false;
    const Json::Value again = JsonSerializer::JsonDecode(*text, success);
    Require(success, "the codec reads what it writes", *text);
    const std::optional<std::string> textAgain = JsonSerializer::JsonEncode(again);
    // Comparing texts needs no equality between values, and a second encoding that fails counts as
    // a difference, since text is set here.
    Require(textAgain == text, "what it writes reads back unchanged",
            fmt::format("{} became {}", *text, textAgain.value_or("nothing")));
}

void RequireStable(const CacheSerializer& content) {
    const std::string bytes = content.Serialize();
    const std::optional<CacheSerializer> again = CacheSerializer::Deserialize(bytes);
    Require(again.has_value(), "a cache file that was written can be read");
    Require(again->Serialize() == bytes, "a cache file reads back unchanged");
}

} // namespace

void JsonText(std::string_view bytes) {
    Prepare();
    RequireRoundTrip(JsonSerializer::JsonDecode(bytes));
    RequireRoundTrip(JsonSerializer::JsonDecodeReply(bytes));
}

void ServerReply(std::string_view bytes) {
    Prepare();
    const Json::Value envelope = JsonSerializer::JsonDecodeReply(bytes);
    const auto* outer = envelope.If<Json::Table>();
    if (!outer) {
        return;
    }
    // The envelope carries the reply as a string under response, itself JSON, so it is decoded a
    // second time.
    const Json::Value inner = JsonSerializer::JsonDecodeReply(JsonFields::Get<std::string>(*outer, "response"));
    const auto* reply = inner.If<Json::Table>();
    const auto* resources = reply ? Json::Find<Json::Table>(*reply, "resources") : nullptr;
    if (!resources) {
        return;
    }
    Server server;
    ServerCache cache(server);
    ResponseObjectHandler handler(*resources, cache);
    // The order may name records that the reply lacks or that could not be read: those give null.
    for (int index = -1; index <= handler.GetNumHits(); ++index) {
        // Runs from -1 to the number of hits: with 3 hits, the indices -1 and 3 fall outside and
        // must still do no harm.
        handler.GetHitFromIndex(index);
    }
    CacheSerializer content;
    content.cacheRequests["reply"] = handler.GenerateHashTable();
    for (const auto& record : handler.GetHits<ServerObjectDocument>()) {
        // Records that share an object ID overwrite each other, so the last one is kept.
        content.cacheObjects[record->GetObjectID()] = ServerObjectFactory::Store(*record);
    }
    RequireStable(content);
}

void CacheFile(std::string_view bytes) {
    Prepare();
    const std::optional<std::string> content = CacheContainer::Unpack(bytes);
    // Bytes that do not unpack are read as the bare content, so the deserialiser is reached
    // without a valid container.
    const std::optional<CacheSerializer> saved = CacheSerializer::Deserialize(content ? *content : bytes);
    if (!saved) {
        return;
    }
    for (const auto& [key, stored] : saved->cacheObjects) {
        if (const auto record = ServerObjectFactory::Restore(stored)) {
            // Restore may refuse a stored record, but once it accepts one, that record's own
            // stored form must be accepted too.
            Require(ServerObjectFactory::Restore(ServerObjectFactory::Store(*record)) != nullptr,
                    "a restored record can be stored and restored again");
        }
    }
    RequireStable(*saved);
}

void SaveBucket(std::string_view bytes) {
    Prepare();
    const Json::Value stored = JsonSerializer::JsonDecode(bytes);
    const auto* record = stored.If<Json::Table>();
    if (!record) {
        return;
    }
    const std::optional<Json::Table> values = BucketBase::BuildDecompressedData(*record);
    if (values) {
        RequireRoundTrip(*values);
    }
}

void Recording(std::string_view bytes) {
    Prepare();
    using Drawing = DrawingData::DrawingDataContainer;
    const auto drawing = Drawing::FromJson(bytes);
    if (!drawing) {
        return;
    }
    for (const DrawingData& stroke : drawing->strokeData) {
        Require(!stroke.positions.empty(), "no stroke of a recording is empty");
    }
    // Equal as numbers: "-0" may come back as "0".
    const std::string text = drawing->ToJson();
    const auto again = Drawing::FromJson(text);
    Require(again && again->strokeData == drawing->strokeData, "a recording reads back as it was written", text);
}

} // namespace Fuzz
