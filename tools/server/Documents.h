#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

namespace StandIn {

using Json = nlohmann::ordered_json;

/// Compact ASCII text; bytes that are not UTF-8 are replaced.
inline std::string ToText(const Json& value) {
    return value.dump(-1, ' ', true, Json::error_handler_t::replace);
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
