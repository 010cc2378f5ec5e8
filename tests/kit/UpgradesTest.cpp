/*
 * Checks how upgrades are priced, valued, capped, bought and worn down, and how the video offers
 * around them pay out. The curve tests work on bare UpgradeData, while the others drive a whole
 * game through a harness, tapping buttons and reading texts, levels and the bank. The fixtures for
 * offline earnings and for the row of buttons derive from Upgrades but replace its SetUp, so they
 * share the harness and the bank without the speed upgrade. Levels, money and the counts of
 * ignored offers outlast a single shop or row, so the order of steps inside a test matters.
 */
#include "core/facade/Lumora.h"
#include "kit/economy/SimpleBank.h"
#include "kit/upgrades/OfflineEarningsPopUp.h"
#include "kit/upgrades/UpgradeButton.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/standin/StandInAdNetwork.h"
#include "records/settings/KitSettings.h"
#include "support/Harness.h"
#include "support/KitFixtures.h"

#include <limits>

namespace {

using namespace LmGameplay;
using testing::ElementsAre;

constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();

UpgradeData WithCost(UpgradeCost cost) {
    UpgradeData data;
    data.SetUpgradeCostObject(std::move(cost));
    return data;
}

// The cap defaults to an empty one, for the curves that are tested without a limit.
UpgradeData WithValue(UpgradeValue value, UpgradeLevelCap cap = {}) {
    UpgradeData data;
    data.SetUpgradeValueObject(std::move(value));
    data.SetUpgradeLevelCapObject(cap);
    return data;
}

// Fractions are handled differently by each curve. The exponential one cuts its result: 100 *
// 1.5^3 = 337.5 gives 337. The quadratic one cuts too: 10 + 2.5 * 9 = 32.5 gives 32. The linear
// one first rounds its increase, halves to the even number: 2.5 becomes 2 and 10 + 3 * 2 = 16,
// while 3.5 becomes 4 and 10 + 3 * 4 = 22. A level past the manual entries takes the last entry.
// Whatever exceeds the 64-bit range stays at MOST.
TEST(UpgradeCurves, CostsFollowTheirCurveAndNeverWrapAround) {
    struct Case {
        UpgradeCost cost;
        int level;
        std::int64_t expected;
    };
    const Case cases[] = {
        {{.manualEntry = {10, 20, 30}}, 0, 10},
        {{.manualEntry = {10, 20, 30}}, 2, 30},
        {{.manualEntry = {10, 20, 30}}, 5, 30},
        {{.exponential = true, .initialValue = 100, .increaseValue = 1.5f}, 2, 225},
        {{.exponential = true, .initialValue = 100, .increaseValue = 1.5f}, 3, 337},
        {{.quadratic = true, .initialValue = 10, .increaseValue = 2.5f}, 3, 32},
        {{.initialValue = 10, .increaseValue = 2.5f}, 3, 16},
        {{.initialValue = 10, .increaseValue = 3.5f}, 3, 22},
        {{.exponential = true, .initialValue = 1000, .increaseValue = 10}, 40, MOST},
        {{.manualEntry = {1e30f}}, 0, MOST},
        {{.initialValue = MOST - 5, .increaseValue = 4}, 3, MOST},
        {{.quadratic = true, .initialValue = 1, .increaseValue = 1e20f}, 1000, MOST},
    };
    for (const Case& test : cases) {
        // The expected cost is printed on a failure because it tells which case of the table
        // broke.
        EXPECT_EQ(WithCost(test.cost).GetCost(test.level), test.expected) << test.expected;
    }
}

TEST(UpgradeCurves, ValuesStopAtAnInternalCapWhileTheirTextGoesOn) {
    // The second flag makes the cap internal: the value stops, but the level may go on. At level 7
    // the capped value is 1 + 2 * 5 = 11 and the uncapped one 1 + 2 * 7 = 15. Such an upgrade does
    // not report itself as capped, even at level 9.
    const UpgradeData capped = WithValue({.initialValue = 1, .increaseValue = 2}, {true, true, 5});
    EXPECT_FLOAT_EQ(capped.GetValue(7, true), 11);
    EXPECT_FLOAT_EQ(capped.GetValue(7, false), 15);
    EXPECT_EQ(capped.GetValueFormatted(7, false), "15s");
    EXPECT_FALSE(capped.IsAtLevelCap(9));

    // Without the internal flag the cap is reached at maxLevel itself, so level 5 counts as capped
    // and level 4 does not.
    const UpgradeData stopped = WithValue({.initialValue = 1}, {true, false, 5});
    EXPECT_FALSE(stopped.IsAtLevelCap(4));
    EXPECT_TRUE(stopped.IsAtLevelCap(5));

    // Worked out: 2 * 3^2 = 18, then 1 + 0.5 * 3^2 = 5.5, and the last manual entry for a level
    // beyond the list.
    EXPECT_FLOAT_EQ(WithValue({.exponential = true, .initialValue = 2, .increaseValue = 3}).GetValue(2, true), 18);
    EXPECT_FLOAT_EQ(WithValue({.quadratic = true, .initialValue = 1, .increaseValue = 0.5f}).GetValue(3, true), 5.5f);
    EXPECT_FLOAT_EQ(WithValue({.manualEntry = {4, 8}}).GetValue(6, true), 8);
}

/// The services with the kit's bucket, online, and a registry with a capped upgrade.
class Upgrades : public testing::Test {
protected:
    static constexpr const char* SPEED = "Speed.Boost";

