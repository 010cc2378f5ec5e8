#include "core/facade/Lumora.h"
#include "kit/rewards/ProgressReward.h"
#include "records/settings/GameplaySettings.h"
#include "support/Harness.h"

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
        auto& gameplay = Lumora::GetGameSettings()->gameplaySettings;
        gameplay = std::make_shared<GameSettings::GameplaySettings>();
        gameplay->cosmeticSettings = std::make_shared<GameSettings::CosmeticSettings>();
        gameplay->cosmeticSettings->cosmeticUnlockOrder = {"plain", "hat", "scarf"};
        gameplay->progressRewardSettings = std::make_shared<GameSettings::ProgressRewardSettings>();
        Settings().isEnabled = true;
        Settings().progressTowardsRewardDefault = 25;
        Settings().fillLerpTime = 1000;
        Settings().adLocation = "progress_reward";
        Settings().timeBeforeNoThanksShown = 1000;
    }

    void MakeCatalogue() {
        game.Build(R"({name: Catalogue, CosmeticManager: {
            defaultCosmetic: {clientID: plain, displayImage: UI/Art/Star},
            cosmetics: [{clientID: plain, displayImage: UI/Art/Star}, {clientID: hat, displayImage: UI/Art/Crown},
                        {clientID: scarf, displayImage: UI/Art/Ribbon}]}})");
    }

    static GameSettings::ProgressRewardSettings& Settings() {
        return *Lumora::GetGameSettings()->gameplaySettings->progressRewardSettings;
    }
    static ProgressRewardManager& Rewards() { return *ProgressRewardManager::Instance(); }
    static CosmeticManager& Catalogue() { return *CosmeticManager::Instance(); }

    void Open(int level = 0) {
        Rewards().TryDoUnlockFlow(level, [this](Result result) { results.push_back(result); });
    }

    std::vector<Result> results;
    Testing::Harness game{{.scene = "Kit", .online = true}};
};

TEST_F(ProgressRewards, TheIncreaseComesFromTheOverrideListOrElseTheDefault) {
    Settings().progressTowardsRewardDefault = 20;
    Settings().progressTowardsRewardOverride = {10, -1, 30};
    std::vector<int> increases;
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
    EXPECT_FLOAT_EQ(Rewards().GetRewardProgressFromClientID("hat"), 25);
}

TEST_F(ProgressRewards, AFullBarWinsTheCosmeticWhichIsStillWornAfterARestart) {
    Rewards().SetNewProgressForClientID("hat", 90);
    Open();
    ASSERT_TRUE(game.WaitUntilGone(POP_UP, 6));
    EXPECT_THAT(results, ElementsAre(Result::AdRewardShown));
    EXPECT_EQ(Catalogue().GetClientIDOfCurrentCosmetic(), "hat");

    game.Restart();
    MakeCatalogue();
    EXPECT_EQ(Catalogue().GetClientIDOfCurrentCosmetic(), "hat");
    EXPECT_TRUE(Catalogue().HasUnlockedCosmetic("hat"));
    EXPECT_EQ(Catalogue().GetNextUnlock(false)->clientID, "scarf");
}

TEST_F(ProgressRewards, DecliningTwiceSkipsTheCosmeticAndCallsBackOnce) {
    Settings().useRewardAd = true;
    Rewards().SetNewProgressForClientID("hat", 80);
    Open();
    ASSERT_TRUE(game.WaitFor("NoThanks", 4));
    auto& popUp = game.Get<PopUpProgressReward>(POP_UP);
    popUp.OnNoThanksPressed();
    popUp.OnNoThanksPressed();
    popUp.OnRewardVideoClicked();
    ASSERT_TRUE(game.WaitUntilGone(POP_UP));
    EXPECT_THAT(results, ElementsAre(Result::RewardRejected));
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
    game.Object(POP_UP).DestroyNow();
    game.Tap("CollectReward");
    ASSERT_TRUE(game.RunUntil([&] { return !results.empty(); }, 5));
    game.Run(2);
    EXPECT_THAT(results, ElementsAre(Result::AdRewardShown));
    EXPECT_EQ(Catalogue().GetClientIDOfCurrentCosmetic(), "hat");
    EXPECT_FALSE(PopUpProgressReward::IsShowing());
}

TEST_F(ProgressRewards, NoPopUpWhenThereIsNothingToEarn) {
    auto& gameplay = *Lumora::GetGameSettings()->gameplaySettings;
    gameplay.cosmeticSettings->cosmeticUnlockOrder = {"hat", "crown"};
    Catalogue().GameSettingsReceived();
    Catalogue().UnlockItemWithClientID("hat", false);
    Open();
    Settings().isEnabled = false;
    gameplay.cosmeticSettings->cosmeticUnlockOrder = {"scarf"};
    Open();
    game.Step();
    EXPECT_FALSE(game.IsShown(POP_UP));
    EXPECT_THAT(results, ElementsAre(Result::PopupNotShown, Result::PopupNotShown));
}

} // namespace
