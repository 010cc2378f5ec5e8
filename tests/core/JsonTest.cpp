/*
 * Pins down which JSON texts are read, which are refused and what is written, mostly by walking
 * tables of cases. Decoding tells failure apart from a literal null through its success flag,
 * whereas encoding returns a result that tests false. The reader and the writer are checked
 * against each other where they have to agree, as on the nesting limit and on the form of
 * exponents.
 */
#include "core/json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Json::List;
using Json::Table;
using Json::Value;
using JsonSerializer::JsonDecode;
using JsonSerializer::JsonDecodeReply;
using JsonSerializer::JsonEncode;

// Used in both directions: the text is the input when reading and the expected output when
// writing.
struct Case {
    std::string text;
    Value value;
};

// Builds lists inside each other, so a depth of 2 gives [[]].
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Json, ReadsEachKindExactly) {
    // The expected values spell out the number's kind: 2147483647 is a plain int, while
    // 2147483648, -2147483648 and the zero-padded 1 are 64-bit. Numbers too small for a float
    // become 0 however long the exponent is. Stray commas are skipped, a repeated key keeps its
    // first place with its last value, and an unknown escape vanishes together with its character.
    const Case cases[] = {
        {R"( {"a": 1, "b": 2.5, "c": "x", "d": [true, false, null]} )",
         Table{{"a", 1}, {"b", 2.5f}, {"c", "x"}, {"d", List{true, false, nullptr}}}},
        {"2147483647", 2147483647},
        {"-2147483647", -2147483647},
        {"2147483648", std::int64_t{2147483648}},
        {"-2147483648", std::int64_t{-2147483648}},
        {"000000000001", std::int64_t{1}},
        {"1.5E3", 1500.0f},
        {"1.0e-60", 0.0f},
        {"[123.456e-789, -0.5e-400, 0.1e-2147483649, 0.000001e-99999999999999999999999999999999999]",
         List{0.0f, 0.0f, 0.0f, 0.0f}},
        {"[,1,,2,]", List{1, 2}},
        {"{,}", Table{}},
        {R"({"a": 1, "b": 2, "a": null})", Table{{"a", nullptr}, {"b", 2}}},
        {R"("\u00E9\ud83c\udfa8é\/\n")", "é🎨é/\n"},
        {R"("a\qb\éc")", "abc"},
        {"null", nullptr},
    };
    for (const auto& [text, value] : cases) {
        // Starts as false, so the decoder itself has to report success. The value alone would not
        // do, as the text null decodes to null as well.
        bool success = false;
        EXPECT_TRUE(JsonDecode(text, success) == value && success) << text;
    }
}

TEST(Json, RefusesMalformedText) {
    // An exponent needs a decimal point, so 1E5 fails where 1.5E3 is read. Too large is an error,
    // unlike too small: 1.0e39 exceeds a float, and 9223372036854775808 is one more than 64 bits
    // can hold. The first half of a surrogate pair must be followed by an escaped second half.
    for (const char* text : {"",
                             "tru",
                             "\"open",
                             "\"a\\",
                             "[1",
                             "{\"a\"}",
                             "{\"a\":}",
                             "{a:1}",
                             "[:]",
                             "1E5",
                             "1e5",
                             "-",
                             "+1",
                             ".5",
                             "1.2.3",
                             "1.0e39",
                             "[123.456e789]",
                             "9223372036854775808",
                             R"("\u12")",
                             R"("\u12g4")",
                             R"("\ud83c")",
                             R"("\ud83cabcdef")",
                             R"("\ud83c\u0041")"}) {
        bool success = true;
        EXPECT_TRUE(JsonDecode(text, success).IsNull() && !success) << text;
    }
}

TEST(Json, RepliesMayHaveALowerCaseExponentWithoutAPoint) {
    EXPECT_EQ(JsonDecodeReply("[1e5, 1e-05, 7]"), Value(List{1e5f, 1e-5f, 7}));
    // The leniency covers only the lower-case letter; an upper-case E still needs a point.
    EXPECT_TRUE(JsonDecodeReply("1E5").IsNull());
}

TEST(Json, BytesAreReadAsAscii) {
    // The two bytes 0xC3 0xA9 are one é in UTF-8, but read singly neither is ASCII, so two
    // question marks come out.
    const std::vector<std::uint8_t> bytes = {'"', 'a', 0xC3, 0xA9, '"'};
    EXPECT_EQ(JsonDecode(bytes), Value("a??"));
}

