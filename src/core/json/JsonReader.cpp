/*
 * Decodes JSON text by recursive descent. The public functions choose which characters mark a
 * float and pass the text to Decode, whose Reader eats it from the front: m_rest shrinks with each
 * token, and nothing is put back. ReadValue picks the kind from what comes next and calls itself
 * through ReadMembers and ReadItems for nested values, filling the caller's value in place. The
 * first malformed piece makes each level return false, and Decode then throws the half-filled
 * value away.
 */
#include "core/json/JsonSerializer.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace JsonSerializer {

namespace {

/// A number that holds one of these characters is a float.
constexpr std::string_view FLOAT_MARKS = ".";
// With these marks "1e5" is the float 100000, while JsonDecode tries it as an integer and fails.
constexpr std::string_view REPLY_FLOAT_MARKS = ".e";

constexpr std::size_t LONGEST_INT32 = 11;

/// The power of ten of the first significant digit of a float's text: 2 for "123.4", -3 for "0.005", 1 for "0.5e2".
double LeadingPower(std::string_view text) {
    const std::size_t exponentAt = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = text.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = std::min(mantissa.find_first_of("123456789"), mantissa.size());
    // In "123.4" the first digit is at 0 and the point at 3, so the power is 3 - 0 - 1 = 2; in
    // "0.005" they are at 4 and 1, so it is -(4 - 1) = -3.
    const double digitsPower =
        first < point ? static_cast<double>(point - first - 1) : -static_cast<double>(first - point);
    if (exponentAt == text.size()) {
        return digitsPower;
    }
    // An exponent beyond even a double's range still says by its sign which way the number is out of range.
    const std::string_view exponent = text.substr(exponentAt + 1);
    const double infinite = exponent.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
    return digitsPower + Engine::Strings::Parse<double>(exponent).value_or(infinite);
}

bool ParseFloat(std::string_view text, Json::Value& value) {
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars reports where the number ends even when it is out of range, so this rejects only
    // malformed text such as "1.2.3".
    if (stop != end) {
        return false;
    }
    // Too small for a float is zero, however far it is beyond a double's range too; too large is an error.
    value = error == std::errc() ? number : 0.0f;
    // "1.0e-50" has the leading power -50 and is read as zero; "1.0e50" has 50 and fails.
    return error == std::errc() || (error == std::errc::result_out_of_range && LeadingPower(text) < 0);
}

bool ParseInteger(std::string_view text, Json::Value& value) {
    constexpr std::int64_t LARGEST = std::numeric_limits<std::int32_t>::max();
    const auto number = Engine::Strings::Parse<std::int64_t>(text);
    if (!number) {
        return false;
    }
    // The length test comes first, so abs never meets the smallest int64, whose magnitude does not
    // fit. "-2147483647" has 11 characters and gives an int32; "-2147483648" fails the magnitude
    // test and gives an int64, as does "000000000007" with its 12 characters.
    const bool isNarrow = text.size() <= LONGEST_INT32 && std::abs(*number) <= LARGEST;
    value = isNarrow ? Json::Value(static_cast<std::int32_t>(*number)) : Json::Value(*number);
    return true;
}

/// Consumes a text from the front. Each Read operation is false when the text is malformed.
class Reader {
public:
    Reader(std::string_view text, std::string_view floatMarks) : m_rest(text), m_floatMarks(floatMarks) {}

    bool ReadValue(Json::Value& value, int depth) {
        if (TakeToken("{")) {
            value = Json::Table();
            // The outermost table or list is at depth 0, so 512 levels are read and the 513th
            // fails, which bounds the recursion.
            return depth < MAX_DEPTH && ReadMembers(*value.If<Json::Table>(), depth + 1);
        }
        if (TakeToken("[")) {
            value = Json::List();
            return depth < MAX_DEPTH && ReadItems(*value.If<Json::List>(), depth + 1);
        }
        if (TakeToken("\"")) {
            value = std::string();
            return ReadText(*value.If<std::string>());
        }
        // These two do not skip white space; the TakeToken calls above have already done so.
        return ReadKeyword(value) || ReadNumber(value);
    }

private:
    bool Take(std::string_view prefix) {
        const bool found = m_rest.starts_with(prefix);
        m_rest.remove_prefix(found ? prefix.size() : 0);
        return found;
    }

