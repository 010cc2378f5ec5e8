/*
 * Checks that money and resources are spent only when they are there, survive a restart, and are
 * counted up on screen step by step. The bank and the resources are single instances that belong
 * to the running game, so they are fetched again after a restart. The counters are built as scene
 * text and read back frame by frame.
 */
#include "engine/io/Preferences.h"
#include "kit/economy/CoinWidget.h"
#include "kit/economy/ResourcesManager.h"
#include "kit/economy/SimpleBank.h"
#include "support/Harness.h"

namespace {

using namespace LmGameplay;
using testing::ElementsAre;

class Wallet : public testing::Test {
protected:
    static SimpleBank& Bank() { return *SimpleBank::Instance(); }

    /// What the counter shows on each frame until it settles.
    std::vector<std::string> Counts(std::string_view name) {
        std::vector<std::string> shown = {game.TextOf(name)};
        for (int frame = 0; frame < 120; ++frame) {
            game.Step();
            if (shown.back() != game.TextOf(name)) {
                shown.push_back(game.TextOf(name));
            }
        }
        return shown;
    }

    Testing::Harness game{{.scene = "Kit"}};
};

TEST_F(Wallet, TheBankTakesOnlyWhatItHoldsAndKeepsItsBalance) {
    std::vector<std::int64_t> announced;
    Engine::Tracked witness;
    SimpleBank::MoneyValueChanged.Subscribe(&witness, [&](std::int64_t money) { announced.push_back(money); });
    Bank().OverrideMoney(100); // the first use reads the saved balance, and announces it
    EXPECT_TRUE(Bank().Purchase(100));
    EXPECT_FALSE(Bank().Purchase(1));
    Bank().AddMoney(50, "prize_box");
    Bank().AddMoney(-20, "prize_box");
    Bank().AddMoney(0, "prize_box");
    EXPECT_FALSE(Bank().CanAfford(31));
    // The refused purchase announces nothing, while adding 0 announces the unchanged 30 again. A
    // negative amount is taken off: 50 - 20 = 30.
    EXPECT_THAT(announced, ElementsAre(0, 100, 0, 50, 30, 30));

    game.Restart();
    EXPECT_EQ(Bank().Money(), 30);
}

TEST_F(Wallet, AResourceLivesInThePreferencesAndABadTextReadsAsNothing) {
    Engine::Preferences::SetString("Resource_gem", "10");
    Engine::Preferences::SetString("Resource_ore", "lots");
    auto& resources = *ResourcesManager::Instance();
    resources.RegisterResource("gem");
    resources.RegisterResource("ore");
    resources.RegisterResource("wood");
    EXPECT_TRUE(resources.Purchase("gem", 4));
    EXPECT_FALSE(resources.Purchase("gem", 7));
    // The new balance is written at once as text, under the name with its prefix.
    EXPECT_EQ(Engine::Preferences::GetString("Resource_gem"), "6");
    resources.Add("gem", 1);
    EXPECT_EQ(resources.GetResource("gem"), 7);
    EXPECT_EQ(resources.GetResource("ore"), 0);
    // Registering alone stores nothing, so the default of 5 comes back.
    EXPECT_EQ(PreferenceExtension::GetLong("Resource_wood", 5), 5);

    game.Restart();
    ResourcesManager::Instance()->RegisterResource("gem");
    EXPECT_EQ(ResourcesManager::Instance()->GetResource("gem"), 7);
}

TEST_F(Wallet, CountersStepTowardsTheirValueInShrinkingSteps) {
    game.Build("{name: Coins, Text: , CoinWidget: {currentMoney: Coins, currencyPrefix: '$'}}");
    game.Build("{name: Slow, Text: , CoinWidget: {currentMoney: Slow, valueInterpSpeed: 0}}");
    // The resource is registered before the widget that names it is built.
    ResourcesManager::Instance()->RegisterResource("gem");
    game.Build("{name: Gems, Text: , ResourcesWidget: {currentValue: Gems, resource: gem, resourceSuffix: ' gems'}}");
    game.Step();
    Bank().AddMoney(10, "");
    // The widget moves on with the frames, so its first text is still the old one. It steps by 2
    // while 10 and 8 are missing and by 1 from 6 on, so the small remainders are counted out too.
    EXPECT_THAT(Counts("Coins"), ElementsAre("$0", "$2", "$4", "$5", "$6", "$7", "$8", "$9", "$10"));
    // A speed of 0 must not leave the counter stuck.
    EXPECT_EQ(game.TextOf("Slow"), "10");

    ResourcesManager::Instance()->Add("gem", 4000);
    EXPECT_THAT(Counts("Gems"), testing::Contains("1,000 gems"));
    EXPECT_EQ(game.TextOf("Gems"), "4,000 gems");
}

} // namespace
