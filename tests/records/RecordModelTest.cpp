/*
 * Pins down how records map keys to fields, with a record class that has fields of many shapes.
 * Values go in through ParseResponse and are checked in the fields or in the table that
 * GenerateHashTable writes. The cases cover conversion between kinds, values that stop a parse,
 * repeated and postponed parses into one record, uploads, clones and the comparison with a cached
 * document.
 */
#include "RecordTables.h"

#include "records/model/ServerObjectMappings.h"

namespace {

using Json::List;
using Json::Table;
using Json::Value;
using RecordFields::Dictionary;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Parsed;
using Testing::TableOf;

/// Has a field of every shape.
class Sample : public ServerObjectDocument {
public:
    // The start values differ from 0 and from empty text, so that a value that was ignored can be
    // told from one that was read as 0.
    int narrow = -1;
    std::int64_t wide = -1;
    float real = -1;
    std::string text = "old";
    bool flag = false;
    int shadowed = 0;
    std::vector<int> numbers;
    std::vector<std::vector<int>> rows;
    std::shared_ptr<Sample> child;
    std::vector<std::shared_ptr<Sample>> children;
    Dictionary<std::shared_ptr<Sample>> named;
    Dictionary<Dictionary<int>> grid;
    Dictionary<std::vector<int>> lists;

private:
    void AddMappings(ServerObjectMappings& keys) const override {
        ServerObjectDocument::AddMappings(keys);
        // The mark puts the key into the table for an upload; unmarked keys appear only in the
        // full table.
        keys.Add("narrow", &Sample::narrow).Uploadable();
        keys.Add("wide", &Sample::wide);
        keys.Add("real", &Sample::real);
        keys.Add("text", &Sample::text);
        keys.Add("flag", &Sample::flag);
        // The first mapping of a key holds: this second one for "narrow" is never filled, which
        // the cast cases check.
        keys.Add("narrow", &Sample::shadowed);
        keys.Add("numbers", &Sample::numbers);
        keys.Add("rows", &Sample::rows);
        keys.Add("child", &Sample::child).Uploadable();
        keys.Add("children", &Sample::children);
        keys.Add("named", &Sample::named);
        keys.Add("grid", &Sample::grid);
        // Mapped last on purpose. Fields are read in the order of mapping, so this one stays empty
        // when an earlier field stops the parse.
        keys.Add("lists", &Sample::lists);
    }
};

TEST(RecordModel, CastsBetweenNumbersAndTextsAndIgnoresOtherKinds) {
    struct Case {
        std::string key;
        Value given;
        Value expected;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Texts may have spaces, a
    // plus sign and thousands commas: "1,250.5e1" is 1250.5 times 10, or 12505. The value
    // -9007199254740993 has no exact double, so such a text must be read as an integer. Bools and
    // numbers never turn into each other. In a list an ignored element still takes its place, as
    // 0, so List{1.5f, "3", true} becomes 2, 3, 0.
    const Case cases[] = {
        {"narrow", 2.5f, 2},
        {"narrow", 3.5f, 4},
        {"narrow", std::int64_t{7}, 7},
        {"narrow", " +12 ", 12},
        {"narrow", true, -1},
        {"narrow", nullptr, -1},
        {"wide", 7, std::int64_t{7}},
        {"wide", 3e9f, std::int64_t{3'000'000'000}},
        {"wide", "-9007199254740993", std::int64_t{-9007199254740993}},
        {"real", 3, 3.0f},
        {"real", "0.5", 0.5f},
        {"real", "1,250.5e1", 12505.0f},
        {"text", 7, "7"},
        {"text", 0.1f, "0.1"},
        {"text", true, "old"},
        {"text", List{1}, "old"},
        {"flag", true, true},
        {"flag", 1, false},
        {"flag", "true", false},
        {"numbers", List{1.5f, "3", true}, List{2, 3, 0}},
    };
    for (const auto& [key, given, expected] : cases) {
        SCOPED_TRACE(key + " given " + testing::PrintToString(given));
        Sample sample;
        EXPECT_TRUE(sample.ParseResponse({{key, given}}));
        EXPECT_EQ(sample.GenerateHashTable(false)[key], expected);
        EXPECT_EQ(sample.shadowed, 0);
    }
}

TEST(RecordModel, ABadValueStopsTheParseAndIsReported) {
    for (const std::string member :
         {R"("narrow": "abc")", R"("narrow": "1.5")", R"("narrow": 2147483648)", R"("narrow": 2147483648.0)",
          R"("wide": 1e19)", R"("real": "nan")", R"("real": "")", R"("numbers": [1, null])", R"("rows": [1])",
          R"("children": [null])", R"("children": ["text"])", R"("named": {"a": null})",
          R"("child": {"child": {"wide": "x"}})", R"("grid": {"a": {"b": "x"}})"}) {
        // The lists come first in the text and are still not read, while the identity is, so the
        // order of mapping decides and not that of the document. What was read before the bad
        // value stays; nothing is rolled back.
        Sample sample;
        EXPECT_FALSE(sample.ParseResponse(TableOf(R"({"lists": {"a": []}, "object_id": "x", )" + member + "}")))
            << member;
        EXPECT_EQ(sample.objectID, "x");
        EXPECT_THAT(sample.lists, IsEmpty());
    }
}

TEST(RecordModel, ASecondParseUpdatesInPlace) {
    auto sample = Parsed<Sample>(R"({"text": "first", "numbers": [1], "rows": [[1]], "child": {"narrow": 1},
        "children": [{"narrow": 1}], "named": {"a": {"narrow": 1}}, "grid": {"a": {"x": 1, "y": 2}},
        "lists": {"a": [1], "b": [2]}})");
    const auto child = sample.child;

    ASSERT_TRUE(sample.ParseResponse(TableOf(R"({"numbers": [], "rows": {}, "child": "text", "children": [{"wide": 2}],
        "named": {"a": {"wide": 2}}, "grid": {"a": {"x": 7.6, "y": null, "z": true}}, "lists": {"a": []}})")));

    EXPECT_EQ(sample.text, "first");
    // An empty list, or a table where a list belongs, leaves the field as it was.
    EXPECT_THAT(sample.numbers, ElementsAre(1));
    EXPECT_THAT(sample.rows, ElementsAre(ElementsAre(1)));
    EXPECT_EQ(sample.child, child);
    // A list of records is built anew, so narrow is back at -1. In a dictionary the record under a
    // known key is updated instead and keeps its narrow of 1 beside the new wide.
    EXPECT_EQ(sample.children.at(0)->narrow, -1);
    EXPECT_EQ(sample.named["a"]->narrow, 1);
    EXPECT_EQ(sample.named["a"]->wide, 2);
    // 7.6 rounds to 8, the null keeps the old 2, and the bool adds no entry for z.
    EXPECT_EQ(sample.grid["a"], (Dictionary<int>{{"x", 8}, {"y", 2}}));
    // Inside a dictionary an empty list does replace the old one, unlike the field numbers above.
    // Keys that were not sent stay.
    EXPECT_EQ(sample.lists, (Dictionary<std::vector<int>>{{"a", {}}, {"b", {2}}}));
}

TEST(RecordModel, APostponedParseReadsOnlyTheIdentityUntilTheRestIsNeeded) {
    Sample sample;
    ASSERT_TRUE(sample.ParseResponse(TableOf(R"({"object_id": "x", "narrow": 5})"), false));
    EXPECT_EQ(sample.GetObjectID(), "x");
    EXPECT_EQ(sample.narrow, -1);
    // Writing the table first reads the part that was put off, hence 5 and not -1.
    EXPECT_EQ(sample.GenerateHashTable(false)["narrow"], Value(5));

    sample.narrow = 6;
    // Nothing is left to read by now, so Populate succeeds without putting the 5 back over the 6.
    EXPECT_TRUE(sample.Populate());
    EXPECT_EQ(sample.narrow, 6);
}

TEST(RecordModel, WritesAbsentFieldsAsTheServerExpectsAndUploadsOnlyMarkedKeys) {
    Table empty = Sample().GenerateHashTable(false);
    // Absent records and dictionaries are written as empty tables, absent lists and texts as null.
    EXPECT_EQ(empty["child"], Value(Table()));
    EXPECT_EQ(empty["grid"], Value(Table()));
    EXPECT_TRUE(empty["numbers"].IsNull());
    EXPECT_TRUE(empty["object_id"].IsNull());
    EXPECT_FALSE(empty.Contains("isTempObject"));

    auto sample = Parsed<Sample>(R"({"narrow": 1, "wide": 2, "child": {"narrow": 3, "wide": 4}})");
    // The marks apply at each depth: the child loses its wide too, and its own missing child is
    // written as an empty table.
    EXPECT_EQ(Value(sample.GenerateHashTable(true)),
              Value(TableOf(R"({"narrow": 1, "child": {"narrow": 3, "child": {}}})")));
}

TEST(RecordModel, ACloneTakesEmptyListsAndSharesNothing) {
    auto source = Parsed<Sample>(R"({"rows": [[1, 2], []], "children": [{"narrow": 4}]})");
    auto copy = Parsed<Sample>(R"({"numbers": [1]})");

    // Unlike a parse, a clone takes over empty lists, so the copy loses its [1]. The records
    // inside are copied as well, which is why the change to the source below does not reach the
    // copy.
    ASSERT_TRUE(copy.Clone(source));
    source.children[0]->narrow = 5;

    EXPECT_THAT(copy.numbers, IsEmpty());
    EXPECT_EQ(copy.rows, source.rows);
    EXPECT_EQ(copy.children.at(0)->narrow, 4);
}

TEST(RecordModel, OnlyALaterDocumentReplacesACachedOne) {
    const auto cached = Parsed<Sample>(R"({"updated_on": 1700000000000})");
    EXPECT_TRUE(Parsed<Sample>(R"({"updated_on": 1700000000001})").IsNewer(&cached));
    // The time must be strictly later. A document without a time loses to a cached one but still
    // wins over none.
    EXPECT_FALSE(cached.IsNewer(&cached));
    EXPECT_FALSE(Sample().IsNewer(&cached));
    EXPECT_TRUE(Sample().IsNewer(nullptr));
}

} // namespace
