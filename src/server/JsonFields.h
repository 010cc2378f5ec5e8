#pragma once

#include "records/model/RecordFields.h"

#include <optional>

/// Reads the members of tables that come from outside. One that is missing or of the wrong shape counts as absent.
namespace JsonFields {

/// Empty, zero or false when absent.
template <class T>
const T& Get(const Json::Table& table, std::string_view key) {
    static const T ABSENT{};
    const T* found = Json::Find<T>(table, key);
    return found ? *found : ABSENT;
}

/// An integer of either width.
inline std::optional<std::int64_t> Integer(const Json::Table& table, std::string_view key) {
    if (const auto* narrow = Json::Find<std::int32_t>(table, key)) {
        return *narrow;
    }
    const auto* wide = Json::Find<std::int64_t>(table, key);
    return wide ? std::optional(*wide) : std::nullopt;
}

/// The texts of a list.
inline std::vector<std::string> Texts(const Json::Table& table, std::string_view key) {
    std::vector<std::string> texts;
    for (const Json::Value& element : Get<Json::List>(table, key)) {
        if (const auto* text = element.If<std::string>()) {
            texts.push_back(*text);
        }
    }
    return texts;
}

} // namespace JsonFields
