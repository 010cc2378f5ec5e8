#pragma once

#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// Decoded JSON. Number kinds are kept apart because records, signatures and analytics depend on them.
namespace Json {

class Value;
using List = std::vector<Value>;
using Table = Engine::OrderedMap<std::string, Value>;

/// Null, or exactly one of bool, int32, int64, float, double, text, list and table. The reader never gives a double.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Value(Bool value) : m_value(value) {}
    Value(std::int32_t value) : m_value(value) {}
    Value(std::int64_t value) : m_value(value) {}
    Value(float value) : m_value(value) {}
    Value(double value) : m_value(value) {}
    Value(const char* value) : m_value(std::string(value)) {}
    Value(std::string_view value) : m_value(std::string(value)) {}
    Value(std::string value) : m_value(std::move(value)) {}
    Value(List value) : m_value(std::move(value)) {}
    Value(Table value) : m_value(std::move(value)) {}

    // Out of line, so that the variant's recursive machinery is compiled once.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }

    /// The value when it is exactly a T, else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&m_value);
    }
    template <class T>
    T* If() {
        return std::get_if<T>(&m_value);
    }

    /// Calls `visitor` with the value; null arrives as std::monostate.
    template <class Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), m_value);
    }

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, List, Table> m_value;
};

/// The member `key` of `table` when it is exactly a T, else null.
template <class T>
const T* Find(const Table& table, std::string_view key) {
    const Value* value = table.Find(key);
    return value ? value->If<T>() : nullptr;
}

} // namespace Json
