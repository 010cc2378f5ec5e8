/*
 * Filters named events by the white and black lists, then hands those that pass to the virtual
 * method of the concrete provider. Two such providers follow: one turns level progress into calls
 * to the design analytics service, the other forwards events to the social platform. Both look
 * their service up at each call instead of keeping a reference.
 */
#include "analytics/named/Provider.h"

#include "engine/services/AnalyticsServices.h"

#include <fmt/format.h>

namespace LmAnalytics {
namespace {

using Engine::DesignAnalytics;
using Engine::SocialPlatform;
namespace Services = Engine::Services;

constexpr const char* AD_DESIGN_EVENT = "ad_event";

DesignAnalytics::Status StatusOf(Provider::ProgressState state) {
    switch (state) {
    case Provider::ProgressState::COMPLETE:
        return DesignAnalytics::Status::COMPLETE;
    case Provider::ProgressState::FAIL:
        return DesignAnalytics::Status::FAIL;
    default:
        return DesignAnalytics::Status::START;
    }
}

/// Empty when one of them is a list or a table, which the platform does not take.
SocialPlatform::Parameters ForSocialPlatform(const Json::Table& parameters) {
    // One nested value empties the whole result, including entries already copied: a number
    // followed by a list gives no parameters at all. The event itself is still logged by the
    // caller.
    SocialPlatform::Parameters copy;
    for (const auto& [name, value] : parameters) {
        if (value.If<Json::List>() || value.If<Json::Table>()) {
            return {};
        }
        // The capture creates the entry before the type is looked at, so a value that the platform
        // type cannot take still leaves its name there, with a default value.
        value.Visit([&target = copy[name]]<class T>(const T& plain) {
            if constexpr (std::is_assignable_v<SocialPlatform::Value&, T>) {
                target = plain;
            }
        });
    }
    return copy;
}

} // namespace

// Names must match exactly, including case. A missing list holds nothing, which is why
// CanSendEvent tests for a missing white list separately.
bool Provider::Holds(const std::optional<EventNames>& list, std::string_view eventName) {
    return list && std::ranges::find(*list, eventName) != list->end();
}

void Provider::ClearLists() {
    m_whiteList.reset();
    m_blackList.reset();
}

// The black list wins: with a and b on the white list and b on the black list, only a passes. A
// white list that is present but empty blocks everything.
bool Provider::CanSendEvent(std::string_view eventName) const {
    return (!m_whiteList || IsEventOnWhiteList(eventName)) && !IsEventOnBlackList(eventName);
}

void Provider::LogAdEvent(std::string_view eventName) {
    if (CanSendEvent(eventName)) {
        LogAdEventInternal(eventName);
    }
}

void Provider::LogEvent(std::string_view eventName, const Parameters& parameters) {
    if (CanSendEvent(eventName)) {
        LogEventInternal(eventName, parameters);
    }
}

void Provider::LogErrorEvent(std::string_view eventName, std::string_view description) {
    if (CanSendEvent(eventName)) {
        LogErrorEventInternal(eventName, description);
    }
}

void Provider::StartTimedEvent(std::string_view eventName, const Parameters& parameters) {
    if (CanSendEvent(eventName)) {
        StartTimedEventInternal(eventName, parameters);
    }
}

void Provider::StopTimedEvent(std::string_view eventName) {
    if (CanSendEvent(eventName)) {
        StopTimedEventInternal(eventName);
    }
}

DesignEventProvider::DesignEventProvider() : Provider("GA") {
    Services::Get<DesignAnalytics>().Initialise();
}

void DesignEventProvider::SendProgressionEvent(int level, int stage, ProgressPhase phase, ProgressState state,
                                               int score) {
    // Level 3, stage 2 is reported as "Level_3" and "Stage_2". Only NO_SCORE, which is -1, becomes
    // an absent score; 0 is sent as a real one.
    Services::Get<DesignAnalytics>().SendProgressionEvent({
        .status = StatusOf(state),
        .level = fmt::format("Level_{}", level),
        .stage = fmt::format("Stage_{}", stage),
        .phase = phase == ProgressPhase::FIGHT_WITH_BOSS ? "Fight_With_Boss" : "Level_Progress",
        .score = score == AnalyticsHandler::NO_SCORE ? std::nullopt : std::optional(score),
    });
}

void DesignEventProvider::LogAdEventInternal(std::string_view /*eventName*/) {
    Services::Get<DesignAnalytics>().SendDesignEvent(AD_DESIGN_EVENT);
}

SocialSdkProvider::SocialSdkProvider() : Provider("Facebook") {
    // The callback checks the state itself, so the app is activated only if the platform reports
    // that it is initialised.
    Services::Get<SocialPlatform>().Initialise([] {
        if (auto& platform = Services::Get<SocialPlatform>(); platform.IsInitialised()) {
            platform.ActivateApp();
        }
    });
}

void SocialSdkProvider::LogEventInternal(std::string_view eventName, const Parameters& parameters) {
    if (auto& platform = Services::Get<SocialPlatform>(); platform.IsInitialised()) {
        platform.LogAppEvent(std::string(eventName), ForSocialPlatform(parameters.value_or(Json::Table())));
    }
}

} // namespace LmAnalytics
