#pragma once

#include "analytics/schema/BaseSchema.h"
#include "engine/base/Ref.h"

#include <typeindex>

namespace LmAnalytics {

class BaseProvider;

/// Hands schema events to the providers, holds the open ones until they are closed, and names the session. A provider
/// that fails stops neither the others nor the caller.
class AnalyticsManager : public Engine::Tracked {
public:
    /// A longer pause, in milliseconds, starts a new session.
    static constexpr std::int64_t LONGEST_PAUSE_IN_SESSION = 120'000;

    /// The settings of this moment decide for the whole run whether events go anywhere.
    void Initialize();
    void AddProvider(std::shared_ptr<BaseProvider> provider) { m_providersList.push_back(std::move(provider)); }

    static const std::string& GetGameSessionID();

    void AddInstantEvent(ClosedSchema event) { LogEvent(event); }

    /// Dropped when an event of its class is open already.
    void AddOpenEvent(const std::shared_ptr<OpenSchema>& event);

    /// Gives the event's key, or -1 when the next key has been taken by GetOpenOrJoinEventWithKey.
    int AddOpenEventWithKey(const std::shared_ptr<OpenSchema>& event);

    // Null when no such event is open.
    template <class T>
    std::shared_ptr<T> GetOpenEvent() const {
        return As<T>(m_openSchemas.Find(std::type_index(typeid(T))));
    }
    template <class T>
    std::shared_ptr<T> GetOpenEventWithKey(int key) const {
        return As<T>(m_openKeySchemas.Find(key));
    }

    // When no such event is open, these open one that carries the join id of the last.
    template <class T>
    std::shared_ptr<T> GetOpenOrJoinEvent() {
        return KeepOrCreate<T>(m_openSchemas[typeid(T)]);
    }
    template <class T>
    std::shared_ptr<T> GetOpenOrJoinEventWithKey(int key) {
        return KeepOrCreate<T>(m_openKeySchemas[key]);
    }

    // These send the event, if it is open.
    template <class T>
    void CloseOpenEvent() {
        if (const auto event = GetOpenEvent<T>()) {
            m_openSchemas.Erase(std::type_index(typeid(T)));
            LogEvent(*event);
        }
    }
    template <class T>
    void CloseOpenEventWithKey(int key) {
        if (const auto event = GetOpenEventWithKey<T>(key)) {
            m_openKeySchemas.Erase(key);
            LogEvent(*event);
        }
    }

    /// Closes every open event and has the providers send what they hold.
    void FlushSession();

    /// While it is true, events gather for the flush that follows.
    void AppSuspendHasBegun(bool suspended);
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit() { FlushSession(); }

private:
    using Slot = std::shared_ptr<OpenSchema>;

    template <class T>
    static std::shared_ptr<T> As(const Slot* slot) {
        return slot ? std::dynamic_pointer_cast<T>(*slot) : nullptr;
    }

    template <class T>
    static std::shared_ptr<T> KeepOrCreate(Slot& slot) {
        if (!As<T>(&slot)) {
            slot = std::make_shared<T>();
        }
        return As<T>(&slot);
    }

    void LogEvent(BaseSchema& event);
    void CloseAnyOpenEvents();
    void TryGenerateNewSessionID();
    void TrySendPlayerInstallEvent();

    std::vector<std::shared_ptr<BaseProvider>> m_providersList;
    Engine::OrderedMap<std::type_index, Slot> m_openSchemas;
    Engine::OrderedMap<int, Slot> m_openKeySchemas;
    int m_openSchemaKeyIndex = 0;
    std::int64_t m_sessionStartTime = 0;
    /// None before the first pause, so that the resume which comes with the start is not reported.
    std::optional<std::int64_t> m_sessionEndTime;
};

} // namespace LmAnalytics
