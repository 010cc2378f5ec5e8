/*
 * Keeps usage counters and time stamps in the save data and measures sessions between resume and
 * pause. Initialise attaches the save data and counts the boot; after that a pause ends the
 * session, adding its length to the saved total and sending an analytics event, and a resume
 * starts the next. Figures are read through SavedInt and SavedLong, which cope with absent save
 * data. Changes here only reach the save data, so a save has to follow before they are in storage.
 */
#include "core/stats/UseStatsManager.h"

#include "analytics/named/Events.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "core/ui/PopUpBase.h"
#include "core/utils/Application.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr std::int64_t SHORTEST_REPORTED_SESSION = 1001;

/// Adds the name of the topmost pop-up, or of the topmost screen, among the canvas's children, if there is one.
void AddTopmost(Json::Table& parameters, const std::string& name, const Engine::Canvas& canvas, bool popUps) {
    std::optional<Engine::Sorting> best;
    for (const Engine::SceneObject* child : canvas.Object().Children()) {
        if (!child->IsActiveSelf() || bool(child->GetComponent<PopUpBase>()) != popUps) {
            continue;
        }
        const Engine::Sorting sorting = child->GetComponentInParents<Engine::Canvas>()->GetSorting();
        // A tie goes to the later child: of three children where the last two share the highest
        // sorting, the third gives the name.
        if (!best || sorting >= *best) {
            best = sorting;
            parameters[name] = child->Name();
        }
    }
}

} // namespace

// The save data must be non-null and already loaded. Before loading, the install time would read
// as 0 and be set anew.
void UseStatsManager::Initialise(const Engine::Ref<SaveDataManager>& saveDataManager) {
    m_saveData = saveDataManager;
    if (GetInstallTime() == 0) {
        m_saveData->SetLong(BucketUseStats::INSTALL_TIME, {}, TimeUtils::GetEpochTimeMills());
    }
    // Both counts rise before the version check, so an update takes the per-version count back to
    // 0. After 5 counted boots it goes to 6, then to 0, and the next boot makes it 1.
    Increment(BucketUseStats::BOOT_COUNT);
    Increment(BucketUseStats::BOOT_COUNT_THIS_VERSION);

    const std::string version = Application::GetApplicationVersion();
    if (m_saveData->GetString(BucketUseStats::CURRENT_INSTALL_VERSION) != version) {
        m_saveData->SetInt(BucketUseStats::SESSION_COUNT_THIS_VERSION, {}, 0);
        m_saveData->SetInt(BucketUseStats::BOOT_COUNT_THIS_VERSION, {}, 0);
        m_saveData->SetString(BucketUseStats::CURRENT_INSTALL_VERSION, {}, version);
    }
    // Written once and kept through updates, so that GetHasBeenUpdated can compare it with the
    // running version.
    if (m_saveData->GetString(BucketUseStats::ORIGINAL_INSTALL_VERSION).empty()) {
        m_saveData->SetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, {}, version);
    }
}

void UseStatsManager::DoOnApplicationPause(bool paused) {
    if (paused) {
        EndSession();
    } else {
        BeginSession();
    }
    // The flag must change after EndSession, because GetAccumulativeSessionTime adds the running
    // session only while it is false. With 60000 saved and a session of 5000, the pause stores
    // 65000; from then on the flag keeps those 5000 from being added again.
    m_paused = paused;
}

void UseStatsManager::EndSession() {
    if (m_saveData) {
        m_saveData->SetLong(BucketUseStats::SESSION_FINISHED_TIME_STAMP, {}, TimeUtils::GetEpochTimeMills());
        m_saveData->SetLong(BucketUseStats::ACCUMULATIVE_SESSION_TIME, {}, GetAccumulativeSessionTime());
    }
    if (const Json::Table parameters = GetSessionLengthParameters(); Vovaduva::Analytics() && !parameters.empty()) {
        std::vector<LmAnalytics::AnalyticsHandler::Param> list;
        for (const auto& [name, value] : parameters) {
            list.emplace_back(name, value);
        }
        Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::SESSION_LENGTH, list);
    }
}

void UseStatsManager::BeginSession() {
    Increment(BucketUseStats::SESSION_COUNT);
    Increment(BucketUseStats::SESSION_COUNT_THIS_VERSION);
    m_sessionStartTime = TimeUtils::GetEpochTimeMills();
}

