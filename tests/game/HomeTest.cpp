/*
 * Checks the home screen, the loading cover, the matchmaking screen and the source of opponent
 * names. The screen tests tap through the running game and then compare what is shown with what
 * the managers have stored, restarting the game where a value has to outlive the session. The
 * matchmaking tests read the wheel spoke by spoke and hold it against the target picture. The name
 * test draws from one shared position, so the number of draws before each check matters.
 */
#include "core/stats/UseStatsManager.h"
#include "engine/render/LineRenderer.h"
#include "game/ScreenFixture.h"
#include "game/home/PlayerHelper.h"
#include "game/matchmaking/RandomAINameManager.h"
#include "game/opponents/DifficultyManager.h"
#include "game/recording/DrawingData.h"

#include <fmt/format.h>

namespace {

using testing::Each;
using testing::Ne;
using testing::UnorderedElementsAre;

using Home = ScreenFixture;

TEST_F(Home, TheNameIsKeptAndAnEmptyOneGivesTheDefault) {
    EXPECT_EQ(game.TextOf("Placeholder"), "Your name");
    game.Tap("NameField");
    game.Type("Frida");
    game.PressKey(Engine::Key::ENTER);
    game.Restart();
    AwaitHome();
    EXPECT_EQ(game.TextOf("Placeholder"), "Frida");

    game.Tap("NameField");
    game.PressKey(Engine::Key::ENTER);
    EXPECT_EQ(game.TextOf("Placeholder"), "Your name");
    // The placeholder prompt and the fallback name are different texts: an empty field shows "Your
    // name", while the helper hands out "You".
    EXPECT_EQ(PlayerHelper::GetPlayerName(true), "You");
}

TEST_F(Home, OnlyABetterScoreIsKept) {
    PlayerHelper::TrySetHighScore(60);
    PlayerHelper::TrySetHighScore(59);
    EXPECT_EQ(PlayerHelper::GetHighScore(), 60);
}

TEST_F(Home, TheSampleHasASegmentForEachRecordedPoint) {
    const auto sample = Engine::Resources::Load<Engine::TextAsset>("Samples/Chick_Home");
    const auto lines = game.Object("Sample").GetComponentsInChildren<Engine::LineRenderer>();
    ASSERT_EQ(lines.size(), DrawingData::DrawingDataContainer::FromJson(sample->Text())->PointCount());
    // The last segment's sorting order follows from the number of segments: with three of them it
    // must be 99 + 3 = 102.
    EXPECT_EQ(lines.back()->GetSorting().order, 99 + std::ssize(lines));
}

TEST_F(Home, TheSettingsOpenWithoutTheRestoreButton) {
    game.Tap("TopBar/Settings");
    game.Tap("Sound/Toggle");
    EXPECT_FALSE(Vovaduva::Audio()->SFXEnabled());
    EXPECT_FALSE(game.IsShown("PopUpSettings/Restore"));
}

TEST_F(Home, TheDeveloperButtonShowsOnlyWhenTheConfigurationAsks) {
    EXPECT_FALSE(game.IsShown("Developer"));
    // The option is added before the restart because the game that is already running was started
    // without it.
    game.Options().configuration += "\ngame: {developerButton: true}";
    game.Restart();
    game.Tap("Developer");
    EXPECT_TRUE(game.IsShown("RecordDrawingScreen"));
}

TEST_F(Home, TheEmptyScreensLeadBackToIt) {
    GameScreenManager::PushScreen(ScreenID::LEVEL_SELECT);
    game.Tap("LevelSelectScreen/Back");
    EXPECT_TRUE(game.IsShown("StartScreen"));
    Show(ScreenID::GAME_OVER);
    game.Tap("GameOverScreen/Home");
    EXPECT_TRUE(game.IsShown("StartScreen"));
    // The visible screen alone would not reveal a start screen pushed again on each way home; a
    // deeper stack does.
    EXPECT_EQ(UI::ScreenManager::Instance()->GetScreenStackCount(), 2);
}

TEST(LoadingCover, HoldsTheLoadingScreenUntilTheLevelIsGenerated) {
    Testing::Harness game({.scene = "Boot"});
    const auto cover = game.Build("FakeLoadingScreen: {}");
    // Ten seconds pass without the event, to show that the loading screen waits for the level and
    // not for a timer of that length.
    game.Run(10);
    EXPECT_TRUE(game.IsShown("LoadingScreen"));
    GameplayEvents::SendLevelGeneratedEvent();
    EXPECT_TRUE(game.WaitUntilGone("LoadingScreen"));
    // The screen can vanish before the cover object itself is gone, so one more step passes before
    // the reference is tested.
    game.Step();
    EXPECT_FALSE(cover);
}

class Matchmaking : public ScreenFixture {
protected:
    Names Wheel() const {
        Names pictures;
        for (int spoke = 1; spoke <= 7; ++spoke) {
            pictures.push_back(PictureOn(fmt::format("Spoke{}", spoke)));
        }
        return pictures;
    }
};

TEST_F(Matchmaking, NamesTheOpponentsAndCountsOnePlay) {
    game.Tap("Play");
    ASSERT_TRUE(game.WaitFor("Prize"));
    // Which name goes to which difficulty is left open, but index 2 is the Hard one, and the
    // manager must give the same name for it.
    const Names shown{game.TextOf("Easy/Name"), game.TextOf("Medium/Name"), game.TextOf("Hard/Name")};
    EXPECT_THAT(shown, UnorderedElementsAre("Mia", "Leo", "Zoe"));
    EXPECT_EQ(DifficultyManager::Instance()->GetOpponent(DifficultyManager::HARD).name, shown[2]);
    EXPECT_THAT(game.TextOf("Easy/Number"), testing::AnyOf("1", "2"));
    ASSERT_TRUE(game.WaitFor("GameScreen"));
    EXPECT_EQ(Vovaduva::Core()->GetUseStats()->GetTotalNumberOfPlays(), 1);
}

TEST_F(Matchmaking, TheWheelShowsEveryOtherPictureBeforeRepeatingOne) {
    Show(ScreenID::FINDING_PLAYERS);
    const Names wheel = Wheel();
    EXPECT_EQ(PictureOn("Target"), "Watermelon");
    EXPECT_THAT(Names(wheel.begin(), wheel.begin() + 5),
                UnorderedElementsAre("Sailboat", "Cat", "Toadstool", "Whale", "IceCream"));
    // This range starts at spoke 5, the last of the five different ones, so the repeats on spokes
    // 6 and 7 must differ from it as well as from each other.
    EXPECT_EQ(std::set(wheel.begin() + 4, wheel.end()).size(), 3);
    EXPECT_THAT(wheel, Each(Ne("Watermelon")));
}

TEST_F(Matchmaking, TheWheelCopesWithFewPicturesAndAlwaysLandsOnTheRounds) {
    // Each case pairs the unlocked pictures with the one expected on all seven spokes. With
    // nothing but the target to choose from, the target fills the wheel; with Watermelon and Cat
    // the target is left out and Cat fills it.
    const std::vector<std::pair<Names, std::string>> cases{
        {{}, "Watermelon"}, {{"Watermelon"}, "Watermelon"}, {{"Watermelon", "Cat"}, "Cat"}, {{"Fox", "Owl"}, "Owl"}};
    for (const auto& [unlocked, filler] : cases) {
        Settings().startingImages = unlocked;
        Show(ScreenID::FINDING_PLAYERS);
        EXPECT_THAT(Wheel(), Each(filler));
        EXPECT_EQ(PictureOn("Target"), "Watermelon");
    }
}

TEST(OpponentNames, ComeRoundAgainAndShareOnePosition) {
    const Testing::Harness game;
    const std::string first = RandomAINameManager::GetRandomName();
    std::set<std::string> names{first};
    // Together with the first draw this makes 255 draws. They give 251 different names, so four
    // draws repeat a name within one round, and the 256th draw is the first name again.
    for (int i = 1; i < 255; ++i) {
        names.insert(RandomAINameManager::GetRandomName());
    }
    EXPECT_EQ(names.size(), 251);
    EXPECT_EQ(RandomAINameManager::GetRandomName(), first);
    // The draw just above has already moved the position by one. These 259 restricted draws make
    // it 260, which leads back to the first name, whereas the plain draws came round after 255.
    for (int i = 1; i < 260; ++i) {
        RandomAINameManager::GetRandomNameRestricted();
    }
    EXPECT_EQ(RandomAINameManager::GetRandomName(), first);
}

} // namespace
