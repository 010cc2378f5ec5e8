/*
 * Checks the reward bar and the prize box from settings to saved result. A test changes the live
 * settings, opens a pop-up through its manager, lets time run or presses buttons, and compares
 * what was called back with what the catalogue, the bank and the saves hold. Callbacks are
 * gathered in lists or counters, so a second payment or a second call shows up as an extra entry.
 * The prize box fixture builds on the reward fixture and shares its catalogue and harness.
 */
#include "core/facade/Lumora.h"
#include "kit/economy/SimpleBank.h"
#include "kit/rewards/PrizeBox.h"
#include "kit/rewards/ProgressReward.h"
#include "records/settings/GameplaySettings.h"
#include "support/Harness.h"
#include "support/KitFixtures.h"

namespace {

using namespace LmGameplay;
using Result = ProgressRewardManager::Result;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* POP_UP = "PopUpProgressReward";

/// The services with the kit's bucket, online, a catalogue of three and a bar that fills by 25 in a second.
class ProgressRewards : public testing::Test {
protected:
    void SetUp() override {
        MakeCatalogue();
        Testing::KitFixtures::UseProgressRewards();
    }

    // Kept apart from SetUp because a test that restarts has to build the catalogue again before
    // it can ask what was saved.
    void MakeCatalogue() {
        game.Build(R"({name: Catalogue, CosmeticManager: {
            defaultCosmetic: {clientID: plain, displayImage: UI/Art/Star},
            cosmetics: [{clientID: plain, displayImage: UI/Art/Star}, {clientID: hat, displayImage: UI/Art/Crown},
                        {clientID: scarf, displayImage: UI/Art/Ribbon}]}})");
    }

    // Returns the live settings by reference, so a change takes effect on the running game.
    static GameSettings::ProgressRewardSettings& Settings() {
        return *Lumora::GetGameSettings()->gameplaySettings->progressRewardSettings;
    }
    static ProgressRewardManager& Rewards() { return *ProgressRewardManager::Instance(); }
    static CosmeticManager& Catalogue() { return *CosmeticManager::Instance(); }

    // Appends every result instead of keeping the last, which is how the tests notice a callback
    // that comes twice.
    void Open(int level = 0) {
        Rewards().TryDoUnlockFlow(level, [this](Result result) { results.push_back(result); });
    }

    std::vector<Result> results;
    // Declared after results, so it is destroyed first and results still exists while the harness
    // shuts down.
    Testing::Harness game{{.scene = "Kit", .online = true}};
};

TEST_F(ProgressRewards, TheIncreaseComesFromTheOverrideListOrElseTheDefault) {
    Settings().progressTowardsRewardDefault = 20;
    // A -1 falls back to the default, and so does level 3, which is past the end of the list.
    Settings().progressTowardsRewardOverride = {10, -1, 30};
    std::vector<int> increases;
    increases.reserve(4);
    for (int level = 0; level < 4; ++level) {
        increases.push_back(Rewards().GetRewardIncreaseForLevel(level));
    }
    EXPECT_THAT(increases, ElementsAre(10, 20, 30, 20));
}

TEST_F(ProgressRewards, ABarThatStopsShortSavesItsProgressAndSaysSo) {
    Rewards().SetNewProgressForClientID("hat", 40);
    Open();
    ASSERT_TRUE(game.WaitFor(POP_UP));
    EXPECT_EQ(game.TextOf("Percent"), "40%");
    // The bar takes a second to go from 40 to 65. By now the new progress is stored, but the
    // caller hears nothing until the pop-up has gone.
    game.Run(1.6f);
    EXPECT_EQ(game.TextOf("Percent"), "65%");
    EXPECT_FLOAT_EQ(Rewards().GetRewardProgressFromClientID("hat"), 65);
    EXPECT_THAT(results, IsEmpty());
    ASSERT_TRUE(game.WaitUntilGone(POP_UP, 3));
    EXPECT_THAT(results, ElementsAre(Result::RewardInProgress));
}