Json::Table UseStatsManager::GetSessionLengthParameters() const {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    const std::int64_t length = now - m_sessionStartTime;
    // A clock that was set back gives a negative length, which also ends here. A length of 1000 is
    // dropped, while 1001 is reported.
    if (length < SHORTEST_REPORTED_SESSION) {
        return {};
    }
    Json::Table parameters{{"start_time", m_sessionStartTime},
                           {"end_time", now},
                           {"session_length", length},
                           {"ad_showing", Vovaduva::Ads() && Vovaduva::Ads()->IsAdShowing()}};
    if (const Engine::Ref<Engine::Canvas> canvas = Vovaduva::Core()->GetCanvas()) {
        AddTopmost(parameters, "pop_up_name", *canvas, true);
        AddTopmost(parameters, "screen_name", *canvas, false);
    }
    return parameters;
}

void UseStatsManager::RecordANewPlay() {
    ++m_gamesPlayedThisBoot;
    Increment(BucketUseStats::TOTAL_NUMBER_OF_PLAYS);
    // Sent after both counters have risen, so a listener that reads them sees the new play
    // included.
    CoreEvents::SendNewPlayRecordedEvent();
}

int UseStatsManager::GetNumberOfBoots() const {
    return SavedInt(BucketUseStats::BOOT_COUNT);
}

int UseStatsManager::GetNumberOfBootsThisVersion() const {
    return SavedInt(BucketUseStats::BOOT_COUNT_THIS_VERSION);
}

int UseStatsManager::GetNumberOfSessions() const {
    return SavedInt(BucketUseStats::SESSION_COUNT);
}

int UseStatsManager::GetNumberOfSessionsThisVersion() const {
    return SavedInt(BucketUseStats::SESSION_COUNT_THIS_VERSION);
}

int UseStatsManager::GetTotalNumberOfPlays() const {
    return SavedInt(BucketUseStats::TOTAL_NUMBER_OF_PLAYS);
}

int UseStatsManager::GetInterstitialsWatched() const {
    return SavedInt(BucketUseStats::INTERSTITIALS_WATCHED);
}

// Stays true on every later boot of a newer version, not just the first, since the original
// version is not rewritten.
bool UseStatsManager::GetHasBeenUpdated() const {
    return m_saveData &&
           m_saveData->GetString(BucketUseStats::ORIGINAL_INSTALL_VERSION) != Application::GetApplicationVersion();
}

std::int64_t UseStatsManager::GetTimeSinceSessionStartTime() const {
    return TimeUtils::GetEpochTimeMills() - m_sessionStartTime;
}

std::int64_t UseStatsManager::GetLastSessionFinishedTimeStamp() const {
    return SavedLong(BucketUseStats::SESSION_FINISHED_TIME_STAMP);
}

std::int64_t UseStatsManager::GetAccumulativeSessionTime() const {
    return Engine::SaturatingAdd(SavedLong(BucketUseStats::ACCUMULATIVE_SESSION_TIME),
                                 m_paused ? 0 : GetTimeSinceSessionStartTime());
}

std::int64_t UseStatsManager::GetInstallTime() const {
    return SavedLong(BucketUseStats::INSTALL_TIME);
}

// Without save data the install time is 0, so the result is the whole time since the epoch.
std::int64_t UseStatsManager::GetTimeSinceInstallTime() const {
    return Engine::SaturatingSubtract(TimeUtils::GetEpochTimeMills(), GetInstallTime());
}

TimeUtils::DateTime UseStatsManager::DateTimeSinceInstall() const {
    return TimeUtils::GetDateTimeFromEpochTime(GetInstallTime());
}

// Counts full 24-hour spans. From 23:00 to 01:00 the next day is two hours, so this gives 0, while
// NumberOfDaysSinceInstallIgnoringTime compares the dates and gives 1.
int UseStatsManager::NumberOfDaysSinceInstall() const {
    return static_cast<int>((TimeUtils::GetLocalDateTime() - DateTimeSinceInstall()) / std::chrono::days(1));
}

int UseStatsManager::NumberOfDaysSinceInstallIgnoringTime() const {
    const auto today = std::chrono::floor<std::chrono::days>(TimeUtils::GetLocalDateTime());
    return static_cast<int>((today - std::chrono::floor<std::chrono::days>(DateTimeSinceInstall())).count());
}

int UseStatsManager::SavedInt(std::string_view key) const {
    return m_saveData ? m_saveData->GetInt(key) : 0;
}

std::int64_t UseStatsManager::SavedLong(std::string_view key) const {
    return m_saveData ? m_saveData->GetLong(key) : 0;
}

// The addition saturates, so a counter at the largest int stays there instead of overflowing.
void UseStatsManager::Increment(std::string_view key) {
    if (m_saveData) {
        m_saveData->SetInt(key, {}, Engine::SaturatingAdd(SavedInt(key), 1));
    }
}
