/*
 * Casts one JSON value to one scalar field. ReadScalar picks a branch by the kind of the value and
 * the type of the field. FromNumber and FromText do the casting and return nothing when the value
 * does not fit, which Assign turns into FAILED without touching the field. Kinds that cannot be
 * cast are IGNORED, and the caller decides what that means for its form.
 */
#include "records/model/RecordFields.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace RecordFields {

namespace {

// Leaves out bool, which C++ counts as integral, so that a true is not cast to 1.
template <class T>
concept Number = std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> || std::same_as<T, float>;

/// Commas before the point separate thousands.
std::string WithoutGroupSeparators(std::string_view text) {
    // A text with no point or exponent gives npos, which has to be cut to the length because
    // substr throws beyond the end. "1,234.5" splits at 5 and becomes "1234.5".
    const std::size_t whole = std::min(text.find_first_of(".eE"), text.size());
    return Engine::Strings::ReplaceAll(text.substr(0, whole), ",", "").append(text.substr(whole));
}

template <class To>
std::optional<To> FromText(std::string_view text) {
    if constexpr (std::integral<To>) {
        return Engine::Strings::Parse<To>(text);
    } else {
        const auto number = Engine::Strings::Parse<To>(WithoutGroupSeparators(text));
        // Infinity and NaN count as malformed.
        return number && std::isfinite(*number) ? number : std::nullopt;
    }
}

/// None when the number is beyond To's range.
template <class To, Number From>
std::optional<To> FromNumber(From number) {
    if constexpr (std::same_as<To, std::string>) {
        return fmt::format("{}", number);
    } else if constexpr (std::floating_point<To>) {
        return static_cast<To>(number);
    } else if constexpr (std::integral<From>) {
        return std::in_range<To>(number) ? std::optional(static_cast<To>(number)) : std::nullopt;
    } else {
        // Unlike the largest integer, the smallest is exact as a float.
        constexpr auto SMALLEST = static_cast<float>(std::numeric_limits<To>::min());
        // For a 32-bit field the number must be at least -2147483648 and below 2147483648. NaN
        // fails both comparisons and gives nothing.
        return number >= SMALLEST && number < -SMALLEST ? std::optional(Engine::RoundToInt<To>(number)) : std::nullopt;
    }
}

template <class T>
Outcome Assign(T& field, std::optional<T> value) {
    if (!value) {
        return Outcome::FAILED;
    }
    field = std::move(*value);
    return Outcome::TAKEN;
}

} // namespace

template <Scalar T>
Outcome ReadScalar(T& field, const Json::Value& value) {
    constexpr bool IS_CASTABLE = !std::same_as<T, bool> && !std::same_as<T, Json::Table>;
    return value.Visit([&field]<class Kind>(const Kind& given) {
        if constexpr (std::same_as<Kind, T>) {
            field = given;
            return Outcome::TAKEN;
        } else if constexpr (IS_CASTABLE && Number<Kind>) {
            return Assign(field, FromNumber<T>(given));
        } else if constexpr (IS_CASTABLE && std::same_as<Kind, std::string>) {
            return Assign(field, FromText<T>(given));
        } else {
            return Outcome::IGNORED;
        }
    });
}

// The body of ReadScalar stands in this file, so each type that Scalar admits needs its own line
// here to link.
template Outcome ReadScalar(bool&, const Json::Value&);
template Outcome ReadScalar(std::int32_t&, const Json::Value&);
template Outcome ReadScalar(std::int64_t&, const Json::Value&);
template Outcome ReadScalar(float&, const Json::Value&);
template Outcome ReadScalar(double&, const Json::Value&);
template Outcome ReadScalar(std::string&, const Json::Value&);
template Outcome ReadScalar(Json::Table&, const Json::Value&);

} // namespace RecordFields
