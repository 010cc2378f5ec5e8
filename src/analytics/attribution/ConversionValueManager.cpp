/*
 * Turns what an install has done so far into a small whole number, the conversion value, and
 * reports it. The settings choose one metric: revenue, impressions, sessions or session time. Ad
 * events and pause changes update the saved totals or trigger a send, and SendConversionValue
 * looks the metric up in the settings' table. The highest value reached is saved, so it carries
 * over between runs.
 */
#include "analytics/attribution/ConversionValueManager.h"

#include "analytics/schema/AppSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/save/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Strings.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsServices.h"
#include "records/settings/GameSettings.h"
#include "records/settings/GameSettingsManager.h"

#include <fmt/format.h>

#include <array>

namespace LmAttribution {
namespace {

using Saved = BucketAttribution;

/// As the settings spell them, in the order of ConversionMethod.
constexpr std::array<std::string_view, 4> METHOD_NAMES{"revenue", "impression", "session", "session_time"};

// Lies below the lowest value the table can give, so a first result of 0 still counts as a rise
// and is saved.
constexpr int NO_CONVERSION_VALUE = -1;

/// Any refresh of the settings can take the block away, so it is fetched at each use.
auto Settings() {
    return Lumora::GetGameSettings()->appsFlyerAttributionSettings;
}

const UseStatsManager& Stats() {
    return *Vovaduva::Core()->GetUseStats();
}

void Report(const std::string& eventName, const std::string& key, const std::string& value) {
    Engine::Services::Get<Engine::InstallAttribution>().SendEvent(eventName, {{key, value}});
}

void ReportRevenue() {
    if (const float revenue = Lumora::GetFloat(Saved::REVENUE_SINCE_LAST_CV_UPDATE); revenue > 0) {
        Report("af_skad_revenue", "af_revenue", fmt::format("{:.8f}", revenue));
        // Cleared once reported, so each report carries only the revenue since the one before. The
        // total is kept apart and is not touched.
        Lumora::SetFloat(Saved::REVENUE_SINCE_LAST_CV_UPDATE, 0);
    }
}

} // namespace

ConversionValueManager::ConversionValueManager() {
    // Also sends a value at once, so creating this object already has an effect outside it.
    SetSettings();
    GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &ConversionValueManager::SetSettings);
    // Without an ad network no impressions or revenue are counted, but the two session metrics
    // still work.
    if (const auto network = Engine::Services::Find<Engine::AdNetwork>()) {
        network->RewardedVideoOpened.Subscribe(this, &ConversionValueManager::RewardedVideoAdOpenedEvent);
        network->InterstitialOpened.Subscribe(this, &ConversionValueManager::InterstitialAdOpenedEvent);
    }
}

void ConversionValueManager::SetSettings() {
    if (const auto settings = Settings()) {
        // The position of the name is the enum value, so the array and ConversionMethod must keep
        // the same order. An unknown name leaves the current method in place.
        if (const auto name = std::ranges::find(METHOD_NAMES, settings->conversionMethod); name != METHOD_NAMES.end()) {
            m_conversionMethod = static_cast<ConversionMethod>(name - METHOD_NAMES.begin());
        }
    }
    SendConversionValue();
}

void ConversionValueManager::RewardedVideoAdOpenedEvent() {
    // The impression counts even when the settings block is missing. Revenue needs the block,
    // since it is an average per ad taken from there and not the ad's actual price.
    AddImpression();
    if (const auto settings = Settings()) {
        AddRevenue(settings->averageRVAdRevenue);
    }
}

void ConversionValueManager::InterstitialAdOpenedEvent() {
    AddImpression();
    if (const auto settings = Settings()) {
        AddRevenue(settings->averageIntAdRevenue);
    }
}

void ConversionValueManager::AddImpression() {
    // Counted under every method, so that a switch to impressions by the settings starts from the
    // full total.
    Lumora::IncrementAndSetInt(Saved::TOTAL_IMPRESSIONS);
    if (m_conversionMethod == ConversionMethod::IMPRESSION) {
        SendConversionValue();
    }
}

