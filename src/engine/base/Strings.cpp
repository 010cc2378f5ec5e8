/*
 * Works on UTF-8 text byte by byte wherever that is enough, and by code point only where text is
 * converted to or from UTF-32. Case changes, trimming, splitting and replacing look for exact
 * bytes, so the bytes of longer characters pass through a case change untouched. The two
 * conversions share one test for valid code points and one replacement character, so malformed
 * input yields U+FFFD instead of an error. No state is kept between calls.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>

namespace Engine::Strings {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr std::string_view WHITE_SPACE = " \t\r\n";

// Bytes outside first..last are copied as they are. With 'A', 'Z' and 'a', the byte 'C' becomes
// 'C' - 'A' + 'a' = 'c'.
std::string ShiftRange(std::string_view text, char first, char last, char newFirst) {
    std::string result(text);
    for (char& c : result) {
        if (c >= first && c <= last) {
            c = static_cast<char>(c - first + newFirst);
        }
    }
    return result;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool IsScalarValue(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

/// Takes the first code point off `text`, which is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    // Indexed by sequence length. A decoded value below its entry was spelled with more bytes than
    // it needs and is refused: C0 80 gives 0, which is below 0x80.
    constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH = {0, 0, 0x80, 0x800, 0x10000};
    const std::string_view bytes = text;
    // Just the lead byte goes for now. On each malformed path the caller resumes at the very next
    // byte, so a bad sequence can't swallow a good character behind it, and the caller's loop
    // still ends.
    text.remove_prefix(1);
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // The leading one bits of the first byte give the sequence length: none for ASCII, three for
    // E2. A single one bit marks a continuation byte, which can't start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || length > bytes.size()) {
        return REPLACEMENT;
    }
    // Keeps the payload bits of the lead byte; each later byte adds six. For E2 82 AC this gives
    // 2, then 0x82, then 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    if (codePoint < SMALLEST_OF_LENGTH[length] || !IsScalarValue(codePoint)) {
        return REPLACEMENT;
    }
    text.remove_prefix(length - 1);
    return codePoint;
}

} // namespace

std::string ToLower(std::string_view text) {
    return ShiftRange(text, 'A', 'Z', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftRange(text, 'a', 'z', 'A');
}

std::string_view Trim(std::string_view text) {
    // Text of white space alone gives npos here, which min turns into the whole size. On the next
    // line npos + 1 wraps to 0, so empty text stays empty.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. Inserted text is
    // not searched again: replacing "aa" by "a" in "aaa" gives "aa".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    std::string result;
    for (const char c : text) {
        if (IsUnreserved(c) || keep.find(c) != std::string_view::npos) {
            result += c;
        } else {
            // The cast keeps bytes from 0x80 up from being formatted as negative numbers where
            // char is signed. The two bytes of "é" become "%C3%A9".
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeCodePoint(text);
    }
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (char32_t codePoint : codePoints) {
        codePoint = IsScalarValue(codePoint) ? codePoint : REPLACEMENT;
        // Counts the continuation bytes from the thresholds passed: 0x20AC passes two, so two
        // bytes follow the lead.
        const int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
        // Only the low eight bits survive the cast below. With two trailing bytes, 0xFF80 >> 2
        // ends in E0, and 0x20AC >> 12 adds 2, giving the lead byte E2.
        const unsigned marker = trailing == 0 ? 0 : 0xFF80U >> trailing;
        text += static_cast<char>(marker | codePoint >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
        }
    }
    return text;
}

} // namespace Engine::Strings
