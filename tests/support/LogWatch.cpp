/*
 * Judges each test by what the engine logged during it. The sink that WatchLog installs stores the
 * messages, ExpectError collects the texts that are allowed, and the listener compares the two at
 * the end of the test. It then clears both lists, so a message logged between two tests counts
 * towards the later one.
 */
#include "support/LogWatch.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>
#include <mutex>

namespace Testing {

namespace {

struct Message {
    Engine::Log::Level level;
    std::string text;

    bool Contains(std::string_view part) const { return text.find(part) != std::string::npos; }
    bool IsErrorWith(std::string_view part) const { return level == Engine::Log::Level::ERROR && Contains(part); }
};

std::mutex s_mutex;
std::vector<Message> s_messages;
std::vector<std::string> s_expected;

class LogListener : public testing::EmptyTestEventListener {
    // GoogleTest passes end events to its listeners last one first, so failures added here precede
    // the default printer's verdict. The mutex is not recursive, so nothing in here may log
    // through the engine.
    void OnTestEnd(const testing::TestInfo& test) override {
        const std::scoped_lock lock(s_mutex);
        for (const Message& message : s_messages) {
            const auto allows = [&message](const std::string& text) { return message.Contains(text); };
            if (message.level == Engine::Log::Level::ERROR && std::ranges::none_of(s_expected, allows)) {
                ADD_FAILURE() << "Unexpected error: " << message.text;
            }
        }
        for (const std::string& text : s_expected) {
            // Only an error meets the expectation; a warning with the same text does not.
            if (std::ranges::none_of(s_messages, [&text](const Message& logged) { return logged.IsErrorWith(text); })) {
                ADD_FAILURE() << "No error contained: " << text;
            }
        }
        // Comes after both checks, so that a failure they add prints the log as well.
        if (test.result()->Failed()) {
            for (const Message& message : s_messages) {
                fmt::print("log: {}\n", message.text);
            }
        }
        s_messages.clear();
        s_expected.clear();
    }
};

} // namespace

void ExpectError(std::string text) {
    s_expected.push_back(std::move(text));
}

bool WasLogged(std::string_view text) {
    const std::scoped_lock lock(s_mutex);
    return std::ranges::any_of(s_messages, [text](const Message& message) { return message.Contains(text); });
}

void WatchLog() {
    Engine::Log::SetSink([](Engine::Log::Level level, std::string_view text) {
        const std::scoped_lock lock(s_mutex);
        s_messages.push_back({level, std::string(text)});
    });
    // GoogleTest takes ownership of its listeners.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<LogListener>().release());
}

} // namespace Testing
