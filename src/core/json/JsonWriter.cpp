/*
 * Encodes a value as JSON text in one recursive pass. JsonEncode makes a Writer, whose WriteValue
 * sends tables, lists and floats to their own methods and the rest to AppendPlain, all of them
 * adding to the shared m_text. A value that cannot be written makes each level return false, and
 * the partial text is dropped with the writer.
 */
#include "core/json/JsonSerializer.h"
#include "core/utils/DictionaryOrder.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace JsonSerializer {

namespace {

using Members = std::vector<const Json::Table::Entry*>;

constexpr std::size_t SPACES_PER_LEVEL = 3;

/// Each Write operation is false when the value cannot be written. `depth` counts the tables and lists around it.
class Writer {
public:
    bool WriteValue(const Json::Value& value, bool isPretty, int depth) {
        if (const auto* table = value.If<Json::Table>()) {
            // Depth is counted as in the reader, so nesting that passes here is not too deep to be
            // read back.
            return depth < MAX_DEPTH && WriteTable(*table, isPretty, depth);
        }
        if (const auto* list = value.If<Json::List>()) {
            return depth < MAX_DEPTH && WriteList(*list, depth);
        }
        if (const auto* number = value.If<float>()) {
            return WriteFloat(*number);
        }
        if (const auto* number = value.If<double>()) {
            return WriteFloat(*number);
        }
        AppendPlain(value);
        return true;
    }

    std::string TakeText() { return std::move(m_text); }

private:
    bool WriteTable(const Json::Table& table, bool isPretty, int depth) {
        Members members;
        for (const auto& member : table) {
            members.push_back(&member);
        }
        if (isPretty) {
            // Only the pointers are sorted, so the table itself keeps its order; names that
            // compare as equal stay in table order.
            std::ranges::stable_sort(members, DictionaryOrder(), &Json::Table::Entry::first);
        }
        // Members of the outermost table get 3 spaces and its closing brace none; one table
        // further in, it is 6 and 3.
        const std::string indent(isPretty ? SPACES_PER_LEVEL * static_cast<std::size_t>(depth + 1) : 0, ' ');
        m_text += isPretty ? "{\n" : "{";
        const char* separator = "";
        for (const auto* member : members) {
            // exchange hands out the empty text once and the comma from then on, so none comes
            // before the first member.
            m_text += std::exchange(separator, isPretty ? ",\n" : ", ") + indent;
            AppendText(member->first);
            m_text += isPretty ? ": " : ":";
            if (!WriteValue(member->second, isPretty, depth + 1)) {
                return false;
            }
        }
        // Only the pretty form may cut the indent: in the compact form it is empty, and substr
        // would throw.
        m_text += isPretty ? "\n" + indent.substr(SPACES_PER_LEVEL) + "}" : "}";
        return true;
    }

    bool WriteList(const Json::List& list, int depth) {
        m_text += '[';
        const char* separator = "";
        for (const Json::Value& item : list) {
            m_text += std::exchange(separator, ", ");
            // Whatever is inside a list is written compactly, even in a pretty text, so tables in
            // it are not sorted either.
            if (!WriteValue(item, false, depth + 1)) {
                return false;
            }
        }
        m_text += ']';
        return true;
    }

    bool WriteFloat(double number) {
        // Zero is set apart so that -0 is written as "0" too. With 15 digits the float 0.1 becomes
        // 0.100000001490116.
        std::string digits = number == 0 ? "0" : fmt::format("{:.15G}", number);
        // The reader takes an exponent only after a point.
        const std::size_t mark = digits.find_first_of(".E");
        if (mark != std::string::npos && digits[mark] == 'E') {
            // "1E+20" becomes "1.0E+20", while "1.5E+20" has its point first and is left alone.
            digits.insert(mark, ".0");
        }
        m_text += digits;
        // NaN or an infinity has been added to the text by now, but this false makes JsonEncode
        // discard it.
        return std::isfinite(number);
    }

    void AppendPlain(const Json::Value& value) {
        if (const auto* text = value.If<std::string>()) {
            AppendText(*text);
        } else if (const auto* narrow = value.If<std::int32_t>()) {
            m_text += std::to_string(*narrow);
        } else if (const auto* wide = value.If<std::int64_t>()) {
            m_text += std::to_string(*wide);
        } else if (const auto* flag = value.If<bool>()) {
            m_text += *flag ? "true" : "false";
        } else {
            // Null ends up here, and so would a new kind of value that has no branch of its own.
            m_text += "null";
        }
    }

    void AppendText(std::string_view text) {
        m_text += '"';
        for (const char32_t codePoint : Engine::Strings::ToCodePoints(text)) {
            AppendCharacter(codePoint);
        }
        m_text += '"';
    }

    void AppendCharacter(std::uint32_t code) {
        constexpr std::u32string_view ESCAPED = U"\"\\\b\t\n\f\r";
        constexpr std::string_view LETTERS = "\"\\btnfr";
        if (const std::size_t known = ESCAPED.find(code); known != std::u32string_view::npos) {
            m_text += {'\\', LETTERS[known]};
        } else if (code >= ' ' && code <= '~') {
            m_text += static_cast<char>(code);
        } else if (code < 0x10000) {
            m_text += fmt::format("\\u{:04x}", code);
        } else {
            // Both halves are below 0x10000, so the recursion goes one level deep. 0x1F600 gives
            // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
            AppendCharacter(0xD800 + ((code - 0x10000) >> 10));
            AppendCharacter(0xDC00 + (code & 0x3FF));
        }
    }

    std::string m_text;
};

} // namespace

std::optional<std::string> JsonEncode(const Json::Value& json, bool isPretty) {
    Writer writer;
    return writer.WriteValue(json, isPretty, 0) ? std::optional(writer.TakeText()) : std::nullopt;
}

} // namespace JsonSerializer
