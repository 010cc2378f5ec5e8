/*
 * Starts the attribution SDK for a recent install and keeps it in line with the player's consent.
 * The manager owns one provider and passes it pause changes. The provider first checks the
 * install's age, then connects the listener, initialises the SDK and reads the consent state,
 * which it reads again at each consent event. Starting the SDK also creates the object that
 * reports conversion values.
 */
#include "analytics/attribution/AttributionManager.h"

#include "analytics/attribution/ConversionDataListener.h"
#include "analytics/attribution/ConversionValueManager.h"
#include "analytics/consent/GDPREvents.h"
#include "analytics/schema/AppSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/Lumora.h"
#include "core/facade/ServerAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/save/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/Application.h"
#include "engine/runtime/Setting.h"
#include "engine/services/AnalyticsServices.h"
#include "records/settings/GameSettings.h"
#include "server/ServerEvents.h"

namespace LmAttribution {
namespace {

const Engine::Setting<std::string> DEVELOPER_KEY("analytics.attributionDeveloperKey", "StandInDeveloperKey000");

constexpr std::int64_t MILLISECONDS_PER_HOUR = 3'600'000;

Engine::InstallAttribution& Sdk() {
    return Engine::Services::Get<Engine::InstallAttribution>();
}

auto LogAs(std::string_view tag) {
    // The lambda keeps only a view of the tag and lives as long as the subscription, so the tag
    // must be a string literal or something else that lasts.
    return [tag](const std::string& text) { Sdk().Log(tag, text); };
}

} // namespace

bool AttributionSdkProvider::ShouldInitialise() {
    const UseStatsManager& stats = *Vovaduva::Core()->GetUseStats();
    // An install that is older than attribution itself would be reported as new.
    if (stats.GetNumberOfBoots() > 1 && !Lumora::GetBool(BucketAttribution::MIGRATED)) {
        return false;
    }
    // Written on the first boot, which passes the test above without it; later boots pass because
    // it is there. It is set even when the window below turns out to be over.
    Lumora::SetBool(BucketAttribution::MIGRATED, true);
    const auto settings = Lumora::GetGameSettings()->appsFlyerAttributionSettings;
    const std::int64_t window =
        settings ? settings->systemDisableAfterHours * MILLISECONDS_PER_HOUR : DISABLE_AFTER_HOURS_DEFAULT;
    // Both sides are in milliseconds: a setting of 24 hours gives a window of 86,400,000.
    return stats.GetTimeSinceInstallTime() < window;
}

void AttributionSdkProvider::Initialise() {
    if (!ShouldInitialise()) {
        return;
    }
    SetCustomerUserID();
    // Must come before the SDK is initialised, because it creates the listener whose instance the
    // next line dereferences.
    ListenToSdk();
    Sdk().Initialise(*DEVELOPER_KEY, "", &ConversionDataListener::Instance()->Object());
    CheckGDPRState();
    // The event's argument is ignored, since CheckGDPRState reads the whole consent state afresh.
    LmGDPR::GDPREvents::GDPRCanTrackEvent.Subscribe(this, [this](bool) { CheckGDPRState(); });
    // The ID set at the start may lack the player, so it is set again once the server knows one.
    ServerEvents::NewPlayer.Subscribe(this, [](const auto&) { SetCustomerUserID(); });
    ServerEvents::GotPlayer.Subscribe(this, [](const auto&) { SetCustomerUserID(); });
}

void AttributionSdkProvider::ListenToSdk() {
    using Listener = ConversionDataListener;
    Listener::OnSdkStartedEvent.Subscribe(this, &AttributionSdkProvider::OnAttributionSdkStarted);
    Listener::OnConversionDataSuccessEvent.Subscribe(this, LogAs("onConversionDataSuccess"));
    Listener::OnConversionDataFailEvent.Subscribe(this, LogAs("onConversionDataFail"));
    Listener::OnAppOpenAttributionSuccessEvent.Subscribe(this, LogAs("onAppOpenAttribution"));
    Listener::OnAppOpenAttributionFailEvent.Subscribe(this, LogAs("onAppOpenAttributionFailure"));
    Listener::Initialise();
}

void AttributionSdkProvider::SetCustomerUserID() {
    Json::Table ids{{"vendorID", VendorID::Get()}};
    if (Vovaduva::Server()->GetHasAuthPlayer()) {
        ids["playerID"] = Vovaduva::Server()->GetPlayerID();
    }
    Sdk().SetCustomerUserId(JsonSerializer::JsonEncode(ids, true).value_or(""));
}

void AttributionSdkProvider::CheckGDPRState() {
    const auto& consent = *Vovaduva::GDPR();
    // Only an explicit refusal where GDPR applies counts as declining. A player who has not
    // answered takes the other branch and the SDK starts.
    if (consent.DoesGDPRApply() && consent.HasAnsweredGDPR() && !consent.HasGivenConsent()) {
        m_userDeclined = true;
        CheckUserDeclined();
    } else {
        StartAttributionSdk();
    }
}

void AttributionSdkProvider::StartAttributionSdk() {
    // Consent events can lead here repeatedly; only the first call in a run goes on.
    if (std::exchange(m_sdkStarted, true)) {
        return;
    }
    Sdk().Start();
    Vovaduva::Analytics()->AddEvent(LmAnalytics::AttributionStartCalledSchema());
    // Created after Start, because its constructor can already send an event through the SDK.
    m_conversionValueManager = std::make_shared<ConversionValueManager>();
}

void AttributionSdkProvider::CheckUserDeclined() const {
    // Needs both the refusal and the SDK's first response. They can come in either order, and each
    // calls this check, so the later one stops the SDK.
    if (m_userDeclined && m_sdkStartCallbackCalled) {
        Sdk().Stop();
    }
}

void AttributionSdkProvider::OnAttributionSdkStarted(int /*status*/) {
    m_sdkStartCallbackCalled = true;
    CheckUserDeclined();
}

void AttributionSdkProvider::DoOnApplicationPause(bool pause) {
    // Null until the SDK has been started, so pauses before that, or on an install too old to
    // initialise, do nothing.
    if (m_conversionValueManager) {
        m_conversionValueManager->DoOnApplicationPause(pause);
    }
}

void AttributionManager::Initialise() {
    m_providerBase = std::make_unique<AttributionSdkProvider>();
    m_providerBase->Initialise();
}

void AttributionManager::DoOnApplicationPause(bool pause) {
    if (m_providerBase) {
        m_providerBase->DoOnApplicationPause(pause);
    }
}

} // namespace LmAttribution
