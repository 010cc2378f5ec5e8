/*
 * Builds the default list of settings, one for each value of Systems, and gives the systems their
 * names. The names come from one string that is split on first use and then looked up by enum
 * value, and the constructor sorts by them.
 */
#include "core/tools/DebuggerSettings.h"

#include "core/utils/DictionaryOrder.h"
#include "engine/base/Strings.h"

using SharedSystems::Systems;

void DebuggerSetting::Describe(Engine::Fields<DebuggerSetting>& fields) {
    fields.Add("debugSystem", &DebuggerSetting::m_debugSystem);
    fields.Add("isEnabled", &DebuggerSetting::m_isEnabled);
}

std::string DebuggerSetting::SystemName() const {
    static const std::vector<std::string> NAMES = Engine::Strings::Split(NamesOf(m_debugSystem), ' ');
    const auto index = static_cast<std::size_t>(m_debugSystem);
    // A value beyond the names is shown as its number, so 60 gives "60".
    return index < NAMES.size() ? NAMES[index] : std::to_string(static_cast<int>(m_debugSystem));
}

void DebuggerSettingsScriptable::Describe(Engine::Fields<DebuggerSettingsScriptable>& fields) {
    fields.Add("debuggerSettings", &DebuggerSettingsScriptable::m_debuggerSettings);
    fields.Add("debugConsoleEnabled", &DebuggerSettingsScriptable::m_debugConsoleEnabled);
}

DebuggerSettingsScriptable::DebuggerSettingsScriptable() {
    // The bound is included, so MAX_SYSTEMS gets a setting as well, which makes 50.
    for (int system = 0; system <= static_cast<int>(Systems::MAX_SYSTEMS); ++system) {
        m_debuggerSettings.emplace_back(static_cast<Systems>(system), DEFAULT_SYSTEM_VALUE);
    }
    std::ranges::sort(m_debuggerSettings, DictionaryOrder(), &DebuggerSetting::SystemName);
}

void DebuggerSettingsScriptable::SetAllEnabled(bool value) {
    for (DebuggerSetting& setting : m_debuggerSettings) {
        setting = {setting.DebugSystem(), value};
    }
}
