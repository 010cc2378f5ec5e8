#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace StandIn {

using Json = nlohmann::ordered_json;

/// Compact ASCII text; bytes that are not UTF-8 are replaced.
inline std::string ToText(const Json& value) {
    return value.dump(-1, ' ', true, Json::error_handler_t::replace);
}

/// The text under `key`, or an empty one where there is none or it is not text.
inline std::string TextIn(const Json& table, std::string_view key) {
    const auto entry = table.find(key);
    return entry != table.end() && entry->is_string() ? entry->get<std::string>() : "";
}

/// Without the spaces and tabs around it, as a part of a header value is read.
inline std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// Equal but for the case of ASCII letters, as header values and codings are compared.
inline bool IsCaselessly(std::string_view text, std::string_view expected) {
    const auto lower = [](unsigned char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter;
    };
    return std::ranges::equal(text, expected, [&](char a, char b) { return lower(a) == lower(b); });
}

inline std::int64_t EpochMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

/// The "updated_on" of a changed document. Clients keep their copy unless it is later than the one before.
inline std::int64_t StampAfter(std::int64_t previous) {
    return std::max(EpochMilliseconds(), previous + 1);
}

} // namespace StandIn
