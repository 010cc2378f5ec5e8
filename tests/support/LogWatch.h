#pragma once

#include <string>
#include <string_view>

/// The test program watches the engine's log and fails any test that logs an error it did not expect.
namespace Testing {

/// Lets the current test log errors that contain `text`, and fails it if it logs none.
void ExpectError(std::string text);

/// Whether the current test has logged a message of any level that contains `text`.
bool WasLogged(std::string_view text);

/// Starts watching. Called once, by main.
void WatchLog();

} // namespace Testing
