#pragma once

#include <string>
#include <string_view>

/// The key-value store in the data folder. It is read on first use and lives in memory; Save writes it, and so does a
/// regular exit. A key holds one kind of value, and reading it as another gives the fallback.
namespace Engine::Preferences {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the store if it has changed. After a failure, which is logged, the old file stands and the next call tries
/// again.
[[nodiscard]] bool Save();

} // namespace Engine::Preferences
