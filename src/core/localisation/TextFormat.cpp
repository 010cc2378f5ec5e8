/*
 * Replaces numbered placeholders in a text with formatted arguments. FormatList scans the text and
 * gives what stands between two braces to Fill, which picks the argument and passes its style on
 * to Styled. Styled has ParseStyle turn the style into a NumberStyle, writes the number with its
 * decimals and lets Arrange pad and group it. A failure travels back as nullopt, on which
 * FormatList returns the whole text as it came and Number uses the plain form.
 */
#include "core/localisation/TextFormat.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace TextFormat {
namespace {

// Bounds the output a style can ask for: "D1000000" is refused instead of padded to that length.
constexpr std::size_t MOST_DIGITS = 99;

struct NumberStyle {
    std::size_t wholeDigits = 1;
    std::size_t decimals = 0;
    bool grouped = false;
    bool integersOnly = false;
};

std::optional<NumberStyle> ParseZeros(std::string_view style) {
    const std::vector<std::string> sides = Engine::Strings::Split(style, '.');
    if (sides.size() > 2 || style.size() > MOST_DIGITS || style.find_first_not_of("0.") != std::string_view::npos) {
        return std::nullopt;
    }
    return NumberStyle{.wholeDigits = sides[0].size(), .decimals = sides.size() == 2 ? sides[1].size() : 0};
}

/// A pattern such as "#,##0" or "#,##0.00": a comma groups the thousands, and the zeros are the least digits.
std::optional<NumberStyle> ParsePattern(std::string_view style) {
    std::string zeros(style);
    std::erase(zeros, '#');
    // "#,##0.00" is reduced to "0.00" with grouping on, which gives one whole digit and two
    // decimals.
    const bool grouped = std::erase(zeros, ',') > 0;
    std::optional<NumberStyle> parsed = ParseZeros(zeros);
    if (parsed) {
        parsed->grouped = grouped;
    }
    return parsed;
}

std::optional<NumberStyle> ParseStyle(std::string_view style) {
    if (style.starts_with('0')) {
        return ParseZeros(style);
    }
    if (style.starts_with('#')) {
        return ParsePattern(style);
    }
    const std::string letter = Engine::Strings::ToUpper(style.substr(0, 1));
    // Applies when the letter stands alone: "D" means "D1", while "F" and "N" show two decimals.
    const std::size_t usualDigits = letter == "D" ? 1 : 2;
    const auto digits = style.size() > 1 ? Engine::Strings::Parse<std::size_t>(style.substr(1)) : usualDigits;
    if (!digits || *digits > MOST_DIGITS) {
        return std::nullopt;
    }
    if (letter == "D") {
        return NumberStyle{.wholeDigits = *digits, .integersOnly = true};
    }
    if (letter == "F" || letter == "N") {
        return NumberStyle{.decimals = *digits, .grouped = letter == "N"};
    }
    return std::nullopt;
}

/// Pads and groups a number that already has its decimals.
std::string Arrange(std::string number, const NumberStyle& style) {
    // A value that rounds to zero loses its sign: -0.04 with one decimal arrives as "-0.0" and
    // leaves as "0.0".
    if (number.find_first_not_of("-0.") == std::string::npos) {
        std::erase(number, '-');
    }
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(number.find_first_not_of("0123456789", first), number.size());
    // "-7" with three whole digits becomes "-07" and then "-007". A number without digits, such as
    // "inf", has `end` equal to `first` and is not padded.
    for (; end - first < style.wholeDigits && end > first; ++end) {
        number.insert(first, "0");
    }
    // Works from the right: "1234567" becomes "1234,567" and then "1,234,567". Counting from
    // `first` keeps a comma from following the minus sign.
    while (style.grouped && end > first + 3) {
        end -= 3;
        number.insert(end, ",");
    }
    return number;
}

std::string Plain(const Argument& argument) {
    // Each type is formatted as itself, so a float 0.1 gives "0.1" and not the longer digits of
    // its double value.
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, argument.value);
}

std::optional<std::string> Styled(const Argument& argument, std::string_view styleText) {
    if (styleText.empty() || std::holds_alternative<std::string>(argument.value)) {
        return Plain(argument);
    }
    const std::optional<NumberStyle> style = ParseStyle(styleText);
    const bool isInteger = std::holds_alternative<std::int64_t>(argument.value);
    if (!style || (style->integersOnly && !isInteger)) {
        return std::nullopt;
    }
    // Integers never pass through floating point, which cannot hold every 64-bit value. Their
    // decimals are added as zeros: 1234 in "N2" becomes "1234.00", then "1,234.00".
    if (isInteger) {
        return Arrange(Plain(argument) + (style->decimals > 0 ? "." : "") + std::string(style->decimals, '0'), *style);
    }
    const auto* single = std::get_if<float>(&argument.value);
    const double number = single ? static_cast<double>(*single) : std::get<double>(argument.value);
    return Arrange(fmt::format("{:.{}f}", number, style->decimals), *style);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const Argument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const auto index = Engine::Strings::Parse<std::size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        return std::nullopt;
    }
    return Styled(arguments[*index], colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

} // namespace

std::string FormatList(std::string_view text, std::span<const Argument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character != '{' && character != '}') {
            result += character;
        } else if (text.substr(at + 1).starts_with(character)) {
            // Steps over the second brace of a pair, so "{{0}}" gives "{0}" and no placeholder.
            result += text[++at];
        } else {
            // A lone closing brace is treated like an opening one that is never closed: both make
            // the text malformed.
            const std::size_t close = character == '{' ? text.find('}', at) : std::string_view::npos;
            const auto filled =
                close == std::string_view::npos ? std::nullopt : Fill(text.substr(at + 1, close - at - 1), arguments);
            if (!filled) {
                return std::string(text);
            }
            result += *filled;
            // Scanning goes on behind the placeholder, so braces inside an argument are not read
            // as placeholders.
            at = close;
        }
    }
    return result;
}

std::string Number(const Argument& number, std::string_view style) {
    return Styled(number, style).value_or(Plain(number));
}

} // namespace TextFormat
