/*
 * Defines Value's memberwise copying, moving and comparison; kinds must match too, so int32 1
 * differs from int64 1.
 */
#include "core/json/Json.h"

namespace Json {

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

bool Value::operator==(const Value& other) const = default;

} // namespace Json