    void SetUp() override { Register(); }

    // Static and separate from SetUp because a test has to call it again after a restart, when the
    // registry needs its upgrade back. The costs are 10, 20 and 30 for the three levels, the
    // values 1, 1.5, 2 and 2.5.
    static void Register() {
        UpgradeData speed = WithCost({.initialValue = 10,
                                      .increaseValue = 10,
                                      .numberOfUpgradesUnaffordableBeforeFreeOffer = 2,
                                      .videoRewardAdLocation = "upgrade_speed"});
        speed.SetUpgradeValueObject({.initialValue = 1, .increaseValue = 0.5f});
        speed.SetUpgradeLevelCapObject({.isCapped = true, .maxLevel = 3});
        speed.SetName("Speed");
        speed.SetBenefitFormatString("x{0:F1}");
        Registry().Register(SPEED, std::move(speed), 0);
        Registry().Configure(false);
    }

    // Fetched anew on each call, so no test holds on to a registry or a bank across a restart.
    static UpgradeManager& Registry() { return *UpgradeManager::Instance(); }
    static SimpleBank& Bank() { return *SimpleBank::Instance(); }

    Testing::Harness game{{.scene = "Kit", .online = true}};
};

TEST_F(Upgrades, AButtonBuysUpToTheCapAndThenTakesNothing) {
    // The subscription is bound to this object, so it has to live as long as the presses that are
    // recorded.
    Engine::Tracked witness;
    std::vector<std::string> raised;
    UpgradeManager::UpgradeUpgraded.Subscribe(&witness, [&](const std::string& name) { raised.push_back(name); });
    Bank().AddMoney(100, "prize_box");
    game.Build(
        "{name: Shop, rect: , Canvas: , children: [{include: Prefabs/Kit/UpgradeButton, with: {type: Speed.Boost}}]}");
    game.Step();
    EXPECT_EQ(game.TextOf("UpgradeButton/Name"), "Speed");
    EXPECT_EQ(game.TextOf("UpgradeButton/Cost"), "$10");
    EXPECT_EQ(game.TextOf("UpgradeButton/Value"), "x1.0");
    EXPECT_TRUE(game.IsShown("UpgradeButton/Hint"));

    for (int press = 0; press < 3; ++press) {
        game.Tap("UpgradeButton/Tile");
        game.Step();
    }
    // The three levels cost 10 + 20 + 30, which leaves 40 of the 100.
    EXPECT_EQ(Bank().Money(), 40);
    EXPECT_EQ(Registry().GetLevel(SPEED), 3);
    EXPECT_THAT(raised, ElementsAre(SPEED, SPEED, SPEED));
    EXPECT_EQ(game.TextOf("UpgradeButton/Cost"), "Max");
    EXPECT_EQ(game.TextOf("UpgradeButton/Level"), "Max");
    EXPECT_FALSE(game.IsShown("UpgradeButton/Hint"));
    // Calls the handler directly, so that the cap is tested in the handler and not just in what
    // the tile lets through.
    game.Get<UpgradeButton>("UpgradeButton").OnPressed();
    EXPECT_EQ(Bank().Money(), 40);

    game.Restart();
    // Registering passes level 0 again, but the saved level 3 has to win, which gives a value of 1
    // + 0.5 * 3 = 2.5.
    Register();
    EXPECT_EQ(Registry().GetLevel(SPEED), 3);
    EXPECT_EQ(Bank().Money(), 40);
    EXPECT_FLOAT_EQ(Registry().GetValue(SPEED), 2.5f);
}

// The bank stays empty, so each new shop finds the upgrade out of reach. With a target of 2 the
// first shop still asks for money and the second offers the video.
TEST_F(Upgrades, AnUpgradeOftenOutOfReachIsOfferedForAVideoButNotPastItsCap) {
    const std::string shop =
        "{name: Shop, rect: , Canvas: , children: [{include: Prefabs/Kit/UpgradeButton, with: {type: Speed.Boost}}]}";
    game.Build(shop);
    game.Step();
    EXPECT_EQ(game.Get<UpgradeButton>("UpgradeButton").GetCostType(), UpgradeButton::CostType::MONEY);
    // The old shop has to go first, or the lookups by name would meet two buttons.
    game.Object("Shop").DestroyNow();
    game.Build(shop);
    game.Step();
    ASSERT_EQ(game.Get<UpgradeButton>("UpgradeButton").GetCostType(), UpgradeButton::CostType::VIDEO);
    game.Tap("UpgradeButton/Tile");
    game.Tap("CollectReward");
    ASSERT_TRUE(game.RunUntil([&] { return Registry().GetLevel(SPEED) == 1; }, 5));
    EXPECT_EQ(Bank().Money(), 0);
    EXPECT_EQ(game.Get<UpgradeButton>("UpgradeButton").GetCostType(), UpgradeButton::CostType::MONEY);

    // A shop that closes while the video plays still gets the level the video paid for.
    for (int start = 0; start < 2; ++start) {
        game.Object("Shop").DestroyNow();
        game.Build(shop);
        game.Step();
    }
    ASSERT_EQ(game.Get<UpgradeButton>("UpgradeButton").GetCostType(), UpgradeButton::CostType::VIDEO);
    game.Tap("UpgradeButton/Tile");
    // Closes the shop between the tap and the reward, so the level must not depend on the button
    // that asked for it.
    game.Object("Shop").DestroyNow();
    game.Tap("CollectReward");
    ASSERT_TRUE(game.RunUntil([&] { return Registry().GetLevel(SPEED) == 2; }, 5));
    // The paid video also clears the stored count of this upgrade, though its button no longer
    // exists.
    EXPECT_EQ(Lumora::GetInt("upgrade_unafford_cost", 0, SPEED), 0);
    game.Build(shop);
    game.Step();

    // Lifts the level from 2 to the cap of 3. Three more shops, one above the target of 2, must
    // then not bring the video back.
    Registry().Upgrade(SPEED, false);
    for (int start = 0; start < 3; ++start) {
        game.Object("Shop").DestroyNow();
        game.Build(shop);
        game.Step();
        EXPECT_EQ(game.Get<UpgradeButton>("UpgradeButton").GetCostType(), UpgradeButton::CostType::MONEY);
    }
}

TEST_F(Upgrades, DecayWearsTheValueDownToItsFloor) {
    UpgradeData grip;
    grip.SetUpgradeValueObject({.initialValue = 3});
    grip.SetDecaySettings(UpgradeDecayData{.minValue = 1, .maxValue = 10, .enabled = true, .decay = 0.5f});
    Registry().Register("grip", std::move(grip), 0);
    std::vector<float> values;
    for (int step = 0; step < 6; ++step) {
        // Each call takes 0.5 off the value: 3 falls to 1 in four calls, and the last two find it
        // at minValue and leave it there.
        Registry().TryDecay("grip");
        values.push_back(Registry().GetValue("grip"));
    }
    EXPECT_THAT(values, ElementsAre(2.5f, 2, 1.5f, 1, 1, 1));
}

/// Offline earnings at 2.5 coins a minute, with a row that offers the double first.
class OfflineEarnings : public Upgrades {
protected:
    // Replaces the base SetUp without calling it, so only the offline earnings are registered
    // here.
    void SetUp() override { Testing::KitFixtures::RegisterOfflineEarnings(); }

