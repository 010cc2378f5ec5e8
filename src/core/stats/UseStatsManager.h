#pragma once

#include "core/json/Json.h"
#include "core/utils/TimeUtils.h"
#include "engine/base/Ref.h"

class SaveDataManager;

/// Counts how the application is used: boots, sessions, plays and time. Each resume starts a session, and times are in
/// milliseconds. Without save data every saved figure is 0.
class UseStatsManager : public Engine::Tracked {
public:
    // What the offer rules call these figures.
    static constexpr std::string_view TRIGGER_TYPE_SESSION_COUNT = "session_count";
    static constexpr std::string_view TRIGGER_TYPE_BOOT_COUNT = "boot_count";
    static constexpr std::string_view TRIGGER_TYPE_TIME_SINCE_INSTALL = "time_since_install";
    static constexpr std::string_view TRIGGER_TYPE_TIME_SINCE_SESSION_START = "time_since_session_start";
    static constexpr std::string_view TRIGGER_TYPE_TIME_SINCE_LAST_OFFER = "time_since_last_offer";

    /// Counts this boot.
    void Initialise(const Engine::Ref<SaveDataManager>& saveDataManager);
    void DoOnApplicationPause(bool paused);
    void RecordANewPlay();

    int GetNumberOfBoots() const;

    /// 0 during the first boot of a version.
    int GetNumberOfBootsThisVersion() const;
    int GetNumberOfSessions() const;
    int GetNumberOfSessionsThisVersion() const;
    int GetTotalNumberOfPlays() const;
    int GetNumberOfPlaysThisBoot() const { return m_gamesPlayedThisBoot; }
    int GetInterstitialsWatched() const;
    bool GetHasBeenUpdated() const;

    std::int64_t GetSessionStartTime() const { return m_sessionStartTime; }
    std::int64_t GetTimeSinceSessionStartTime() const;
    std::int64_t GetLastSessionFinishedTimeStamp() const;

    /// All time in the foreground, with that of the running session.
    std::int64_t GetAccumulativeSessionTime() const;
    std::int64_t GetAccumulativeSessionTimeSeconds() const { return GetAccumulativeSessionTime() / 1000; }

    std::int64_t GetInstallTime() const;
    std::int64_t GetTimeSinceInstallTime() const;
    TimeUtils::DateTime DateTimeSinceInstall() const;

    // Both set the local clock against the install time in UTC.
    int NumberOfDaysSinceInstall() const;
    int NumberOfDaysSinceInstallIgnoringTime() const;

    /// What the "session_length" event says of the session so far; empty when it is too short to report.
    Json::Table GetSessionLengthParameters() const;

private:
    void EndSession();
    void BeginSession();
    int SavedInt(std::string_view key) const;
    std::int64_t SavedLong(std::string_view key) const;
    void Increment(std::string_view key);

    Engine::Ref<SaveDataManager> m_saveData;
    int m_gamesPlayedThisBoot = 0;
    std::int64_t m_sessionStartTime = TimeUtils::GetEpochTimeMills();
    bool m_paused = false;
};
