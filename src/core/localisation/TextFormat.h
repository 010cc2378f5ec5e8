#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Fills the placeholders of texts that come from translators and designers.
namespace TextFormat {

/// A number or a text to put into a placeholder.
struct Argument {
    template <std::integral Integer>
    Argument(Integer number) : value(static_cast<std::int64_t>(number)) {}
    Argument(float number) : value(number) {}
    Argument(double number) : value(number) {}
    template <std::convertible_to<std::string_view> Text>
    Argument(const Text& text) : value(std::string(std::string_view(text))) {}

    std::variant<std::int64_t, float, double, std::string> value;
};

/// A placeholder is "{0}", or has a style: "{0:D2}" pads an integer with zeros, "{0:F1}" has that many decimals,
/// "{0:N0}" also groups the thousands, and "{0:00.0}" shows the least digits on each side of the point. "{{" and "}}"
/// stand for braces. A text that is malformed or asks for a missing argument is given back unchanged.
std::string FormatList(std::string_view text, std::span<const Argument> arguments);

template <class... Values>
std::string Format(std::string_view text, const Values&... values) {
    const std::vector<Argument> arguments{Argument(values)...};
    return FormatList(text, arguments);
}

/// One number in a style such as "N0"; in its plain form when the style is unknown.
std::string Number(const Argument& number, std::string_view style);

} // namespace TextFormat
