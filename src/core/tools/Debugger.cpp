/*
 * Turns a JSON table into indented text for people to read, loads the settings asset, gives colour
 * codes and collects stack traces. ServerObjectAsString, ValueAsString and ListAsString call one
 * another down through nested values, and TextOf ends the descent at a plain one. The level handed
 * down counts tabs, and a table or list closes at the level it was given.
 */
#include "core/tools/Debugger.h"

#include "core/json/JsonSerializer.h"
#include "core/tools/DebuggerSettings.h"
#include "engine/base/RunStatic.h"

#include <fmt/format.h>

#include <set>

namespace Debugger {
namespace {

Engine::RunStatic<std::set<std::string>> s_ignoreDebug;

std::string NewLine(int level) {
    return "\n" + GetTabs(level);
}

/// Unlike JSON, this form also has a text for NaN and the infinities.
std::string TextOf(const Json::Value& value) {
    return value.Visit([&]<class Kind>(const Kind& held) -> std::string {
        // The test for bool comes first because bool is arithmetic too, and fmt would write it in
        // lower case.
        if constexpr (std::is_same_v<Kind, bool>) {
            return held ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<Kind> || std::is_same_v<Kind, std::string>) {
            return fmt::to_string(held);
        } else {
            return JsonSerializer::JsonEncode(value).value_or("[...]");
        }
    });
}

std::string ListAsString(const Json::List& list, int level) {
    std::string text = "[";
    for (const Json::Value& element : list) {
        if (const auto* table = element.If<Json::Table>()) {
            text += ServerObjectAsString(*table, level);
        } else {
            text += NewLine(level + 1) + (element.IsNull() ? " null" : TextOf(element));
        }
        // The last element, known by its address, gets no comma unless it is null. So 1 and null
        // come out as "1," and " null,".
        if (element.IsNull() || &element != &list.back()) {
            text += ',';
        }
    }
    return text + NewLine(level) + "]";
}

/// What follows the key of an entry.
std::string ValueAsString(const Json::Value& value, int level) {
    if (const auto* list = value.If<Json::List>()) {
        return ": " + ListAsString(*list, level);
    }
    if (const auto* table = value.If<Json::Table>()) {
        return " : " + ServerObjectAsString(*table, level);
    }
    return value.If<std::string>() ? " : \"" + TextOf(value) + '"' : " : " + TextOf(value);
}

} // namespace

void Init() {
    Engine::LoadData<DebuggerSettingsScriptable>(DebuggerSettingsScriptable::SCRIPTABLE_RESOURCES_PATH);
}

void IgnoreStackTrace(std::string stackTrace) {
    s_ignoreDebug->insert(std::move(stackTrace));
}

std::string_view GetColour(Colour colour) {
    // These stand in the order of Colour: YELLOW is 4 and gives FFFF00FF. A value outside the enum
    // gets the first code, even a negative one, which the cast makes huge.
    constexpr std::array CODES{"C0C0C0FF", "FF0000FF", "00FFFFFF", "00FF00FF", "FFFF00FF", "000000FF"};
    const auto index = static_cast<std::size_t>(colour);
    return CODES[index < CODES.size() ? index : 0];
}

std::string GetTabs(int level) {
    // Without the clamp a negative level would become a huge string length.
    return std::string(std::max(level, 0), '\t');
}

std::string ServerObjectAsString(const Json::Table& table, int level) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : table) {
        entries.push_back(fmt::format("{}\"{}\"{}", NewLine(level + 1), key, ValueAsString(value, level + 1)));
    }
    // Argument 0 serves both line breaks, and a doubled brace prints a single one.
    return fmt::format("{0}{{{1}{0}}}", NewLine(level), fmt::join(entries, ","));
}

} // namespace Debugger
