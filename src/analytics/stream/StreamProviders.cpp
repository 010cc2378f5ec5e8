/*
 * Collects analytics events and posts them in batches, while a second provider keeps them in
 * memory and announces each one. A logged event becomes a table in the cache; when enough have
 * gathered, the cache is swapped out, joined by the events kept in the save data, given a player
 * ID where one is missing and handed to the server's queue as one body. The stored events are
 * numbered items plus a count, and that count has to be loaded before anything is saved or read.
 * The game settings and the server access must be ready before the first event is logged.
 */
#include "analytics/stream/StreamProviders.h"

#include "core/facade/Lumora.h"
#include "core/facade/ServerAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/save/Buckets.h"
#include "engine/base/Log.h"
#include "engine/runtime/Setting.h"
#include "records/settings/GameSettings.h"

namespace LmAnalytics {
namespace {

using StoredEvents = BucketAnalyticsProviderLocalStorage;

// Unset and empty differ here: unset falls through to the game server's address, while an empty
// string is taken as the address and stops the post.
const Engine::Setting<std::optional<std::string>> QA_API_END_POINT("analytics.eventStreamAddress", std::nullopt);

constexpr std::int64_t NEVER_CACHED = -1;

/// An event that cannot be written is left out, so that it does not take its batch with it.
std::string Encode(const Json::Table& event) {
    std::optional<std::string> text = JsonSerializer::JsonEncode(event);
    if (!text) {
        Engine::Log::Warning("An analytics event was dropped because it cannot be written as JSON");
    }
    return std::move(text).value_or("");
}

// Looking the key up with [] adds it when it is absent, so a missing ID, one of another type and
// an empty one all end in the same assignment. It runs when the batch is sent, so the ID is the
// one known at that moment.
void NamePlayerIfMissing(Json::Table& event) {
    Json::Value& player = event[std::string(Key::GamePlayerID.name)];
    if (const auto* id = player.If<std::string>(); !id || id->empty()) {
        player = Vovaduva::Server()->GetPlayerID();
    }
}

void AddEventToServer(std::string endpoint, std::string body) {
    // The request owns its address and body, and the callbacks capture nothing, so it can wait in
    // the queue without relying on the provider.
    ServerRequest request;
    request.method = "POST";
    request.urlOverride = std::move(endpoint);
    request.requestData.argsString = std::move(body);
    request.saveRequestOnExit = true;
    request.forceDoRequest = true;
    request.retryRequestFromDisk = true;
    request.ignoreFrozenRequestsFlag = true;
    const auto failed = [](const Json::Table&) { Engine::Log::Warning("EventErrorCallback"); };
    Vovaduva::Server()->AddRequest(
        std::move(request), "", failed, [](const auto&) {}, nullptr, NEVER_CACHED);
}

} // namespace

void AnalyticProviderLocalStorage::Initialise() {
    // Without this count, SaveEvents would number from 0 and write over the items of an earlier
    // run.
    m_numPages = Lumora::GetInt(StoredEvents::ITEM_COUNT);
}

void AnalyticProviderLocalStorage::SaveEvents(const std::vector<Json::Table>& events) {
    for (const Json::Table& event : events) {
        // The count doubles as the next free number: with 2 items stored, two more events become
        // items 2 and 3, and the count ends at 4.
        Lumora::SetString(StoredEvents::ITEM_JSON, Encode(event), std::to_string(m_numPages++));
    }
    Lumora::SetInt(StoredEvents::ITEM_COUNT, m_numPages);
}

std::vector<Json::Table> AnalyticProviderLocalStorage::GetAllEvents(bool clear) {
    std::vector<Json::Table> events;
    for (int i = 0; i < m_numPages; ++i) {
        Json::Value item =
            JsonSerializer::JsonDecode(Lumora::GetString(StoredEvents::ITEM_JSON, "", std::to_string(i)));
        if (Json::Table* event = item.If<Json::Table>(); event && !event->empty()) {
            events.push_back(std::move(*event));
        }
    }
    // Clearing resets the count and leaves the old texts in place; later saves overwrite them from
    // number 0. It has to follow the loop, which is bounded by the same count.
    if (clear && std::exchange(m_numPages, 0) != 0) {
        Lumora::SetInt(StoredEvents::ITEM_COUNT, 0);
    }
    return events;
}

std::string FirehoseProvider::GetAPIEndPoint() {
    const std::shared_ptr<FirehoseSettings> settings = Lumora::GetGameSettings()->firehoseSettings;
    if (settings && !settings->apiEndPoint.empty()) {
        return settings->apiEndPoint;
    }
    return QA_API_END_POINT->value_or(Vovaduva::Server()->GetBaseURI() + "events");
}

void FirehoseProvider::LogEventInternal(BaseSchema& event) {
    m_eventCache.push_back(event.GetDataHastable());
    // While the app is suspended, events just gather. The first one logged afterwards sends them
    // along if the total reaches the limit.
    if (m_suspendHasBegun) {
        return;
    }
    const std::shared_ptr<FirehoseSettings> settings = Lumora::GetGameSettings()->firehoseSettings;
    // With countToSend at 3, two events wait and the third sends all three. The test is >= because
    // a suspension can carry the cache past the limit. Without settings there is no limit to wait
    // for, so each event goes out at once.
    if (!settings || std::ssize(m_eventCache) >= settings->countToSend) {
        FlushCache();
    }
}

void FirehoseProvider::FlushCache() {
    // Sending reads the settings, and that can log another event: it must find the cache empty.
    std::vector<Json::Table> events = std::exchange(m_eventCache, {});
    // Outside the live environment the batch is discarded here, which also keeps the cache from
    // growing.
    if (!events.empty() && Vovaduva::Server()->GetIsLiveEnvironment()) {
        SendEventsToHTTP(std::move(events));
    }
}

void FirehoseProvider::FlushSession() {
    // At the quit there is no later batch for an event that the sending itself has logged.
    while (!m_eventCache.empty()) {
        FlushCache();
    }
}

void FirehoseProvider::SendEventsToHTTP(std::vector<Json::Table> events) {
    // The stored events follow the new ones in the body. They are cleared as they are read, or the
    // next batch would carry them again.
    std::ranges::move(m_localStorage.GetAllEvents(true), std::back_inserter(events));
    std::string body;
    for (Json::Table& event : events) {
        NamePlayerIfMissing(event);
        body += Encode(event);
    }
    std::string endpoint = GetAPIEndPoint();
    if (!endpoint.empty() && !body.empty()) {
        AddEventToServer(std::move(endpoint), std::move(body));
    }
}

void DebugProvider::LogEventInternal(BaseSchema& event) {
    const Json::Table data = event.GetDataHastable();
    m_eventList.push_back(data);
    // Raised with the local table rather than the list's element, since a listener that logs
    // another event could make the list reallocate. The event is already in the list when
    // listeners run.
    DebugAnalyticSent.Raise(data);
}

} // namespace LmAnalytics
