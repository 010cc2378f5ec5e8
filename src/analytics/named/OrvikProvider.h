#pragma once

#include "analytics/named/Provider.h"

namespace LmAnalytics {

/// Batches of events that wait in the data folder, one to a file, until there is a player to send them for. That is
/// looked at whenever settings arrive.
class AnalyticLocalStorage : public Engine::Tracked {
public:
    static constexpr std::string_view PREF_NUM_PAGES = "num_analytics_pages";

    void Init();
    void SaveEvents(Json::List records);

private:
    void GotUserID();

    int m_numPages = 0;
};

/// Sends events to the game server in batches.
class OrvikProvider final : public Provider {
public:
    static constexpr std::size_t MAX_CACHE_ENTRY_COUNT = 30;

    OrvikProvider() : Provider("Orvik") { m_localStorage.Init(); }

    /// While it is off, only the events of the mandatory list are recorded.
    void SetLogEvents(bool logEvents) { m_logEvents = logEvents; }
    void SetMandatoryList(EventNames list) { m_orvikList = std::move(list); }

    void StartSession() override { FlushCache(); }
    void FlushSession() override { FlushCache(); }

private:
    void LogEventInternal(std::string_view eventName, const Parameters& parameters) override;
    void FlushCache();

    AnalyticLocalStorage m_localStorage;
    Json::List m_eventCache;
    std::optional<EventNames> m_orvikList;
    int m_order = 0;
    bool m_logEvents = true;
};

} // namespace LmAnalytics
