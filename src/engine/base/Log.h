#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

/// The engine's log. Any thread may write to it.
namespace Engine::Log {

enum class Level { INFO, WARNING, ERROR };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every later message to `sink` and returns the sink it replaces. An empty sink means standard error.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view message);

/// Logs the exception being handled as an error. Call it only from a catch block.
void CurrentException();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::INFO, fmt::format(format, std::forward<Args>(args)...));
}

/// For trouble that comes from outside and that the game rides out, such as a lost connection or a damaged file.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::WARNING, fmt::format(format, std::forward<Args>(args)...));
}

/// For mistakes in code or assets. An error fails any test that did not expect it.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine::Log

namespace Engine {

/// Runs `call`. An exception that escapes it is logged and goes no further; the result is then false.
template <class Call>
bool Guarded(Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

} // namespace Engine