TEST_F(ProgressRewards, WithoutAFillTimeTheBarStandsAtItsTargetAtOnce) {
    Settings().fillLerpTime = 0;
    Open();
    ASSERT_TRUE(game.WaitUntilGone(POP_UP, 4));
    // The progress starts at 0, so one increase of 25 is the whole of it.
    EXPECT_FLOAT_EQ(Rewards().GetRewardProgressFromClientID("hat"), 25);
}

TEST_F(ProgressRewards, AFullBarWinsTheCosmeticWhichIsStillWornAfterARestart) {
    // 90 + 25 passes 100, so the bar fills.
    Rewards().SetNewProgressForClientID("hat", 90);
    Open();
    ASSERT_TRUE(game.WaitUntilGone(POP_UP, 6));
    // The result is AdRewardShown even though this test watches no video.
    EXPECT_THAT(results, ElementsAre(Result::AdRewardShown));
    EXPECT_EQ(Catalogue().GetClientIDOfCurrentCosmetic(), "hat");

    game.Restart();
    // The restart drops the scene, so the catalogue is built from the same text again; what
    // differs afterwards comes from the saves.
    MakeCatalogue();
    EXPECT_EQ(Catalogue().GetClientIDOfCurrentCosmetic(), "hat");
    EXPECT_TRUE(Catalogue().HasUnlockedCosmetic("hat"));
    // plain is the default and hat has been won, which leaves scarf.
    EXPECT_EQ(Catalogue().GetNextUnlock(false)->clientID, "scarf");
}

TEST_F(ProgressRewards, DecliningTwiceSkipsTheCosmeticAndCallsBackOnce) {
    Settings().useRewardAd = true;
    // 80 + 25 fills the bar, so the pop-up goes on to offer its buttons.
    Rewards().SetNewProgressForClientID("hat", 80);
    Open();
    ASSERT_TRUE(game.WaitFor("NoThanks", 4));
    auto& popUp = game.Get<PopUpProgressReward>(POP_UP);
    // The handlers are called directly, so it is the pop-up itself that has to ignore the second
    // refusal and the late request for a video.
    popUp.OnNoThanksPressed();
    popUp.OnNoThanksPressed();
    popUp.OnRewardVideoClicked();
    ASSERT_TRUE(game.WaitUntilGone(POP_UP));
    EXPECT_THAT(results, ElementsAre(Result::RewardRejected));
    // Skipped is not unlocked: the progress goes back to 0 and the catalogue moves on to scarf.
    EXPECT_TRUE(Catalogue().HasSkippedCosmetic("hat"));
    EXPECT_FALSE(Catalogue().HasUnlockedCosmetic("hat"));
    EXPECT_FLOAT_EQ(Rewards().GetRewardProgressFromClientID("hat"), 0);
    EXPECT_EQ(Catalogue().GetNextUnlock(false)->clientID, "scarf");
}

TEST_F(ProgressRewards, AVideoThatEndsAfterThePopUpHasGoneStillAwardsOnce) {
    Settings().useRewardAd = true;
    Rewards().SetNewProgressForClientID("hat", 80);
    Open();
    ASSERT_TRUE(game.WaitFor("Watch", 4));
    game.Tap("Watch");
    ASSERT_TRUE(game.WaitFor("CollectReward"));
    // The pop-up is destroyed while the video is still open, so the award cannot depend on it
    // being there.
    game.Object(POP_UP).DestroyNow();
    game.Tap("CollectReward");
    ASSERT_TRUE(game.RunUntil([&] { return !results.empty(); }, 5));
    // Two more seconds give a second callback the time to appear.
    game.Run(2);
    EXPECT_THAT(results, ElementsAre(Result::AdRewardShown));
    EXPECT_EQ(Catalogue().GetClientIDOfCurrentCosmetic(), "hat");
    EXPECT_FALSE(PopUpProgressReward::IsShowing());
}

