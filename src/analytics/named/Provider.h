#pragma once

#include "analytics/named/AnalyticsHandler.h"

namespace LmAnalytics {

/// A destination of named events. An event gets through when it is on the white list, if there is one, and not on the
/// black list. Progression and purchases are not filtered. Whatever a provider does not override, it ignores.
class Provider : public Engine::Tracked {
public:
    using ProgressPhase = AnalyticsHandler::ProgressPhase;
    using ProgressState = AnalyticsHandler::ProgressState;
    using EventNames = std::vector<std::string>;

    /// What the sampling lists call it.
    const std::string& GetName() const { return m_providerName; }

    void SetWhiteList(EventNames list) { m_whiteList = std::move(list); }
    void SetBlackList(EventNames list) { m_blackList = std::move(list); }
    void ClearLists();
    bool IsEventOnWhiteList(std::string_view eventName) const { return Holds(m_whiteList, eventName); }
    bool IsEventOnBlackList(std::string_view eventName) const { return Holds(m_blackList, eventName); }
    bool CanSendEvent(std::string_view eventName) const;

    virtual void StartSession() {}
    virtual void FlushSession() {}
    virtual void SetUserId(const std::string& userId) { m_userId = userId; }
    virtual void SendProgressionEvent(int /*level*/, int /*stage*/, ProgressPhase /*phase*/, ProgressState /*state*/,
                                      int /*score*/) {}

    void LogAdEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, const Parameters& parameters);
    void LogErrorEvent(std::string_view eventName, std::string_view description);
    void StartTimedEvent(std::string_view eventName, const Parameters& parameters);
    void StopTimedEvent(std::string_view eventName);
    void ProductPurchased(const Purchase& purchase) { ProductPurchasedInternal(purchase); }

protected:
    explicit Provider(std::string name) : m_providerName(std::move(name)) {}

    static bool Holds(const std::optional<EventNames>& list, std::string_view eventName);

    const std::string& UserId() const { return m_userId; }

private:
    virtual void LogAdEventInternal(std::string_view /*eventName*/) {}
    virtual void LogEventInternal(std::string_view /*eventName*/, const Parameters& /*parameters*/) {}
    virtual void LogErrorEventInternal(std::string_view /*eventName*/, std::string_view /*description*/) {}
    virtual void StartTimedEventInternal(std::string_view /*eventName*/, const Parameters& /*parameters*/) {}
    virtual void StopTimedEventInternal(std::string_view /*eventName*/) {}
    virtual void ProductPurchasedInternal(const Purchase& /*purchase*/) {}

    std::string m_providerName;
    std::string m_userId;
    std::optional<EventNames> m_whiteList;
    std::optional<EventNames> m_blackList;
};

/// Reports progress through the levels to Engine::DesignAnalytics.
class DesignEventProvider final : public Provider {
public:
    DesignEventProvider();

    void SendProgressionEvent(int level, int stage, ProgressPhase phase, ProgressState state, int score) override;

private:
    void LogAdEventInternal(std::string_view eventName) override;
};

/// Forwards events to Engine::SocialPlatform. Those that come before it is ready are dropped.
class SocialSdkProvider final : public Provider {
public:
    SocialSdkProvider();

private:
    void LogAdEventInternal(std::string_view eventName) override { LogEventInternal(eventName, {}); }
    void LogEventInternal(std::string_view eventName, const Parameters& parameters) override;
};

} // namespace LmAnalytics
