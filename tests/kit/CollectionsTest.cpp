/*
 * Exercises the kit's containers: a pool of scene objects, a list with a saved index, configs that
 * load on first use, and palettes chosen by level. Small types declared here stand in for the
 * game's own. Restarts are used where a value must come from storage or where a config must be
 * looked up anew.
 */
#include "engine/io/Preferences.h"
#include "kit/MotionTest.h"
#include "kit/collections/Accessor.h"
#include "kit/collections/Configs.h"
#include "kit/collections/Pool.h"

#include <fmt/format.h>
#include <fstream>

namespace {

using namespace Engine;
using namespace LmGameplay;
using Collections = Testing::MotionTest;
using testing::ElementsAre;

class Pebble final : public Component {};

// The two keys are joined to name the saved index, so it is found in the preferences as letter_b.
class Letters final : public Accessor<Letters, std::string> {
    std::string SetIndexSaveKey() const override { return "letter"; }
    std::string SetIndexSaveSubKey() const override { return "_b"; }
};

struct Tuning : GenericConfig<Tuning> {
    static void Describe(Fields<Tuning>& fields) { fields.Add("speed", &Tuning::speed); }
    // Used when no asset supplies the config; speed is then the default of 1.
    static void CreateConfig() { SetInstance(std::make_shared<Tuning>()); }

    int speed = 1;
};

// Scene text names components by these strings, so the types must be registered before a scene is
// built from it.
const Registration<Pebble> PEBBLE("Pebble");
const Registration<Letters> LETTERS("Letters");

TEST_F(Collections, APoolHandsOutItsCopiesInTurnAndGrowsOnlyWhenAllowed) {
    const auto model = Template::Parse("{name: Stone, Pebble: }");
    const auto bag = game.Build("{name: Bag, position: [1, 0, 0]}");
    const auto hand = game.Build("{name: Hand, position: [5, 0, 0]}");
    Pool<Pebble> pool(false, model, 3, bag);
    EXPECT_FALSE(game.IsShown("Stone"));

    const auto first = pool.GetElement(hand, false);
    // The copy is moved to the hand, at 5, and does not keep the place of the bag, at 1.
    EXPECT_TRUE(Testing::IsNear(Pose("Hand/Stone").Position(), {5, 0, 0}));
    pool.ReturnElement(first);
    bag->Children().front()->DestroyNow();
    // Of three copies one was destroyed from outside and is passed over. The one just returned
    // waits its turn behind the other, and after both the pool is empty, as it may not grow.
    EXPECT_NE(pool.GetElement(), first);
    EXPECT_EQ(pool.GetElement(), first);
    EXPECT_FALSE(pool.GetElement());

    Pool<Pebble> growing(true, model, 0, bag);
    const auto extra = growing.GetElement();
    ASSERT_TRUE(extra);
    growing.ReturnElement(extra);
    // Clearing destroys even a copy that has been returned, and the reference to it reads as empty
    // after the next step.
    growing.Clear();
    game.Step();
    EXPECT_FALSE(extra);
    EXPECT_EQ(bag->Children().size(), 3U);
}

TEST_F(Collections, AnAccessorAnswersPastItsEndByItsRule) {
    // The answers are for indices 4 to 8 and the largest int, on five letters. A loop takes the
    // remainder, so 8 gives d and 2147483647 gives c. A loop over the last 2 goes between d and e,
    // and 0 or less holds e. A loop over the last 6 would start one before the list, so index 5 is
    // held at a and index 6 gives a again. With neither loop nor clamp there is no answer past the
    // end.
    const std::pair<const char*, const char*> cases[] = {
        {"loop: true", "eabcdc"},
        {"loopLastX: 2", "ededed"},
        {"loopLastX: 0", "eeeeee"},
        {"loopLastX: -7", "eeeeee"},
        {"loopLastX: 6", "eaabcb"},
        {"loop: false", "e"},
        {"loop: false, clamp: true", "eeeeee"},
    };
    for (const auto& [rule, expected] : cases) {
        const auto letters = Make<Letters>(fmt::format("Letters: {{list: [a, b, c, d, e], {}}}", rule));
        std::string answers;
        for (const int index : {4, 5, 6, 7, 8, std::numeric_limits<int>::max()}) {
            answers += letters->Get(index);
        }
        EXPECT_EQ(answers, expected) << rule;
        // Destroyed each time, so that the next rule has the only accessor and the last check gets
        // a new, empty one.
        letters->Object().DestroyNow();
    }
    EXPECT_EQ(Letters::Instance()->Get(3) + Letters::Instance()->GetRandom(), "");
}

TEST_F(Collections, AnAccessorKeepsItsPlaceAcrossARestart) {
    // The index moves although the list is still empty. It is saved as a bare number and not
    // checked against a list.
    Letters::Instance()->IncrementIndex(4);
    game.Restart();
    Letters& letters = *Letters::Instance();
    letters.SetList({"a", "b", "a", "c"});
    letters.Add("d");
    // Each name takes out one entry, the first that matches, so the second a stays; z is not there
    // and is ignored.
    letters.Remove(std::vector<std::string>{"a", "c", "z"});
    EXPECT_THAT(letters.GetList(), ElementsAre("b", "a", "d"));
    // The index is still 4 and the list now has three entries, so it goes round to 4 - 3 = 1,
    // which is a. The saved value is not changed by that.
    EXPECT_EQ(letters.GetCurrent(), "a");
    EXPECT_EQ(Preferences::GetInt("letter_b"), 4);
}

TEST_F(Collections, AConfigComesFromItsAssetOrElseMakesItself) {
    EXPECT_EQ(Tuning::Instance()->speed, 1);
    // The instance made above would otherwise be kept and the asset never read. The folder must
    // exist before the file is written, and be added before Instance is next called.
    game.Restart();
    Tuning::ValidateDirectory(game.DataFolder() / "Extra/Assets");
    std::ofstream(game.DataFolder() / "Extra/Assets/Configs.yaml") << "speed: 7";
    Resources::AddFolder(game.DataFolder() / "Extra/Assets");
    EXPECT_EQ(Tuning::Instance()->speed, 7);
}

TEST_F(Collections, PalettesGoRoundByLevel) {
    const auto palettes = Make<SimplePaletteManager>("SimplePaletteManager: {palettes: [{}, {}, {}, {}]}");
    // Levels 1 and 9 are eight apart, which is twice round the four palettes.
    EXPECT_EQ(palettes->GetPaletteForLevel(9), palettes->GetPaletteForLevel(1));
    EXPECT_NE(palettes->GetPaletteForLevel(9), palettes->GetPaletteForLevel(0));
}

} // namespace