TEST_F(ProgressRewards, NoPopUpWhenThereIsNothingToEarn) {
    auto& gameplay = *Lumora::GetGameSettings()->gameplaySettings;
    // hat is unlocked below and crown is not in the catalogue, so this order has nothing left to
    // earn.
    gameplay.cosmeticSettings->cosmeticUnlockOrder = {"hat", "crown"};
    // Called by hand so that the catalogue takes in the changed order.
    Catalogue().GameSettingsReceived();
    Catalogue().UnlockItemWithClientID("hat", false);
    Open();
    Settings().isEnabled = false;
    gameplay.cosmeticSettings->cosmeticUnlockOrder = {"scarf"};
    Open();
    game.Step();
    EXPECT_FALSE(game.IsShown(POP_UP));
    // A pop-up that is refused still answers its caller, once for each Open.
    EXPECT_THAT(results, ElementsAre(Result::PopupNotShown, Result::PopupNotShown));
}

} // namespace

namespace {

constexpr const char* BOX = "PopUpPrizeBox";

/// Prize box settings from the list of cases that matter: a short table whose last two repeat, a cosmetic in the
/// fifth chest, and a key every third level.
class PrizeBox : public ProgressRewards {
protected:
    void SetUp() override {
        ProgressRewards::SetUp();
        Testing::KitFixtures::UsePrizeBox();
    }

    static GameSettings::PrizeBoxSettings& Box() {
        return *Lumora::GetGameSettings()->gameplaySettings->prizeBoxSettings;
    }
    static PrizeManager& Prizes() { return *PrizeManager::Instance(); }

    // Collects the chests row by row, so the list runs from the first chest of Row1 to the last of
    // Row3.
    std::vector<Engine::Ref<PrizeBoxCell>> Chests() const {
        std::vector<Engine::Ref<PrizeBoxCell>> chests;
        for (const char* row : {"Row1", "Row2", "Row3"}) {
            for (Engine::SceneObject* chest : game.Object(row).Children()) {
                chests.push_back(chest->GetComponent<PrizeBoxCell>());
            }
        }
        return chests;
    }

    /// Opens the next three closed chests and waits for their animations.
    void OpenThree() {
        int opened = 0;
        // Counts closed chests rather than fixed positions, so repeated calls work through the box
        // from front to back, three at a time.
        for (const auto& chest : Chests()) {
            if (!chest->IsOpen() && opened < 3) {
                chest->OnPress();
                ++opened;
            }
        }
        game.Run(1);
    }

    // Asks for more keys, collects the video's reward and waits until three keys have arrived. A
    // failed ASSERT in here leaves this helper but not the test that called it.
    void WatchForKeys() {
        ASSERT_TRUE(game.WaitFor("MoreKeys", 3));
        game.Tap("MoreKeys");
        game.Tap("CollectReward");
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<PopUpPrizeBox>(BOX).KeysLeft() == 3; }, 5));
    }
};

TEST_F(PrizeBox, KeysComeEveryThirdLevelAndPrizesWrapAndGrowWithVisits) {
    std::vector<int> keyLevels;
    for (int level = 0; level <= 9; ++level) {
        if (Prizes().TryGiveKey(level)) {
            keyLevels.push_back(level);
        }
    }
    // Level 0 gives no key, although it divides by 3.
    EXPECT_THAT(keyLevels, ElementsAre(3, 6, 9));
    EXPECT_EQ(Prizes().GetKeyCount(), 3);

    std::vector<std::int64_t> prizes;
    prizes.reserve(8);
    for (int index = 0; index < 8; ++index) {
        prizes.push_back(Prizes().GetWrappedPrize(index));
    }
    // Past the table's four entries the last two alternate: index 4 gives 30 again, 5 gives 40, 6
    // gives 30.
    EXPECT_THAT(prizes, ElementsAre(10, 20, 30, 40, 30, 40, 30, 40));

    Box().prizeOrderScalar = 1.5f;
    EXPECT_EQ(Prizes().GetPrizeAmountScaled(3), 4);
    // With the same scalar, one stored visit raises the result for 3 from 4 to 9.
    Lumora::SetInt("visits_to_prize_box_screen", 1);
    EXPECT_EQ(Prizes().GetPrizeAmountScaled(3), 9);

    // A repeat count below 1 repeats the last entry, and an empty table pays nothing: neither loops.
    Box().prizeOrderScalar = 1;
    Lumora::SetInt("visits_to_prize_box_screen", 0);
    Box().repeatLastXPrizeOrder = 0;
    EXPECT_EQ(Prizes().GetWrappedPrize(50), 40);
    Box().prizeOrder.clear();
    EXPECT_EQ(Prizes().GetWrappedPrize(2), 0);
    // An interval of 0 turns keys off: level 3 gave one before.
    Box().giveKeyEveryX = 0;
    EXPECT_FALSE(Prizes().WillLevelGiveKey(3));
}

