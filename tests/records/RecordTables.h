#pragma once

#include "core/json/JsonSerializer.h"
#include "records/model/ServerObjectBase.h"

#include <gmock/gmock.h>

#include <ostream>

namespace Json {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << JsonSerializer::JsonEncode(value).value_or("(not writable)");
}

} // namespace Json

namespace Testing {

/// Throws, which fails the test, when the text is not a JSON object.
inline Json::Table TableOf(const std::string& json) {
    const Json::Value value = JsonSerializer::JsonDecodeReply(json);
    if (!value.If<Json::Table>()) {
        throw std::invalid_argument("Not a table: " + json);
    }
    return *value.If<Json::Table>();
}

template <class T>
T Parsed(const std::string& json) {
    T record;
    EXPECT_TRUE(record.ParseResponse(TableOf(json))) << json;
    return record;
}

/// Fails for each value of `given` that `written` lacks or holds differently. Numbers may differ in kind.
inline void ExpectHolds(const Json::Value& written, const Json::Value& given, const std::string& path = "") {
    if (given.If<Json::Table>() && written.If<Json::Table>()) {
        for (const auto& [key, member] : *given.If<Json::Table>()) {
            const Json::Value* found = written.If<Json::Table>()->Find(key);
            ASSERT_TRUE(found) << "unknown key " << path << "/" << key;
            ExpectHolds(*found, member, std::string(path).append("/").append(key));
        }
    } else if (given.If<Json::List>() && written.If<Json::List>()) {
        const Json::List& items = *given.If<Json::List>();
        ASSERT_EQ(written.If<Json::List>()->size(), items.size()) << path;
        for (std::size_t i = 0; i < items.size(); ++i) {
            ExpectHolds((*written.If<Json::List>())[i], items[i], path + "/" + std::to_string(i));
        }
    } else {
        EXPECT_EQ(JsonSerializer::JsonEncode(written), JsonSerializer::JsonEncode(given)) << path;
    }
}

} // namespace Testing
