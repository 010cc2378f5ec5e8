/*
 * Passes each analytics call on to a list of providers and sets which events those providers
 * filter. Initialize builds the list, names the user, opens the session and applies the sampling
 * settings, which are applied once more when the first settings update arrives. The SendEvent
 * overloads meet in LogEvent. Events go to Listeners(), whereas user, session, sampling and
 * timed-stop calls go straight to m_providersList.
 */
#include "analytics/named/AnalyticsHandler.h"

#include "analytics/TellEach.h"
#include "analytics/named/OrvikProvider.h"
#include "core/facade/Lumora.h"
#include "engine/io/Preferences.h"
#include "records/settings/GameSettings.h"
#include "records/settings/GameSettingsManager.h"

namespace LmAnalytics {
namespace {

// Replaces slashes, hyphens and spaces in a string value, so \"boss-1/hard mode\" becomes
// \"boss_1_hard_mode\". Other kinds of value pass through unchanged, including strings nested
// inside a table. The argument is a copy, so the caller's value is not altered.
Json::Value Filter(Json::Value value) {
    if (std::string* text = value.If<std::string>()) {
        std::ranges::replace_if(
            *text, [](char c) { return c == '/' || c == '-' || c == ' '; }, '_');
    }
    return value;
}

void ApplySamplingList(const AnalyticsSamplingSettings::List& list, Provider& provider) {
    // A list without events is skipped whichever kind it is, so an empty white list does not reach
    // the provider. Providers are matched by the exact name they report.
    if (list.events.empty() || std::ranges::find(list.providers, provider.GetName()) == list.providers.end()) {
        return;
    }
    if (list.isWhiteList) {
        provider.SetWhiteList(list.events);
    } else {
        provider.SetBlackList(list.events);
    }
}

} // namespace

void AnalyticsHandler::Initialize(const std::string& userId) {
    // On a repeated call the providers of the previous run are flushed here, before the assignment
    // below replaces them.
    FlushSession();
    const auto gameServer = std::make_shared<OrvikProvider>();
    m_providersList = {gameServer, std::make_shared<DesignEventProvider>(), std::make_shared<SocialSdkProvider>()};
    // The user is set before the session starts, so the providers know whose session it is.
    SetUserId(userId);
    StartSession();
    SetSampling();
    GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &AnalyticsHandler::GameSettingsReceived);
    // A preference that was never written reads as 1, so recording is on until it is switched off.
    // The call also writes the value back.
    SetOrvikMandatoryEvents(*gameServer, Engine::Preferences::GetInt(PREF_RECORDANALYTICS, 1) != 0);
}

void AnalyticsHandler::GameSettingsReceived() {
    // Sampling is refreshed by the first update only; later updates in the same run do not reach
    // this handler until Initialize subscribes again.
    GameSettingsEvents::GameSettingsUpdated.UnsubscribeAll(this);
    SetSampling();
}

void AnalyticsHandler::SetSampling() {
    const auto sampling = Lumora::GetGameSettings()->analitycsSamplingSettings;
    // Clearing comes before the null check, so settings without sampling also remove the lists
    // applied earlier.
    TellEach(m_providersList, &Provider::ClearLists);
    if (!sampling) {
        return;
    }
    for (const auto& provider : m_providersList) {
        for (const auto& list : sampling->samplingLists) {
            if (list) {
                ApplySamplingList(*list, *provider);
            }
        }
    }
}

void AnalyticsHandler::SetOrvikMandatoryEvents(OrvikProvider& provider, bool record) {
    provider.SetLogEvents(record);
    // Stored so that the next Initialize starts with the same choice.
    Engine::Preferences::SetInt(PREF_RECORDANALYTICS, record ? 1 : 0);
    if (const auto sampling = Lumora::GetGameSettings()->analitycsSamplingSettings; sampling && !record) {
        provider.SetMandatoryList(sampling->orvikMandatoryEvents);
    }
}

void AnalyticsHandler::SetPlayerRecordOrvikAnalytics(bool record) {
    for (const auto& provider : m_providersList) {
        // The list holds base pointers, so the cast picks out the game server's provider by type
        // and leaves the others alone.
        if (const auto gameServer = std::dynamic_pointer_cast<OrvikProvider>(provider)) {
            SetOrvikMandatoryEvents(*gameServer, record);
        }
    }
}

void AnalyticsHandler::SendEvent(std::string_view eventName) {
    // Passes no parameters at all instead of an empty table; a provider sees an empty optional.
    LogEvent(eventName, std::nullopt);
}

void AnalyticsHandler::SendEvent(std::string_view eventName, std::string_view paramName, const Json::Value& paramVal) {
    // Goes through the overload for several parameters, so a single value is filtered in the same
    // way.
    SendEvent(eventName, {Param(paramName, paramVal)});
}

void AnalyticsHandler::SendEvent(std::string_view eventName, const std::vector<Param>& moreParams) {
    Json::Table parameters;
    for (const Param& param : moreParams) {
        // A repeated name drops the whole event with an error, instead of letting one value win.
        // Given level = 1 and level = 2, nothing is sent. Names are compared and sent as they are;
        // only values go through Filter.
        if (parameters.Contains(param.name)) {
            Engine::Log::Error("Analytic event {} with Param array contained errors. \"{}\" is given twice.", eventName,
                               param.name);
            return;
        }
        parameters[param.name] = Filter(param.value);
    }
    LogEvent(eventName, std::move(parameters));
}

// Neither filters values nor looks for repeated names. The SendEvent overload that takes a list
// has done both by the time it gets here.
void AnalyticsHandler::LogEvent(std::string_view eventName, const Parameters& parameters) {
    TellEach(Listeners(), &Provider::LogEvent, eventName, parameters);
}

void AnalyticsHandler::SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase progressPhase,
                                            ProgressState progressState, int score) {
    TellEach(Listeners(), &Provider::SendProgressionEvent, levelNumber, stageNumber, progressPhase, progressState,
             score);
}

void AnalyticsHandler::SendAdEvent(std::string_view eventName) {
    TellEach(Listeners(), &Provider::LogAdEvent, eventName);
}

void AnalyticsHandler::LogErrorEvent(std::string_view eventName, std::string_view description) {
    TellEach(Listeners(), &Provider::LogErrorEvent, eventName, description);
}

void AnalyticsHandler::StartTimeEvent(std::string_view eventName, const Parameters& parameters) {
    TellEach(Listeners(), &Provider::StartTimedEvent, eventName, parameters);
}

void AnalyticsHandler::StopTimedEvent(std::string_view eventName) {
    TellEach(m_providersList, &Provider::StopTimedEvent, eventName);
}

void AnalyticsHandler::SendProductPurchased(const Purchase& purchase) {
    TellEach(Listeners(), &Provider::ProductPurchased, purchase);
}

void AnalyticsHandler::SetUserId(const std::string& userId) {
    TellEach(m_providersList, &Provider::SetUserId, userId);
}

void AnalyticsHandler::StartSession() {
    TellEach(m_providersList, &Provider::StartSession);
}

void AnalyticsHandler::FlushSession() {
    TellEach(m_providersList, &Provider::FlushSession);
}

void AnalyticsHandler::DoOnApplicationPause(bool paused) {
    // A paused app may be ended without another call, so pending data is flushed now. A resume
    // needs nothing, as the session was not closed.
    if (paused) {
        FlushSession();
    }
}

} // namespace LmAnalytics
