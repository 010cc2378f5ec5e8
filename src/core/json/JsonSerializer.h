#pragma once

#include "core/json/Json.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The JSON text codec of save data, analytics and the server client. Any thread may use it.
///
/// A number with a point is read as a float. Any other is an int32 when it has at most 11 characters and its magnitude
/// fits, and otherwise an int64, so "1E5" does not parse. Stray commas, unknown escapes and whatever follows the first
/// value are passed over.
namespace JsonSerializer {

/// Tables and lists nested deeper than this are neither read nor written.
inline constexpr int MAX_DEPTH = 512;

/// Null when the text does not parse.
Json::Value JsonDecode(std::string_view json);

/// `success` tells the text "null" from one that does not parse.
Json::Value JsonDecode(std::string_view json, bool& success);

/// Reads the bytes as ASCII: any other byte becomes "?".
Json::Value JsonDecode(std::span<const std::uint8_t> json);

/// As JsonDecode, for text from the server, where a number with a lower-case "e" is a float even without a point.
Json::Value JsonDecodeReply(std::string_view json);

/// Pure ASCII text; none when the value holds NaN or an infinity. A whole float is written as an integer.
/// The compact form keeps a table's order; the pretty one sorts it.
std::optional<std::string> JsonEncode(const Json::Value& json, bool isPretty = false);

} // namespace JsonSerializer