TEST(Json, TextIsReadAsUtf8WithEachMalformedByteReplaced) {
    EXPECT_EQ(JsonDecode("\"caf\xC3\xA9\""), Value("caf\xC3\xA9"));
    EXPECT_EQ(JsonDecode("\"a\xFF\""), Value("a\uFFFD"));
    // A lone second half of a surrogate pair is replaced, whereas a lone first half makes the
    // whole text fail.
    EXPECT_EQ(JsonDecode(R"("\udc00")"), Value("\uFFFD"));
    // Two keys that differ only in malformed bytes are one key, as they would be once written.
    EXPECT_EQ(JsonDecode("{\"k\xFE\": 1, \"k\xFF\": 2}").If<Table>()->size(), 1U);
}

TEST(Json, NestingIsLimitedBothWays) {
    const Value deepest = JsonDecode(Nested(512));
    EXPECT_EQ(JsonEncode(deepest), Nested(512));
    // The table adds a level around the 512, and 513 is too deep for the writer too.
    EXPECT_FALSE(JsonEncode(Table{{"deeper", deepest}}));
    EXPECT_TRUE(JsonDecode(Nested(513)).IsNull());
    // The limit has to stop the reader on the way down; one call per level would risk exhausting
    // the stack.
    EXPECT_TRUE(JsonDecode(Nested(1'000'000)).IsNull());
}

TEST(Json, ALargeTableKeepsItsOrderAndFindsItsKeys) {
    constexpr int COUNT = 50'000;
    std::string text = "{";
    for (int i = 0; i < COUNT; ++i) {
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    }
    // Repeats the first key at the very end. The new value must land in the first entry instead of
    // adding another.
    Value value = JsonDecode(text + R"("k0": "again"})");
    ASSERT_TRUE(value.If<Table>());
    Table& table = *value.If<Table>();

    EXPECT_EQ(*table.begin(), Table::Entry("k0", "again"));
    EXPECT_TRUE(table.Erase("k0"));
    EXPECT_FALSE(table.Contains("k0"));
    EXPECT_EQ(table.size(), COUNT - 1);
    int expected = 0;
    // Erasing the first entry moves all the others up. Find must return the address of the very
    // entry being visited, which fails if the lookup still uses the old positions.
    for (const auto& [key, item] : table) {
        ASSERT_EQ(item, Value(++expected));
        ASSERT_EQ(table.Find(key), &item);
    }
}

TEST(Json, WritesCompactAsciiThatItCanReadAgain) {
    // A whole float is written without a point, and 0.1f shows its exact value to 15 digits. Plain
    // notation reaches down to 0.0001; 1e-5 and 1e15 get an exponent, always with a point, since
    // the reader refuses one without.
    const Case cases[] = {
        {R"({"b":1, "a":[true, null, {}]})", Table{{"b", 1}, {"a", List{true, nullptr, Table{}}}}},
        {R"("\"\\/\t\u0001\u007f\u00e9\ud83c\udfa8")", "\"\\/\t\x01\x7f"
                                                       "é🎨"},
        {"9007199254740993", std::int64_t{9007199254740993}},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"2", 2.0f},
        {"0.100000001490116", 0.1f},
        {"0.0001", 1e-4},
        {"1.0E-05", 1e-5},
        {"1.0E+15", 1e15},
        {"3.40282346638529E+38", std::numeric_limits<float>::max()},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(JsonEncode(value), text);
        EXPECT_FALSE(JsonDecode(text).IsNull()) << text;
    }
}

TEST(Json, ThePrettyFormSortsTablesAndKeepsListsOnOneLine) {
    const Table table = {{"c", List{1, Table{{"z", 1}, {"y", 2}}}}, {"B", Table{{"x", true}}}, {"a", "text"}};
    // Keys are sorted without regard to case, so B stands between a and c. The table inside the
    // list stays on its line and keeps its own order, z before y.
    EXPECT_EQ(JsonEncode(table, true), R"({
   "a": "text",
   "B": {
      "x": true
   },
   "c": [1, {"z":1, "y":2}]
})");
}

TEST(Json, NumbersThatAreNotFiniteFailTheWrite) {
    // One such number, however deep, fails the whole text instead of being left out.
    EXPECT_FALSE(JsonEncode(List{1, std::numeric_limits<float>::quiet_NaN()}));
    EXPECT_FALSE(JsonEncode(Table{{"a", std::numeric_limits<double>::infinity()}}));
}

} // namespace
