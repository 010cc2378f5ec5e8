#pragma once

#include "core/json/Json.h"

#include <string>

/// The framework's own logger. Its output is switched off: use Engine::Log for a message that should appear.
namespace Debugger {

enum class Severity { MESSAGE = 1, WARNING = 16, ERROR = 256 };
enum class Colour { WHITE, RED, BLUE, GREEN, YELLOW, BLACK };

constexpr std::string_view DEBUG_STRING_WITH_COLOUR = "<color=#{0}>{1}</color>";
constexpr std::string_view PREFS_IM_GUI_ON = "IM_GUI_ON";

struct System {
    std::string name = "DEFAULT";
    bool enableLogging = false;
};

/// Loads the settings asset, if there is one, so that a mistake in it shows at once.
void Init();

// These accept anything and do nothing.
void Log(const auto&...) {}
void Warning(const auto&...) {}
void Error(const auto&...) {}
void Assert(const auto&...) {}
void LogHashtableAsJson(const auto&...) {}
void PrintHashTableAsServerObject(const auto&...) {}
void PrintDictionaryAsServerObject(const auto&...) {}
void PrintHashTableKeys(const auto&...) {}
void EnableDebugPopups(const auto&...) {}
void SetLoggingEnabled(const auto&...) {}
void EnableAllSystems(const auto&...) {}
void SetLoggingLevel(const auto&...) {}
void CloseFileStream(const auto&...) {}

void IgnoreStackTrace(std::string stackTrace);

/// As hexadecimal red, green, blue and alpha.
std::string_view GetColour(Colour colour);

std::string GetTabs(int level);

/// The table with an entry to a line, indented by `level` tabs. It starts with a line break and is not JSON.
std::string ServerObjectAsString(const Json::Table& table, int level = 0);

} // namespace Debugger
