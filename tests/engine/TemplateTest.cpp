/*
 * Builds objects from YAML text and checks what they become: how includes merge, how names and
 * operations are resolved, and which mistakes are reported and which throw. Sample is the
 * component that the templates fill in, and its fields cover the kinds of value that a template
 * can set. The tests after that cover asset lookup, settings that last for one run, random ranges
 * and pointer input.
 */
#include "engine/scene/Template.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Setting.h"
#include "engine/scene/Call.h"
#include "support/Harness.h"

namespace {

using namespace Engine;

class Sample : public Component {
public:
    // These names are what templates use for the fields, and what calls use for the operation.
    static void Describe(Fields<Sample>& fields) {
        fields.Add("label", &Sample::label)
            .Add("count", &Sample::count)
            .Add("colour", &Sample::colour)
            .Add("other", &Sample::other)
            .Add("prefab", &Sample::prefab)
            .Add("call", &Sample::call)
            .Operation("Raise", &Sample::Raise);
    }

    void Raise(int amount) { count += amount; }

    std::string label;
    int count = 0;
    Colour colour = Colour::Clear();
    Ref<Sample> other;
    Asset<Template> prefab;
    Call call;
};

const Registration<Sample> SAMPLE("Testing.Sample");
// 7 holds unless a run's configuration says otherwise.
const Setting<int> SAMPLE_SETTING("testing.sample", 7);

// Second changes only what it names: the colour from the include stays, Inner is merged with the
// child of that name, and Extra joins as a third child. The include is found whatever the case of
// its letters.
TEST(Template, IncludesMergeAndNamesMeanTheNearestObject) {
    Testing::Harness game;
    game.Build(R"(
        children:
          - {name: First, include: Templates/Labelled}
          - name: Second
            include: templates/LABELLED
            with: {label: Hello}
            Sample: {call: [Raise(10), First.Raise]}
            children: [{name: Inner, tag: Changed}, {name: Extra}]
    )");

    const Sample& second = game.Get<Sample>("Second");
    EXPECT_EQ(second.label, "Hello");
    EXPECT_NE(second.colour, Colour::Clear());
    EXPECT_EQ(second.Object().Children().size(), 3U);
    EXPECT_EQ(game.Object("Second/Inner").Tag(), "Changed");
    EXPECT_EQ(game.Object("First/Inner").Tag(), "Base");
    // Both copies have a Sibling. Inner must get the one beside it, not the one under First.
    EXPECT_EQ(game.Get<Sample>("Second/Inner").other, &game.Get<Sample>("Second/Sibling"));

    // Raise(10) keeps its written argument, while First.Raise takes the 5 passed here. The
    // template starts both counts at 1, so First comes to 1 + 5 = 6.
    second.call("5");
    EXPECT_EQ(game.Get<Sample>("First").count, 6);
    game.Object("First").DestroyNow();
    // First is gone, but the other half of the call still runs: 1 + 10 + 10 = 21.
    second.call("5");
    EXPECT_EQ(second.count, 21);
}

TEST(Template, AMistakeIsReportedWithItsPlaceAndTheRestIsBuilt) {
    Testing::Harness game;
    Testing::ExpectError("Templates/Misspelt.yaml:4: there is no field \"lable\"");
    // The misspelt field is skipped, and the count beside it is still set.
    EXPECT_EQ(game.Spawn("Templates/Misspelt")->GetComponent<Sample>()->count, 2);

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Sample: {count: many}", "\"many\" is not a whole number"},
        {"Sample: {other: Nobody}", "there is no object \"Nobody\""},
        {"Sample: {other: Plain}\nchildren: [{name: Plain}]", "\"Plain\" has no"},
        {"Sample: {prefab: Nowhere}", "there is no resource \"Nowhere\""},
        {"Sample: {call: Lower}", "nothing offers the operation \"Lower\""},
        {"Sample: {call: Raise(high)}", "\"high\" is not a whole number"},
        {"Smaple:", "\"Smaple\" names no component"},
    };
    for (const auto& [yaml, message] : cases) {
        // The error has to be expected before the build that reports it. The object is made all
        // the same.
        Testing::ExpectError("<text>:1: " + message);
        EXPECT_TRUE(game.Build(yaml));
    }
    // These leave no template to build from, so parsing throws: an unknown parameter, a missing
    // include, broken YAML, a key given twice and an argument that the include doesn't take.
    for (const char* yaml : {"tag: $nothing", "include: Nowhere", "a: [", "{tag: a, tag: b}",
                             "{include: Templates/Labelled, with: {size: 1}}"}) {
        EXPECT_THROW(Template::Parse(yaml), DataError) << yaml;
    }
}

TEST(Resources, APathFromOutsideNamesNothingButAnAsset) {
    using namespace std::string_literals;
    Testing::Harness game;
    const std::string absolute = Resources::Find("Theme", ".yaml")->location.parent_path() / "Theme";
    // The first three lead to a real asset in a roundabout way and are still refused. The suffix
    // keeps the zero character in the string, which would otherwise end before it.
    for (const std::string& path : {absolute, "Images/../Theme"s, "../assets/Theme"s, "Theme\0"s, ""s}) {
        EXPECT_EQ(Resources::Find(path, ".yaml"), nullptr) << path;
    }

    const Engine::ResourceFile* popUp = Resources::Find("Prefabs/Popups/PopUpInfo", ".yaml");
    ASSERT_NE(popUp, nullptr);
    // Case is ignored, and both spellings give the very same entry, so the pointers can be
    // compared.
    EXPECT_EQ(Resources::Find("prefabs/PopUps/POPUPINFO", ".yaml"), popUp);
    EXPECT_THAT(Resources::List("PREFABS/POPUPS", ".yaml"), testing::Contains(popUp->path));
}

TEST(Configuration, SetsDeclaredSettingsForOneRunAndRefusesOthers) {
    Testing::Harness game({.configuration = "testing: {sample: 3}"});
    EXPECT_EQ(*SAMPLE_SETTING, 3);
    EXPECT_THROW(Configuration::Apply("testing: {smaple: 3}", "file"), DataError);

    // A restart without the text brings back the default, so a value from one run doesn't carry
    // over to the next.
    game.Options().configuration.clear();
    game.Restart();
    EXPECT_EQ(*SAMPLE_SETTING, 7);
}

TEST(Random, AnEmptyOrReversedRangeGivesItsLowerBound) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, -4), 4);
    // The upper bound is not part of the range. The span is 2^31, one more than an int can hold.
    EXPECT_LT(Random::Range(std::numeric_limits<int>::min(), 0), 0);
}

TEST(Input, TheQuickestTapIsHeldForAFrameAndLaterFingersDoNotMoveThePointer) {
    Testing::Harness game;
    // Both presses and the release arrive before the first frame.
    Input::ReportPress(1, {10, 10});
    Input::ReportPress(2, {90, 90});
    Input::ReportRelease(1, {12, 10});

    game.Step();
    // The release is held back for one frame, so code that looks once a frame still sees the tap,
    // at the place where it began.
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
    game.Step();
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld());
    game.Step();
    EXPECT_FALSE(Input::WasPointerReleased() || Input::IsPointerHeld());
    // The second finger is still down but does not become the pointer.
    EXPECT_EQ(Input::Touches().size(), 1U);
}

} // namespace
