/*
 * Gives a developer a provider that displays events instead of sending them. Its overrides, and
 * the two session calls, end in Show, which owns the list of recent lines. That list belongs to
 * each instance, while the on-screen switch is shared by all of them and starts on.
 */
#pragma once

#include "analytics/named/Provider.h"
#include "engine/base/RunStatic.h"

namespace LmAnalytics {

/// Lists the latest events on the object "DebugPopupCanvas", when the scene has one. A developer hands it to
/// AnalyticsHandler::AddProvider.
class AnalyticDebugProvider final : public Provider {
public:
    /// Seconds.
    static constexpr double VISIBLE_TIME = 10;
    // FindOrCreateText looks for this name below the canvas. The object it creates must carry it,
    // or each shown line would add another copy.
    static constexpr const char* OBJECT_NAME = "AnalyticsDebug";

    AnalyticDebugProvider() : Provider("Debug") {}

    static void EnableOnScreenDebug(bool enabled) { *s_activeScreenDebug = enabled; }

    void StartSession() override { Show("START SESSION"); }
    void FlushSession() override { Show("FLUSH SESSION"); }

private:
    struct FiredEvent {
        std::string eventName;
        double timeStamp = 0;
    };

    // Takes the ordinary event path with no parameters, so an ad event appears as its bare name.
    void LogAdEventInternal(std::string_view eventName) override { LogEventInternal(eventName, {}); }
    void LogEventInternal(std::string_view eventName, const Parameters& parameters) override;
    void LogErrorEventInternal(std::string_view eventName, std::string_view description) override;
    void StartTimedEventInternal(std::string_view eventName, const Parameters& parameters) override;
    void StopTimedEventInternal(std::string_view eventName) override;
    void ProductPurchasedInternal(const Purchase& purchase) override;

    void Show(std::string line);

    static inline Engine::RunStatic<bool> s_activeScreenDebug{true};

    // Oldest first, because Show appends. It is trimmed only when Show runs, so its size depends
    // on how many events fall within VISIBLE_TIME.
    std::vector<FiredEvent> m_firedEvents;
};

} // namespace LmAnalytics
