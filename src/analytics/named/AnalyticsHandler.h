#pragma once

#include "core/json/Json.h"
#include "engine/base/Ref.h"

#include <optional>

namespace LmAnalytics {

class OrvikProvider;
class Provider;

/// The parameters of a named event. An event without any is recorded differently from one with an empty table.
using Parameters = std::optional<Json::Table>;

/// A purchase for real money.
struct Purchase {
    float price = 0;
    std::string currencyCode;
    std::string productCode;
    std::string transactionID;
    std::string receipt;
};

/// Passes named events to its providers, each of which filters them by the remote sampling lists. A provider that fails
/// stops neither the others nor the caller.
class AnalyticsHandler : public Engine::Tracked {
public:
    /// One parameter. In a text value every "/", "-" and space is sent as "_".
    struct Param {
        Param() = default;
        Param(std::string_view paramName, Json::Value paramValue) : name(paramName), value(std::move(paramValue)) {}

        std::string name;
        Json::Value value;
    };

    enum class ProgressState { START, COMPLETE, FAIL };
    enum class ProgressPhase { LEVEL_PROGRESS, FIGHT_WITH_BOSS };

    static constexpr int NO_SCORE = -1;
    static constexpr std::string_view PREF_RECORDANALYTICS = "prefs_recordAnalytics";

    /// Flushes and replaces any earlier providers. The id is empty while there is no player.
    void Initialize(const std::string& userId);
    void ChangePlayerID(const std::string& userId) { Initialize(userId); }
    void AddProvider(std::shared_ptr<Provider> provider) { m_providersList.push_back(std::move(provider)); }
    void SetUserId(const std::string& userId);
    void EnableEvents(bool enabled) { m_enabled = enabled; }

    /// Without recording, the game server gets only the events that the settings call mandatory. The choice is saved.
    void SetPlayerRecordOrvikAnalytics(bool record);

    void SendEvent(std::string_view eventName);
    void SendEvent(std::string_view eventName, std::string_view paramName, const Json::Value& paramVal);

    /// Two parameters of one name are a mistake: it is logged and nothing is sent.
    void SendEvent(std::string_view eventName, const std::vector<Param>& moreParams);

    void SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase progressPhase,
                              ProgressState progressState, int score = NO_SCORE);
    void SendAdEvent(std::string_view eventName);
    void LogErrorEvent(std::string_view eventName, std::string_view description);
    void StartTimeEvent(std::string_view eventName, const Parameters& parameters = {});
    void StopTimedEvent(std::string_view eventName);
    void SendProductPurchased(const Purchase& purchase);

    void StartSession();
    void FlushSession();
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit() { FlushSession(); }

private:
    using Providers = std::vector<std::shared_ptr<Provider>>;

    static void SetOrvikMandatoryEvents(OrvikProvider& provider, bool record);

    /// The providers; none while events are disabled.
    Providers Listeners() const { return m_enabled ? m_providersList : Providers(); }

    void LogEvent(std::string_view eventName, const Parameters& parameters);
    void GameSettingsReceived();
    void SetSampling();

    Providers m_providersList;
    bool m_enabled = true;
};

} // namespace LmAnalytics
