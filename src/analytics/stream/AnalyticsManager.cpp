/*
 * Passes events to the providers, keeps open ones in two tables, by class and by number, and
 * decides when a new session begins. Closing takes an event out of its table and then logs it. A
 * pause reports the end of the session, closes what is open and flushes the providers; the resume
 * that follows picks the session ID before it reports the start. The ID is static, so that event
 * constructors can read it without the manager.
 */
#include "analytics/stream/AnalyticsManager.h"

#include "analytics/TellEach.h"
#include "analytics/schema/AppSchemas.h"
#include "analytics/stream/StreamProviders.h"
#include "core/facade/Lumora.h"
#include "core/save/Buckets.h"
#include "core/utils/Application.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "records/settings/GameSettings.h"

namespace LmAnalytics {
namespace {

Engine::RunStatic<std::string> s_sessionId;

void StartNewSession() {
    *s_sessionId = Encryption::CalculateMD5Hash(VendorID::Get() + std::to_string(TimeUtils::GetEpochTimeMills()));
}

} // namespace

void AnalyticsManager::Initialize() {
    StartNewSession();
    m_sessionStartTime = TimeUtils::GetEpochTimeMills();
    const std::shared_ptr<FirehoseSettings> settings = Lumora::GetGameSettings()->firehoseSettings;
    if (settings && settings->enabled) {
        AddProvider(std::make_shared<FirehoseProvider>());
        AddProvider(std::make_shared<DebugProvider>());
    }
    // Comes last because the install event needs the session ID, and reaches only providers that
    // have been added by now.
    TrySendPlayerInstallEvent();
}

const std::string& AnalyticsManager::GetGameSessionID() {
    return *s_sessionId;
}

void AnalyticsManager::TrySendPlayerInstallEvent() {
    if (!Lumora::GetBool(BucketAnalytics::SENT_PLAYER_INSTALL_EVENT)) {
        AddInstantEvent(PlayerInstallSchema());
        Lumora::SetBool(BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, true);
    }
}

void AnalyticsManager::LogEvent(BaseSchema& event) {
    TellEach(m_providersList, &BaseProvider::LogEvent, event);
}

void AnalyticsManager::AddOpenEvent(const std::shared_ptr<OpenSchema>& event) {
    const OpenSchema& schema = *event;
    schema.SetAsNewInstance();
    // Filed under the event's actual class, so GetOpenEvent must be asked for exactly that class
    // and not for a base.
    if (Slot& slot = m_openSchemas[typeid(schema)]; !slot) {
        slot = event;
    }
}

int AnalyticsManager::AddOpenEventWithKey(const std::shared_ptr<OpenSchema>& event) {
    event->SetAsNewInstance();
    // Keys count up from 0. When the next one is taken the counter stays put, so further calls
    // also give -1 until that key is closed.
    if (m_openKeySchemas.Contains(m_openSchemaKeyIndex)) {
        return -1;
    }
    m_openKeySchemas[m_openSchemaKeyIndex] = event;
    return m_openSchemaKeyIndex++;
}

void AnalyticsManager::CloseAnyOpenEvents() {
    // Logging can open or close other events, so each table is taken out before it is walked.
    for (const auto& [type, event] : std::exchange(m_openSchemas, {})) {
        LogEvent(*event);
    }
    // Walked second, so a keyed event opened while the first table is logged is still sent. One
    // opened by class then stays for the next flush.
    for (const auto& [key, event] : std::exchange(m_openKeySchemas, {})) {
        LogEvent(*event);
    }
}

void AnalyticsManager::FlushSession() {
    // Must come before the providers flush, so that the events closed here are part of it.
    CloseAnyOpenEvents();
    TellEach(m_providersList, &BaseProvider::FlushSession);
}

void AnalyticsManager::AppSuspendHasBegun(bool suspended) {
    TellEach(m_providersList, &BaseProvider::AppSuspendHasBegun, suspended);
}

void AnalyticsManager::DoOnApplicationPause(bool pause) {
    if (pause) {
        m_sessionEndTime = TimeUtils::GetEpochTimeMills();
        AddInstantEvent(SessionSchema(SessionSchema::State::ENDED));
        FlushSession();
    } else if (m_sessionEndTime) {
        // The ID is settled first because the STARTED event copies it when it is made.
        TryGenerateNewSessionID();
        AddInstantEvent(SessionSchema(SessionSchema::State::STARTED));
    }
}

void AnalyticsManager::TryGenerateNewSessionID() {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    // With an end at 1,060,000, a resume at 1,180,000 is a pause of exactly 120,000 and keeps the
    // session; one millisecond more starts a new one. An end before the start, as after the clock
    // was set back, also starts one.
    if (*m_sessionEndTime < m_sessionStartTime || now - *m_sessionEndTime > LONGEST_PAUSE_IN_SESSION) {
        StartNewSession();
    }
    m_sessionStartTime = now;
}

} // namespace LmAnalytics
