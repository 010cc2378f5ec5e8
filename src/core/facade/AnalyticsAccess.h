#pragma once

#include "analytics/named/AnalyticsHandler.h"
#include "analytics/stream/AnalyticsManager.h"
#include "core/facade/Vovaduva.h"

/// Both kinds of analytics: schema events, declared in analytics/schema/, and named events, whose words are in
/// "analytics/named/Events.h". Nothing here reports a failure.
class Vovaduva::AnalyticsAccess : public Engine::Tracked {
public:
    using Handler = LmAnalytics::AnalyticsHandler;

    AnalyticsAccess(Engine::Ref<Handler> analyticsHandler, Engine::Ref<LmAnalytics::AnalyticsManager> analyticsManager)
        : m_analyticsHandler(std::move(analyticsHandler)), m_analyticsManager(std::move(analyticsManager)) {}

    // Schema events; see AnalyticsManager.
    void AddEvent(const LmAnalytics::ClosedSchema& event) { m_analyticsManager->AddInstantEvent(event); }
    void AddEvent(const std::shared_ptr<LmAnalytics::OpenSchema>& event) { m_analyticsManager->AddOpenEvent(event); }
    int AddEventWithKey(const std::shared_ptr<LmAnalytics::OpenSchema>& event) {
        return m_analyticsManager->AddOpenEventWithKey(event);
    }

    template <class T>
    std::shared_ptr<T> GetOrJoinEvent() {
        return m_analyticsManager->GetOpenOrJoinEvent<T>();
    }
    template <class T>
    std::shared_ptr<T> GetOrJoinEventWithKey(int key) {
        return m_analyticsManager->GetOpenOrJoinEventWithKey<T>(key);
    }
    template <class T>
    void CloseEvent() {
        m_analyticsManager->CloseOpenEvent<T>();
    }
    template <class T>
    void CloseEventWithKey(int key) {
        m_analyticsManager->CloseOpenEventWithKey<T>(key);
    }

    // Named events, as in `SendEvent(Events::LEVEL_REACHED, {{Params::LEVEL, 3}, {Params::SCORE, 80}})`.
    void SendEvent(std::string_view eventName);
    void SendEvent(std::string_view eventName, std::string_view paramName, const Json::Value& paramVal);
    void SendEvent(std::string_view eventName, const std::vector<Handler::Param>& moreParams);
    void SendProgressionEvent(int levelNumber, int stageNumber, Handler::ProgressPhase progressPhase,
                              Handler::ProgressState progressState, int score = Handler::NO_SCORE);
    void SetPlayerID(const std::string& playerID);

    /// Does nothing: the store reports its purchases as schema events.
    void SendProductPurchasedEvent(const auto& /*purchasedProduct*/) {}

private:
    Engine::Ref<Handler> m_analyticsHandler;
    Engine::Ref<LmAnalytics::AnalyticsManager> m_analyticsManager;
};