    /// Away for that long, and back.
    void Leave(std::int64_t seconds) {
        // The clock is moved, in milliseconds, while the game is paused, so that the span counts
        // as time away. The step after the return gives the pop-up a frame to appear.
        game.Pause();
        game.SkipTime(seconds * 1000);
        game.Resume();
        game.Step();
    }
};

TEST_F(OfflineEarnings, ComeOnlyAfterAMinuteAndCountWholeMinutesUpToTwoHours) {
    Leave(59);
    EXPECT_FALSE(game.IsShown("OfflineEarningsPopUp"));
    Leave(61);
    ASSERT_TRUE(game.WaitFor("OfflineEarningsPopUp"));
    // 61 seconds hold one whole minute. The rate is made whole before it is multiplied: 2.5 counts
    // as 2, so ten minutes give 20 and not 25.
    EXPECT_EQ(game.TextOf("OfflineEarningsPopUp/Amount"), "2");
    // A second absence while the pop-up is open neither changes its amount nor adds to the
    // payment, so the bank holds 2 afterwards.
    Leave(600);
    EXPECT_EQ(game.TextOf("OfflineEarningsPopUp/Amount"), "2");
    game.Run(2);
    game.Tap("Collect");
    ASSERT_TRUE(game.WaitUntilGone("OfflineEarningsPopUp"));
    EXPECT_EQ(Bank().Money(), 2);

    Leave(std::int64_t{3} * 3600);
    ASSERT_TRUE(game.WaitFor("OfflineEarningsPopUp"));
    // Three hours are cut to two: 120 minutes at 2 coins make 240.
    EXPECT_EQ(game.TextOf("OfflineEarningsPopUp/Amount"), "240");
}

TEST_F(OfflineEarnings, ADoubleThatEndsAfterThePopUpHasGoneStillPaysOnce) {
    Leave(600);
    ASSERT_TRUE(game.WaitFor("OfflineEarningsPopUp"));
    EXPECT_EQ(game.TextOf("OfflineEarningsPopUp/Amount"), "20");
    game.Run(1);
    game.Tap("Double");
    // The plain 20 are paid on the press, before the video has ended. The reward later adds the
    // other 20, and the run after it shows that nothing more follows.
    EXPECT_EQ(Bank().Money(), 20);
    ASSERT_TRUE(game.WaitUntilGone("OfflineEarningsPopUp"));
    game.Tap("CollectReward");
    ASSERT_TRUE(game.RunUntil([&] { return Bank().Money() == 40; }, 5));
    game.Run(3);
    EXPECT_EQ(Bank().Money(), 40);
    EXPECT_EQ(Lumora::GetInt("double_button_ignore_count", 0, "offline"), 0);

    Leave(600);
    ASSERT_TRUE(game.WaitFor("OfflineEarningsPopUp"));
    game.Run(2);
    auto& row = game.Get<VideoEarningsButtons>("OfflineEarningsPopUp/Row");
    // Two presses with no step between them, so both reach the row before the pop-up closes. Only
    // one may pay, 40 + 20 = 60, and only one may count as an ignored double.
    row.OnCollectPressed();
    row.OnCollectPressed();
    ASSERT_TRUE(game.WaitUntilGone("OfflineEarningsPopUp"));
    EXPECT_EQ(Bank().Money(), 60);
    EXPECT_EQ(Lumora::GetInt("double_button_ignore_count", 0, "offline"), 1);
}

} // namespace

