/*
 * Derives one verdict, m_canTrack, from the region, the advertising identifier and the saved
 * answer to the policy, which become known at different times. UpdateConsent works it out afresh
 * and announces it when one of them may have changed. Asking runs on a separate path: the closing
 * load screen and later resumes both lead to CheckGdpr. Saved answers are compared with the
 * server's record once the settings update and the record have both come, in either order, since
 * each handler checks for the other.
 */
#include "analytics/consent/GDPRManager.h"

#include "analytics/consent/GDPRData.h"
#include "analytics/consent/GDPREvents.h"
#include "analytics/consent/PopUpGDPR.h"
#include "core/behaviours/CoroutineHelper.h"
#include "core/device/DeviceSettings.h"
#include "core/events/LmLoadEvents.h"
#include "core/facade/Lumora.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/Crypto.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Application.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/services/DeviceServices.h"
#include "records/settings/GameSettings.h"
#include "records/settings/GameSettingsManager.h"
#include "server/requests/Uploads.h"

namespace LmGDPR {
namespace {

constexpr float DELAYED_EVENT_SECONDS = 2;

std::shared_ptr<GameSettings::GDPR> Rules() {
    return Lumora::GetGameSettings()->Require(&GameSettings::gdpr);
}

bool HasMetBootAndSessionRequirements(const GameSettings::GDPR& rules) {
    const UseStatsManager& stats = *Vovaduva::Core()->GetUseStats();
    // Both counts must be reached. With 2 boots and 3 sessions required, a player on boot 2 and
    // session 2 is not asked yet.
    return stats.GetNumberOfBoots() >= rules.bootsRequired && stats.GetNumberOfSessions() >= rules.sessionsRequired;
}

// The verdict is passed by value, so the late event carries it as it stood when the wait began,
// even if UpdateConsent has run again since. Each run starts its own wait.
Engine::Routine SendDelayedEvent(bool canTrack) {
    co_await Engine::Seconds(DELAYED_EVENT_SECONDS);
    GDPREvents::SendDelayedGDPRCanTrackEvent(canTrack);
}

} // namespace

void GDPRManager::Initialise(const IDelegate* myDelegate) {
    m_server = std::make_shared<GDPRServer>();
    GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &GDPRManager::HandleGameSettingsUpdated);
    // The flag that comes with the event is ignored. The identifier is requested again, and the
    // answer to that request sets m_trackingEnabled.
    DeviceSettings::IDFAReceived.Subscribe(this, [this](bool) { RequestAdvertisingIdentifier(); });
    CheckEUCountry();
    RequestAdvertisingIdentifier();
    if (myDelegate) {
        m_hasDelegate = true;
        m_data = myDelegate->GetGDPRData();
        m_popUpPrefab = myDelegate->GetGDPRPopUpPrefab();
        // Needs the region from CheckEUCountry and the policy in m_data. Until the identifier has
        // been answered m_trackingEnabled is false, so a player in a listed country starts out as
        // not trackable.
        UpdateConsent();
        LmLoadEvents::LoadScreenClosedEvent.Subscribe(this, &GDPRManager::HandleLoadScreenClosedEvent);
    }
}

void GDPRManager::DoOnApplicationPause(bool pause) {
    // The resume that comes with the start would put the question over the loading screen.
    const bool resumed = std::exchange(m_paused, pause) && !pause;
    // Only a change from paused to running counts. A first call with false finds m_paused already
    // false and does nothing; true followed by false gets here. The identifier is requested again
    // because the device setting can change while the app is away.
    if (resumed && m_hasDelegate) {
        RequestAdvertisingIdentifier();
        CheckGdpr();
    }
}

bool GDPRManager::HasGivenConsent() const {
    // With no policy loaded, the settings switch alone decides. This is a different question from
    // CanTrack, which also weighs the region and the device.
    return Rules()->enabled && (!m_data || SavedConsent::IsAgreed(m_data->version));
}

bool GDPRManager::HasAnsweredGDPR() const {
    return m_data && SavedConsent::IsAnswered(m_data->version);
}

void GDPRManager::CheckEUCountry() {
    const std::string region = Engine::Strings::ToUpper(Vovaduva::Core()->DeviceGetRegion());
    const std::shared_ptr<GameSettings::GDPR> rules = Rules();
    // An unknown region is treated as a listed one, so the stricter rule applies. The comparison
    // is exact after the region is upper-cased, \"de\" becoming \"DE\", so the settings must list
    // countries in capitals.
    m_euCountry = region.empty() || std::ranges::find(rules->euCountries, region) != rules->euCountries.end();
}

void GDPRManager::RequestAdvertisingIdentifier() {
    const auto answer = Engine::Bind(this, &GDPRManager::GotAdvertisingIdentifier);
    if (const auto source = Engine::Services::Find<Engine::AdvertisingIdentifier>()) {
        source->Request(answer);
    } else {
        // Without the service an empty identifier is the answer. It is posted instead of called on
        // the spot, so the caller finishes its own steps first.
        Engine::Application::Post([answer] { answer(""); });
    }
}

