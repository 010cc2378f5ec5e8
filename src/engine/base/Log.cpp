/*
 * Passes messages to one shared sink, or to standard error when none is set, with a mutex keeping
 * writes and sink changes apart.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <exception>
#include <mutex>

namespace Engine::Log {

namespace {

std::mutex s_mutex;
Sink s_sink;

std::string_view PrefixOf(Level level) {
    switch (level) {
    case Level::WARNING:
        return "warning: ";
    case Level::ERROR:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(s_mutex);
    return std::exchange(s_sink, std::move(sink));
}

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(s_mutex);
    if (s_sink) {
        // The sink runs with the mutex held, so it must not log or call SetSink itself.
        s_sink(level, message);
    } else {
        std::fputs(fmt::format("{}{}\n", PrefixOf(level), message).c_str(), stderr);
    }
}

void CurrentException() {
    try {
        // Rethrowing gives the exception being handled a type to catch.
        throw;
    } catch (const std::exception& exception) {
        Write(Level::ERROR, exception.what());
    } catch (...) {
        Write(Level::ERROR, "An exception of an unknown type was thrown");
    }
}

} // namespace Engine::Log
