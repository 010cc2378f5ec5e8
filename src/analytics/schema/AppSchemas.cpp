/*
 * Builds the closed events about the installation, sessions, the device and interface use. The
 * constructors hand an event name to the base class, which stamps the common fields first, and
 * then write their own parameters into the same table. A later write to a key replaces the earlier
 * one, so a value set here wins over the common stamp. These classes add no members of their own,
 * since the manager takes them by copy as ClosedSchema.
 */
#include "analytics/schema/AppSchemas.h"

#include "core/facade/CoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/Application.h"
#include "engine/io/Device.h"
#include "engine/runtime/Application.h"
#include "engine/services/AnalyticsServices.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>

namespace LmAnalytics {
namespace {

// Indexed by the numeric value of InteractionAction, so the order must follow that enum: COLLECT
// is 1 and finds "COLLECT". An action without an entry here makes at() throw std::out_of_range.
constexpr std::array INTERACTION_NAMES{"TOGGLED", "COLLECT", "DOUBLE", "TRIPLE", "ACCEPT", "DECLINE",
                                       "CORRECT", "WRONG",   "CLICK",  "EXIT",   "NONE"};

/// The diagonal, in inches.
constexpr float LARGEST_PHONE_SCREEN = 6.75f;

// Runs after the base constructor, so "android" replaces the platform ID that BaseSchema took from
// the server.
void DescribeBuild(BaseSchema& event) {
    event.SetDictValue(Key::GameDevicePlatform, "android");
    event.SetDictValue(Key::GameDeviceVersion, Application::GetApplicationVersion());
}

} // namespace

SessionSchema::SessionSchema(State state) : ClosedSchema("app_session") {
    SetDictValue(Key::AppActionContext, state == State::STARTED ? "STARTED" : "ENDED");
}

PlayerInstallSchema::PlayerInstallSchema() : ClosedSchema("player_install") {
    DescribeBuild(*this);
}

PlayerCreatedSchema::PlayerCreatedSchema(std::string_view countryCode, const std::vector<std::string>& segmentIDs)
    : ClosedSchema("player_created") {
    const Engine::DeviceFacts& facts = Engine::Services::Get<Engine::Device>().Facts();
    const float dpi = Engine::Services::Get<Engine::Display>().Dpi();
    // Pixels along the diagonal divided by dots per inch: 1080 by 2400 at 400 dpi is about 2632 /
    // 400 = 6.58 inches. A density of zero gives 0 instead of a division by zero, and the device
    // then counts as MOBILE.
    const float diagonal = dpi == 0 ? 0 : glm::length(Engine::Screen::Size()) / dpi;

    DescribeBuild(*this);
    SetDictValue(Key::GameDeviceModel, facts.model);
    SetDictValue(Key::GameDeviceOS, facts.operatingSystem);
    SetDictValue(Key::GameDeviceScreenDPI, dpi);
    SetDictValue(Key::GameDeviceScreenHeight, Engine::Screen::Height());
    SetDictValue(Key::GameDeviceScreenWidth, Engine::Screen::Width());
    SetDictValue(Key::GameDeviceSystemMemory, facts.memoryMegabytes);
    SetDictValue(Key::GameDeviceProcessorType, facts.processor);
    SetIfGiven(Key::GameDeviceCountry, countryCode);
    // Segments "a" and "b" become "a,b". An empty list gives empty text, which is still passed on,
    // whereas an empty country code leaves its key out.
    SetDictValue(Key::GameSegmentID, fmt::to_string(fmt::join(segmentIDs, ",")));
    SetDictValue(Key::GameDeviceScreenSize, diagonal);
    // The comparison is strict, so exactly 6.75 inches is still MOBILE; 1600 by 2560 at 320 dpi is
    // about 9.43 inches and gives TABLET.
    SetDictValue(Key::GameDeviceType, diagonal > LARGEST_PHONE_SCREEN ? "TABLET" : "MOBILE");
    SetIfGiven(Key::GameAppsflyerID, Engine::Services::Get<Engine::InstallAttribution>().GetAttributionId());
}

AdvertisingIDSchema::AdvertisingIDSchema(std::string_view hashedAdvertisingID) : ClosedSchema("hashed_ad_id") {
    SetDictValue(Key::GameAdvertiserID, hashedAdvertisingID);
}

GameLoadedSchema::GameLoadedSchema(int gameBootCount, bool gameSettingsReceived) : ClosedSchema("game_loaded") {
    SetDictValue(Key::GameBootCount, gameBootCount);
    SetDictValue(Key::GameSettingsReceived, gameSettingsReceived);
}

GameSettingsReceivedSchema::GameSettingsReceivedSchema(float gameSettingsDuration, int gameBootCount)
    : ClosedSchema("game_settings_received") {
    SetDictValue(Key::GameSettingsDuration, gameSettingsDuration);
    SetDictValue(Key::GameBootCount, gameBootCount);
}

// Looks up the action's word and delegates to the text constructor, which accepts any word
// unchecked.
PlayerInteractionSchema::PlayerInteractionSchema(std::string_view systemInteractWith,
                                                 InteractionAction interactionAction, int value)
    : PlayerInteractionSchema(systemInteractWith, INTERACTION_NAMES.at(static_cast<std::size_t>(interactionAction)),
                              value) {}

PlayerInteractionSchema::PlayerInteractionSchema(std::string_view systemInteractWith,
                                                 std::string_view interactionAction, int value)
    : ClosedSchema("player_interaction") {
    SetDictValue(Key::AppActionContext, systemInteractWith);
    SetDictValue(Key::AppActionType, interactionAction);
    SetDictValue(Key::AppActionValue, value);
}

IDFAAnsweredSchema::IDFAAnsweredSchema(bool accepted) : ClosedSchema("idfa_answered") {
    SetDictValue(Key::AppActionAccepted, accepted);
}

PlayerNotificationSchema::PlayerNotificationSchema(PushNotificationAcceptance acceptance)
    : ClosedSchema("player_notification") {
    SetDictValue(Key::AppActionContext, acceptance == PushNotificationAcceptance::ACCEPTED ? "accepted" : "rejected");
}

MLOptimiseSchema::MLOptimiseSchema(std::string_view mlName, std::string_view mlValue, std::string_view mlQuestion,
                                   std::string_view mlTreatmentGroup)
    : ClosedSchema("ml_optimise") {
    SetDictValue(Key::GameMLName, mlName);
    SetDictValue(Key::GameMLValue, mlValue);
    SetDictValue(Key::GameMLQuestion, mlQuestion);
    SetDictValue(Key::GameMLTreatmentGroup, mlTreatmentGroup);
}

AttributionStartCalledSchema::AttributionStartCalledSchema() : ClosedSchema("game_appsflyer_start_called") {
    // Read while the event is made, so the core and its use statistics must exist by then.
    SetDictValue(Key::GameBootCount, Vovaduva::Core()->GetUseStats()->GetNumberOfBoots());
}

// The derived structs choose the event name. Description and values come from the setters, which
// must run before the event is handed over by copy.
ConversionSchema::ConversionSchema(std::string_view eventName, std::string_view itemName) : ClosedSchema(eventName) {
    SetDictValue(Key::AppAttributionType, itemName);
}

} // namespace LmAnalytics