TEST_F(PrizeBox, NineChestsWithTwoRefillsPayOnceAndAgreeWithTheSaves) {
    // Three keys are needed before the box may open.
    for (int level : {3, 6, 9}) {
        Prizes().TryGiveKey(level);
    }
    int closedCallbacks = 0;
    std::vector<std::pair<bool, std::int64_t>> closed;
    Engine::Tracked witness;
    PopUpPrizeBox::PopUpClosed.Subscribe(&witness,
                                         [&](bool won, std::int64_t coins) { closed.emplace_back(won, coins); });
    ASSERT_TRUE(Prizes().TryDoUnlockFlow([&] { ++closedCallbacks; }));
    // A request made while the box is already opening is refused, and its callback is dropped: the
    // count ends at 1.
    EXPECT_FALSE(Prizes().TryDoUnlockFlow([&] { ++closedCallbacks; }));
    ASSERT_TRUE(game.WaitFor(BOX));

    OpenThree();
    WatchForKeys();
    OpenThree();
    // The second three are chests four to six, and the fifth holds the cosmetic.
    EXPECT_TRUE(game.IsShown("PopUpCosmeticUnlock"));
    WatchForKeys();
    OpenThree();
    auto& box = game.Get<PopUpPrizeBox>(BOX);
    // Eight chests hold coins: 10 + 20 + 30 + 40 from the first four, then two of 30 and two of 40
    // from those after the cosmetic.
    EXPECT_EQ(box.PrizeMoney(), 240);
    // A press during the outro, and the close that the box makes by itself, pay nothing more.
    box.OnClosePrizePopUpPressed();
    box.OnClosePrizePopUpPressed();
    ASSERT_TRUE(game.WaitUntilGone(BOX, 5));
    // Leaves time for a late second close to pay or call back before the counts are checked.
    game.Run(3);

    EXPECT_EQ(closedCallbacks, 1);
    EXPECT_THAT(closed, ElementsAre(std::pair<bool, std::int64_t>{true, 240}));
    EXPECT_EQ(LmGameplay::SimpleBank::Instance()->Money(), 240);
    EXPECT_EQ(Catalogue().GetClientIDOfCurrentCosmetic(), "hat");
    game.Restart();
    MakeCatalogue();
    // The stored index counts all nine chests, the cosmetic's included.
    EXPECT_EQ(Lumora::GetInt("prize_box_current_index"), 9);
    EXPECT_EQ(Lumora::GetInt("visits_to_prize_box_screen"), 1);
    // This visit did give a cosmetic, so the count of visits without one stays at 0.
    EXPECT_EQ(Lumora::GetInt("visits_to_prize_box_screen_no_cosmetic"), 0);
    EXPECT_EQ(Prizes().GetKeyCount(), 0);
    EXPECT_EQ(LmGameplay::SimpleBank::Instance()->Money(), 240);
    EXPECT_TRUE(Catalogue().HasUnlockedCosmetic("hat"));
}

} // namespace