void GDPRManager::GotAdvertisingIdentifier(const std::string& advertisingId) {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    m_trackingEnabled = Engine::AdvertisingIdentifier::AllowsTracking(advertisingId);
    // When tracking is off, the hash is made from the current time, so it says nothing about the
    // device and does not stay the same from one request to a later one.
    m_anonymous_idfa = Encryption::CalculateMD5Hash(m_trackingEnabled ? advertisingId : std::to_string(now));
    // Saves only a first answer or a change, so the stored time is that of the last change. If
    // tracking was off at 1000 and is still off at 5000, the time stays 1000; UpdateConsentRecord
    // depends on it to tell which side is newer.
    if (!SavedConsent::IsAnswered(DEVICE_CONSENT) || SavedConsent::IsAgreed(DEVICE_CONSENT) != m_trackingEnabled) {
        SavedConsent::Save(DEVICE_CONSENT, m_trackingEnabled, now);
    }
    UpdateConsent();
}

void GDPRManager::UpdateConsent() {
    // Outside the listed countries the answer and the identifier do not matter. Inside them both
    // must allow tracking, and a missing policy means no.
    m_canTrack = !m_euCountry || (m_trackingEnabled && m_data && SavedConsent::IsAgreed(m_data->version));
    GDPREvents::SendGDPRCanTrackEvent(m_canTrack);
    CoroutineHelper::Run(SendDelayedEvent(m_canTrack));
    Engine::Guarded([this] {
        Engine::Services::Get<Engine::UsageReporting>().SetSwitches({.analyticsEnabled = m_canTrack,
                                                                     .deviceStatistics = m_canTrack,
                                                                     .limitUserTracking = !m_canTrack,
                                                                     .performanceReporting = m_canTrack});
    });
}

bool GDPRManager::IsItTimeForGPDR() const {
    const std::shared_ptr<GameSettings::GDPR> rules = Rules();
    // A saved refusal is an answer too, so it ends the asking for this version. m_popupShown keeps
    // an unanswered question from coming back while this manager lives.
    return !m_popupShown && m_data && rules->enabled && m_euCountry && HasMetBootAndSessionRequirements(*rules) &&
           !HasAnsweredGDPR();
}

void GDPRManager::CheckGdpr() {
    if (!IsItTimeForGPDR()) {
        return;
    }
    // If no pop-up results, m_popupShown stays false and the next resume tries again.
    if (const auto popUp =
            PopUpBase::ShowPopup<PopUpGDPR>(m_popUpPrefab, Engine::Bind(this, &GDPRManager::UpdateConsent))) {
        m_popupShown = true;
        popUp->Configure(m_data);
    }
}

void GDPRManager::HandleLoadScreenClosedEvent() {
    // Only the first closing counts; later loading screens must not bring up the question.
    LmLoadEvents::LoadScreenClosedEvent.UnsubscribeAll(this);
    const std::shared_ptr<LmIDFASettings> prompt = Lumora::GetGameSettings()->idfaSettings;
    // When the settings delay the question, nothing is shown here, and the next resume after a
    // pause calls CheckGdpr instead.
    if (!prompt || !prompt->enabled || !prompt->delayGDPRshow) {
        CheckGdpr();
    }
}

void GDPRManager::HandleGameSettingsUpdated() {
    m_server->UpdateGDPRAgreed(DEVICE_CONSENT, m_trackingEnabled, SavedConsent::TimeOf(DEVICE_CONSENT));
    // The old value is kept to see whether the new country list changes the outcome. UpdateRecord
    // ends in UpdateConsent itself, so the verdict is announced once on either branch.
    const bool applied = m_euCountry;
    CheckEUCountry();
    m_hasGameSettings = true;
    if (m_record && m_data) {
        UpdateRecord();
    } else if (m_euCountry != applied) {
        UpdateConsent();
    }
}

void GDPRManager::SetConsentRecord(std::shared_ptr<GDPRConsentRecord> record) {
    m_record = std::move(record);
    if (m_hasGameSettings && m_data) {
        UpdateRecord();
    }
}

void GDPRManager::UpdateRecord() {
    UpdateConsentRecord(SavedConsent::IsAgreed(m_data->version), m_data->version);
    UpdateConsentRecord(m_trackingEnabled, DEVICE_CONSENT);
    // Comes last because a revocation found in the record may just have overwritten the saved
    // answer.
    UpdateConsent();
}

void GDPRManager::UpdateConsentRecord(bool agreed, const std::string& consentID) {
    const std::int64_t timeStamp = SavedConsent::TimeOf(consentID);
    bool known = false;
    bool serverAgreed = false;
    for (const auto& element : m_record ? m_record->consents : decltype(m_record->consents)()) {
        if (!element || element->consentID != consentID) {
            continue;
        }
        known = true;
        // The server's revocation beats a local yes. It is saved as a refusal with time 0, which
        // still counts as answered, so the player is not asked again for this version. Both flags
        // become false, so the test below sends nothing back.
        if (element->status == ADMIN_REVOKED) {
            SavedConsent::Save(consentID, false, 0);
            serverAgreed = false;
            agreed = false;
        } else if (element->status == CONSENTED || element->status == REFUSED) {
            serverAgreed = element->status == CONSENTED;
        }
        // Sends only a differing answer that is newer than the server's. If the server has a
        // refusal from 100 and the local yes is from 200, the yes is sent; if the yes is from 50,
        // nothing is sent and the local answer stays.
        if (serverAgreed != agreed && element->deviceTime < timeStamp) {
            m_server->UpdateGDPRAgreed(consentID, agreed, timeStamp);
        }
    }
    // A null record is walked as an empty list, so it ends here as well and the local state is
    // sent without comparing times.
    if (!known) {
        m_server->UpdateGDPRAgreed(consentID, agreed, timeStamp);
    }
}

} // namespace LmGDPR