namespace {

using Type = VideoEarningsButtons::ButtonTypePressed;

/// A row of the three buttons, that offers the triple once the double has been passed over three times.
class EarningsRow : public Upgrades {
protected:
    void SetUp() override {
        settings->adLocationDouble = "double";
        settings->adLocationTriple = "triple";
        settings->earningsType = "coins";
        settings->ignoreDoubleTargetShowTriple = 3;
        // In milliseconds, but whole seconds are what counts: 2500 acts as 2 seconds, so the
        // button is hidden at 1.9 and shown at 2.1.
        settings->collectButtonDelayTime = 2500;
    }

    /// Shows the row for 20 coins and waits for its offer.
    VideoEarningsButtons& Show() {
        const auto row = game.Build(R"({name: Row, rect: , Canvas: , VideoEarningsButtons: {
            doubleButton: {visual: Double}, tripleButton: {visual: Triple}, collectButton: {visual: Collect}},
            children: [{name: Double}, {name: Triple}, {name: Collect}]})")
                             ->GetComponent<VideoEarningsButtons>();
        row->Config(
            20, settings, nullptr, [this](Type type, int mult) { results.emplace_back(type, mult); }, false, nullptr,
            0);
        game.Step();
        return *row;
    }

    void Hide() { game.Object("Row").DestroyNow(); }
    // The count is kept under the earnings type, so it outlives the row and carries over to the
    // next one.
    static int Ignored() { return Lumora::GetInt("double_button_ignore_count", 0, "coins"); }

    // Shared with the rows that Show builds, so a test changes it before it calls Show.
    std::shared_ptr<GameSettings::VideoRewardButtonSettings> settings =
        std::make_shared<GameSettings::VideoRewardButtonSettings>();
    std::vector<std::pair<Type, int>> results;
};

