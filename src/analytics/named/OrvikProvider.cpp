/*
 * Gathers named events as records in memory and passes them on in batches: to the server once a
 * user id is set, otherwise to numbered page files. The page count lives in a member and in the
 * preferences, so a later run finds the pages of an earlier one. When settings arrive and a player
 * is authenticated, the pages are uploaded in ascending order and removed.
 */
#include "analytics/named/OrvikProvider.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/stats/UseStatsManager.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Application.h"
#include "records/settings/GameSettingsManager.h"
#include "server/requests/Uploads.h"

namespace LmAnalytics {
namespace {

std::filesystem::path PageFile(int index) {
    return Engine::Application::DataFolder() / ("cached_analytics_" + std::to_string(index));
}

void Upload(Json::List records) {
    ServerAnalytics::Send(ServerAnalytics::AnalyticsOptions(std::move(records), false));
}

} // namespace

void AnalyticLocalStorage::Init() {
    m_numPages = Engine::Preferences::GetInt(PREF_NUM_PAGES);
    GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &AnalyticLocalStorage::GotUserID);
}

void AnalyticLocalStorage::SaveEvents(Json::List records) {
    const std::optional<std::string> page = JsonSerializer::JsonEncode(std::move(records));
    // The old count is the new page's number: with pages 0 and 1 stored, this writes page 2 and
    // the count becomes 3. A failed write leaves the count alone, so the number is used again.
    if (page && Engine::Files().Write(PageFile(m_numPages), *page)) {
        Engine::Preferences::SetInt(PREF_NUM_PAGES, ++m_numPages);
    }
}

void AnalyticLocalStorage::GotUserID() {
    // Without a player the queue would drop the uploads.
    if (!Vovaduva::Server()->GetHasAuthPlayer()) {
        return;
    }
    for (int index = 0; index < m_numPages; ++index) {
        Json::Value page = JsonSerializer::JsonDecode(Engine::Files().Read(PageFile(index)).value_or(""));
        if (Json::List* records = page.If<Json::List>()) {
            Upload(std::move(*records));
        }
        // A page that stays is never read again: the count starts over, and the next page of its number replaces it.
        std::ignore = Engine::Files().Remove(PageFile(index));
    }
    m_numPages = 0;
    Engine::Preferences::SetInt(PREF_NUM_PAGES, 0);
}

void OrvikProvider::LogEventInternal(std::string_view eventName, const Parameters& parameters) {
    // Without a mandatory list Holds is false, so nothing is recorded while logging is off.
    // Skipped events take no order number.
    if (!m_logEvents && !Holds(m_orvikList, eventName)) {
        return;
    }
    m_eventCache.emplace_back(Json::Table{
        {"cumulative_session_time", Vovaduva::Core()->GetUseStats()->GetAccumulativeSessionTimeSeconds()},
        {"event_type", eventName},
        {"parameters", parameters ? Json::Value(*parameters) : Json::Value()},
        {"device_time_ms", TimeUtils::GetEpochTimeMills()},
        {"order", m_order++},
    });
    // The 30th record triggers the flush, so a batch made here holds 30.
    if (m_eventCache.size() >= MAX_CACHE_ENTRY_COUNT) {
        FlushCache();
    }
}

void OrvikProvider::FlushCache() {
    Json::List records = std::exchange(m_eventCache, {});
    if (records.empty()) {
        return;
    }
    if (UserId().empty()) {
        m_localStorage.SaveEvents(std::move(records));
    } else {
        Upload(std::move(records));
    }
}

} // namespace LmAnalytics