    /// Takes `count` characters, or all that are left.
    std::string_view TakeUpTo(std::size_t count) {
        // A search that finds nothing passes npos as the count, and substr cuts that to the whole
        // rest.
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    bool TakeToken(std::string_view token) {
        // The white space stays consumed even when the token does not follow, so the next attempt
        // starts right at the text.
        TakeUpTo(m_rest.find_first_not_of(" \t\n\r"));
        return Take(token);
    }

    /// Commas are optional and may repeat, so they are skipped like white space.
    bool TakeClosing(std::string_view bracket) {
        // Both "[1,,2,]" and "[1 2]" therefore give two items.
        TakeUpTo(m_rest.find_first_not_of(", \t\n\r"));
        return Take(bracket);
    }

    bool ReadMembers(Json::Table& table, int depth) {
        while (!TakeClosing("}")) {
            std::string name;
            // The entry is asked for only once the colon is read. Nested reads change only what is
            // inside that entry, not this table, so the reference to it stays good.
            if (!Take("\"") || !ReadText(name) || !TakeToken(":") || !ReadValue(table[name], depth)) {
                return false;
            }
        }
        return true;
    }

    bool ReadItems(Json::List& list, int depth) {
        while (!TakeClosing("]")) {
            // At the end of the text ReadValue finds nothing to read and fails, so an unclosed
            // list still ends the loop.
            if (!ReadValue(list.emplace_back(), depth)) {
                return false;
            }
        }
        return true;
    }

    // The caller has taken the opening quote. Each round takes a plain run and then one escape;
    // when the text ends before a closing quote, neither is found and the read fails.
    bool ReadText(std::string& text) {
        do {
            AppendValid(text, TakeUpTo(m_rest.find_first_of("\"\\")));
            if (Take("\"")) {
                return true;
            }
        } while (Take("\\") && ReadEscape(text));
        return false;
    }

    /// Malformed UTF-8 becomes U+FFFD here, as the writer would write it, so that what is read is written back alike.
    static void AppendValid(std::string& text, std::string_view raw) {
        // Pure ASCII needs no decoding. A run stops only at a quote, a backslash or the end, and
        // neither mark is ever part of a longer UTF-8 character, so no character is split between
        // runs.
        if (std::ranges::all_of(raw, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
            text += raw;
        } else {
            text += Engine::Strings::FromCodePoints(Engine::Strings::ToCodePoints(raw));
        }
    }

    bool ReadEscape(std::string& text) {
        constexpr std::string_view LETTERS = "\"\\/bfnrt";
        constexpr std::string_view MEANINGS = "\"\\/\b\f\n\r\t";
        if (Take("u")) {
            return ReadCodePoint(text);
        }
        // Without this test the search below would look for an empty text, find it at position 0
        // and add a quote.
        if (m_rest.empty()) {
            return false;
        }
        // The two lists pair up by position: "n" is at 5 in the first, and the line feed at 5 in
        // the second.
        if (const std::size_t known = LETTERS.find(TakeUpTo(1)); known != std::string_view::npos) {
            text += MEANINGS[known];
            return true;
        }
        // An unknown escape is dropped with all the bytes of its character.
        while (!m_rest.empty() && (m_rest.front() & 0xC0) == 0x80) {
            m_rest.remove_prefix(1);
        }
        return true;
    }

    bool ReadCodePoint(std::string& text) {
        std::uint32_t code = 0;
        if (!ReadCodeUnit(code)) {
            return false;
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!Take("\\u") || !ReadCodeUnit(low) || low < 0xDC00 || low > 0xDFFF) {
                return false;
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        text += Engine::Strings::FromCodePoints(std::u32string(1, code));
        return true;
    }

    bool ReadCodeUnit(std::uint32_t& code) {
        const std::string_view digits = TakeUpTo(4);
        const char* end = digits.data() + digits.size();
        // Fewer than four characters may be left near the end of the text, and ptr reaches the end
        // only when each of them is a hexadecimal digit.
        return digits.size() == 4 && std::from_chars(digits.data(), end, code, 16).ptr == end;
    }

    bool ReadKeyword(Json::Value& value) {
        if (Take("true")) {
            value = true;
        } else if (Take("false")) {
            value = false;
        } else if (Take("null")) {
            value = nullptr;
        } else {
            return false;
        }
        return true;
    }

    bool ReadNumber(Json::Value& value) {
        const std::string_view text = TakeUpTo(m_rest.find_first_not_of("0123456789+-.eE"));
        // The search gives npos for an empty run, so this refuses that as well as "+5" and ".5".
        if (text.find_first_of("-0123456789") != 0) {
            return false;
        }
        const bool isFloat = text.find_first_of(m_floatMarks) != std::string_view::npos;
        return isFloat ? ParseFloat(text, value) : ParseInteger(text, value);
    }

    // What is still to be read. It is a view of the caller's text, which must outlive the reader;
    // the decoded values hold copies.
    std::string_view m_rest;
    std::string_view m_floatMarks;
};

Json::Value Decode(std::string_view json, std::string_view floatMarks, bool& success) {
    Json::Value value;
    success = Reader(json, floatMarks).ReadValue(value, 0);
    if (!success) {
        value = nullptr;
    }
    return value;
}

} // namespace

Json::Value JsonDecode(std::string_view json) {
    bool success = false;
    return JsonDecode(json, success);
}

Json::Value JsonDecode(std::string_view json, bool& success) {
    return Decode(json, FLOAT_MARKS, success);
}

Json::Value JsonDecode(std::span<const std::uint8_t> json) {
    std::string text(json.size(), '\0');
    std::ranges::transform(json, text.begin(),
                           [](std::uint8_t byte) { return byte < 0x80 ? static_cast<char>(byte) : '?'; });
    return JsonDecode(text);
}

Json::Value JsonDecodeReply(std::string_view json) {
    // The flag is dropped, so a reply of "null" and one that does not parse look the same to the
    // caller.
    bool success = false;
    return Decode(json, REPLY_FLOAT_MARKS, success);
}

} // namespace JsonSerializer