void ConversionValueManager::AddRevenue(float revenue) {
    // The first total feeds Metric and only grows here; the second is what ReportRevenue sends and
    // clears.
    for (const std::string_view key : {Saved::TOTAL_REVENUE, Saved::REVENUE_SINCE_LAST_CV_UPDATE}) {
        Lumora::SetFloat(key, Lumora::GetFloat(key) + revenue);
    }
    if (m_conversionMethod == ConversionMethod::REVENUE) {
        SendConversionValue();
    }
}

void ConversionValueManager::DoOnApplicationPause(bool pause) {
    // Session time is sent both on pausing and on resuming, the session count only on resuming.
    if (m_conversionMethod == ConversionMethod::SESSION_TIME ||
        (m_conversionMethod == ConversionMethod::SESSION && !pause)) {
        SendConversionValue();
    }
}

int ConversionValueManager::CalculateConversionValue(std::span<const float> conversionTable, float metric) {
    // Searches from the top for the last entry strictly below the metric, so the table must
    // ascend. With {0, 1, 5, 10}, a metric of 6 gives 2, while exactly 5 gives 1. An empty table,
    // or a metric not above any entry, gives 0.
    for (std::size_t count = conversionTable.size(); count > 0; --count) {
        if (conversionTable[count - 1] < metric) {
            return static_cast<int>(count - 1);
        }
    }
    return 0;
}

float ConversionValueManager::Metric() const {
    switch (m_conversionMethod) {
    case ConversionMethod::REVENUE:
        return Lumora::GetFloat(Saved::TOTAL_REVENUE);
    case ConversionMethod::IMPRESSION:
        return static_cast<float>(Lumora::GetInt(Saved::TOTAL_IMPRESSIONS));
    case ConversionMethod::SESSION:
        return static_cast<float>(Stats().GetNumberOfSessions());
    case ConversionMethod::SESSION_TIME:
        return static_cast<float>(Stats().GetAccumulativeSessionTimeSeconds());
    }
    return 0;
}

void ConversionValueManager::SendConversionValue() const {
    const auto settings = Settings();
    // Once the attribution window has passed, nothing is saved or sent, though the totals go on
    // growing.
    if (!settings || Stats().GetTimeSinceInstallTime() > settings->attributionWindow) {
        return;
    }
    const float metric = Metric();
    const int value = CalculateConversionValue(settings->conversionTable, metric);
    // The saved value only rises. If new settings bring a table that gives a lower value, the old
    // one stays and no raw data is sent.
    if (value > Lumora::GetInt(Saved::CURRENT_CV, NO_CONVERSION_VALUE)) {
        Lumora::SetInt(Saved::CURRENT_CV, value);
        if (settings->sendDataToAppsFlyer) {
            SendRawValueSinceLastCVUpdate();
        }
    }
    // Sent on each call within the window, whether or not the value rose, and with the value just
    // calculated, which can be lower than the saved one.
    LmAnalytics::ConversionValueSchema event("conversion_value");
    event.SetDescription(Engine::Strings::ToUpper(METHOD_NAMES.at(static_cast<std::size_t>(m_conversionMethod))));
    event.SetValue(value);
    event.SetCummulativeValue(metric);
    Vovaduva::Analytics()->AddEvent(event);
}

void ConversionValueManager::SendRawValueSinceLastCVUpdate() const {
    switch (m_conversionMethod) {
    case ConversionMethod::REVENUE:
        ReportRevenue();
        break;
    case ConversionMethod::IMPRESSION:
        // Impressions and sessions are reported as totals since the install, unlike revenue, which
        // is reported as the amount since the last report.
        Report("ad_impressions", "impressions_count", std::to_string(Lumora::GetInt(Saved::TOTAL_IMPRESSIONS)));
        break;
    case ConversionMethod::SESSION:
        Report("game_sessions", "sessions_count", std::to_string(Stats().GetNumberOfSessions()));
        break;
    case ConversionMethod::SESSION_TIME:
        Report("accumulative_session_time", "session_time", std::to_string(Stats().GetAccumulativeSessionTime()));
        break;
    }
}

} // namespace LmAttribution
