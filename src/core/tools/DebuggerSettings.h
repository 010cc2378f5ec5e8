/*
 * Holds the list of logging systems and a switch for each setting made from it. The enum and the
 * text in NamesOf are two copies of one list, tied together only by position, and SystemName
 * relies on that to find a name. DebuggerSettingsScriptable owns the settings and gives them out
 * for reading, so a switch changes through SetAllEnabled or by loading.
 */
#pragma once

#include "engine/resources/Fields.h"

namespace SharedSystems {

/// The parts of the framework that log under a name of their own.
enum class Systems {
    // Values count up from 0 without gaps, because they serve as indexes into the names. A new
    // system needs its name at the same place in NamesOf, or the later ones get the wrong name.
    SERVER,
    OS_MESSAGES,
    HTTP_REQUEST,
    HTTP_RESPONSE,
    SERVER_OBJECT,
    SERVER_CACHE,
    ANALYTICS,
    UA_ANALYTICS,
    AUDIO,
    SCREEN_MANAGER,
    POPUP_MANAGER,
    DRAG_AND_DROP,
    QUEST,
    UIIMAGE_PICKER,
    CAMERA_FEED,
    CORE,
    WEB_IMAGE,
    SOCIAL_HELPER,
    MARKET,
    ADS,
    GDPR,
    TEXT_MANAGER,
    UPGRADES_SERVER,
    ATTRIBUTION_PROVIDER,
    DEBUG_UTILS,
    MENU_MEDIATOR,
    NOTIFICATIONS,
    SAVE_DATA,
    GAMEPLAY_VIDEO,
    CROSS_PROMOTION,
    GAME_SETTINGS,
    MUTATION_HISTORY,
    SPECIAL_OFFER,
    XPSYSTEM,
    ECONOMY,
    THEME_MANAGER,
    NETWORK_MANAGER,
    SUBSCRIPTIONS,
    PLAYER,
    HAPTICS,
    FORCE_AB_TEST,
    CLIENT_AB,
    ATTRIBUTION,
    RATING,
    ANALYTICS_V2,
    GAME_CORE,
    XPROMO,
    WEB_RESOURCES,
    LOADING,
    // Has the value 49 and a name of its own, and ends the loop that makes the default settings.
    MAX_SYSTEMS,
};

// The argument tells which enum is meant, and its value is not used. The names are split at
// spaces, so each piece but the last must end in one: without it AUDIO and SCREEN_MANAGER would
// become one name and those after them would move down by one.
constexpr std::string_view NamesOf(Systems) {
    return "SERVER OS_MESSAGES HTTP_REQUEST HTTP_RESPONSE SERVER_OBJECT SERVER_CACHE ANALYTICS UA_ANALYTICS AUDIO "
           "SCREEN_MANAGER POPUP_MANAGER DRAG_AND_DROP QUEST UIIMAGE_PICKER CAMERA_FEED CORE WEB_IMAGE SOCIAL_HELPER "
           "MARKET ADS GDPR TEXT_MANAGER UPGRADES_SERVER ATTRIBUTION_PROVIDER DEBUG_UTILS MENU_MEDIATOR NOTIFICATIONS "
           "SAVE_DATA GAMEPLAY_VIDEO CROSS_PROMOTION GAME_SETTINGS MUTATION_HISTORY SPECIAL_OFFER XPSYSTEM ECONOMY "
           "THEME_MANAGER NETWORK_MANAGER SUBSCRIPTIONS PLAYER HAPTICS FORCE_AB_TEST CLIENT_AB ATTRIBUTION RATING "
           "ANALYTICS_V2 GAME_CORE XPROMO WEB_RESOURCES LOADING MAX_SYSTEMS";
}

} // namespace SharedSystems

/// Whether one system may log.
class DebuggerSetting {
public:
    static void Describe(Engine::Fields<DebuggerSetting>& fields);

    // Gives SERVER, the value 0, switched off.
    DebuggerSetting() = default;
    DebuggerSetting(SharedSystems::Systems system, bool enabled) : m_debugSystem(system), m_isEnabled(enabled) {}

    SharedSystems::Systems DebugSystem() const { return m_debugSystem; }
    bool IsEnabled() const { return m_isEnabled; }

    /// As "WEB_IMAGE".
    std::string SystemName() const;

    DebuggerSetting Clone() const { return *this; }

private:
    SharedSystems::Systems m_debugSystem{};
    bool m_isEnabled = false;
};

/// The logger's settings asset.
class DebuggerSettingsScriptable {
public:
    static constexpr std::string_view SCRIPTABLE_RESOURCES_PATH = "DebuggerSettings/DebuggerSettings";
    static constexpr bool DEFAULT_SYSTEM_VALUE = false;

    static void Describe(Engine::Fields<DebuggerSettingsScriptable>& fields);

    /// Holds a setting for every system, sorted by name.
    DebuggerSettingsScriptable();
    // Takes the list as it is, without sorting it or adding systems that it lacks.
    explicit DebuggerSettingsScriptable(std::vector<DebuggerSetting> settings)
        : m_debuggerSettings(std::move(settings)) {}

    const std::vector<DebuggerSetting>& DebuggerSettings() const { return m_debuggerSettings; }
    bool DebugConsoleEnabled() const { return m_debugConsoleEnabled; }

    void SetAllEnabled(bool value);

private:
    std::vector<DebuggerSetting> m_debuggerSettings;
    bool m_debugConsoleEnabled = true;
};