TEST_F(EarningsRow, CollectShowsAfterWholeSecondsAndCountsAsPassingOverTheDouble) {
    auto& row = Show();
    game.Run(1.9f);
    EXPECT_FALSE(game.IsShown("Collect"));
    game.Run(0.2f);
    EXPECT_TRUE(game.IsShown("Collect"));
    EXPECT_TRUE(game.IsShown("Double"));
    row.OnCollectPressed();
    row.OnCollectPressed();
    EXPECT_THAT(results, ElementsAre(std::pair{Type::COLLECT, 1}));
    EXPECT_EQ(Ignored(), 1);
}

TEST_F(EarningsRow, TheTripleComesAfterThreeDoublesPassedOverAndResetsTheCount) {
    for (const bool reset : {false, true}) {
        settings->resetDoubleIgnoreCount = reset;
        // The first round leaves 1 behind, which would bring the triple one display too early in
        // the second.
        Lumora::SetInt("double_button_ignore_count", 0, "coins");
        for (int display = 0; display < 3; ++display) {
            EXPECT_EQ(Show().VideoRewardTryingToShow(), Type::DOUBLE);
            game.Get<VideoEarningsButtons>("Row").OnCollectPressed();
            Hide();
        }
        auto& row = Show();
        EXPECT_EQ(row.VideoRewardTryingToShow(), Type::TRIPLE);
        row.OnTriplePressed();
        game.Tap("CollectReward");
        // Three collects and the triple make four results.
        ASSERT_TRUE(game.RunUntil([&] { return results.size() == 4; }, 5));
        EXPECT_EQ(results.back(), std::pair(Type::TRIPLE, 3));
        // Without the reset the count falls from 3 to 1 and not to 0, so two more passes would
        // bring it back to the target.
        EXPECT_EQ(Ignored(), reset ? 0 : 1);
        results.clear();
        Hide();
    }
}

TEST_F(EarningsRow, AFinishedDoubleReportsTwiceTheAmountAndCountsNothing) {
    auto& row = Show();
    row.OnDoublePressed();
    game.Tap("CollectReward");
    ASSERT_TRUE(game.RunUntil([&] { return !results.empty(); }, 5));
    EXPECT_THAT(results, ElementsAre(std::pair{Type::DOUBLE, 2}));
    EXPECT_EQ(Ignored(), 0);
}

} // namespace
