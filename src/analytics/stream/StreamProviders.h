#pragma once

#include "analytics/schema/BaseSchema.h"
#include "engine/base/Event.h"

namespace LmAnalytics {

/// A destination of schema events.
class BaseProvider {
public:
    virtual ~BaseProvider() = default;

    virtual void StartSession() {}
    virtual void FlushSession() {}
    virtual void AppSuspendHasBegun(bool /*suspended*/) {}

    void LogEvent(BaseSchema& event) { LogEventInternal(event); }
    void ProductPurchased() { ProductPurchasedInternal(); }

protected:
    virtual void LogEventInternal(BaseSchema& event) = 0;
    virtual void ProductPurchasedInternal() {}
};

/// Events kept in the save data. They go out with the next batch.
class AnalyticProviderLocalStorage {
public:
    void Initialise();
    void SaveEvents(const std::vector<Json::Table>& events);

    /// Leaves out the items that are damaged or empty.
    std::vector<Json::Table> GetAllEvents(bool clear);

private:
    int m_numPages = 0;
};

/// Posts events to the event stream in batches, as JSON objects written back to back. A batch waits in the server's
/// queue, across restarts, until it has been answered. Only players of the live server are reported on.
class FirehoseProvider final : public BaseProvider {
public:
    FirehoseProvider() { m_localStorage.Initialise(); }

    /// The address in the remote settings, else the configured one, else "events" on the game server.
    static std::string GetAPIEndPoint();

    void FlushCache();
    void FlushSession() override;
    void AppSuspendHasBegun(bool suspended) override { m_suspendHasBegun = suspended; }

private:
    void LogEventInternal(BaseSchema& event) override;
    void SendEventsToHTTP(std::vector<Json::Table> events);

    AnalyticProviderLocalStorage m_localStorage;
    std::vector<Json::Table> m_eventCache;
    bool m_suspendHasBegun = false;
};

/// Keeps every event of the run for inspection.
class DebugProvider final : public BaseProvider {
public:
    static inline Engine::Event<const Json::Table&> DebugAnalyticSent;

    const std::vector<Json::Table>& EventList() const { return m_eventList; }

private:
    void LogEventInternal(BaseSchema& event) override;

    std::vector<Json::Table> m_eventList;
};

} // namespace LmAnalytics
