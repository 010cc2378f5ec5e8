#include "core/json/JsonSerializer.h"
#include "game/ScreenFixture.h"
#include "game/home/StartScreen.h"
#include "game/progression/LevelUpScreen.h"
#include "game/results/LevelCompleteScreen.h"
#include "support/OnlineHarness.h"

namespace {

using ScreenEvents = ScreenFixtureOn<Testing::OnlineHarness>;

TEST_F(ScreenEvents, TheServerHearsOfTheNameTheClaimAndTheLevelUp) {
    ASSERT_TRUE(game.Settle());
    game.Get<StartScreen>("StartScreen").NameEditFieldEditEnd("Frida");
    const auto results = ShowResults(57).As<LevelCompleteScreen>();
    game.Tap("EmojiButton");
    results->VideoSuccess();
    ASSERT_TRUE(game.WaitFor("LevelUpScreen"));
    game.Tap("NoThanks");
    game.Pause();
    game.Resume();
    ASSERT_TRUE(game.Settle());

    Json::Table heard;
    for (const std::string& text : game.peer.AnalyticsEvents()) {
        Json::Table event = *JsonSerializer::JsonDecode(text).If<Json::Table>();
        // Events are kept by type, so a later one replaces an earlier one of the same type.
        heard[*event["event_type"].If<std::string>()] = event["parameters"];
    }
    // The score of 57 is doubled by the video, hence 114. The one emoji tapped is counted.
    const Json::Table claim{
        {"reward_choice", "double"}, {"currency_awarded", 114}, {"emoji_pressed", 1}, {"emoji_offered", "Blush"}};
    const Json::Table unlock{{"description", "level_1"}};
    const Json::Table level{{"level", 2}, {"reward_choice", "no_thanks"}};
    EXPECT_TRUE(heard.Contains("username_changed"));
    EXPECT_TRUE(heard["claim_pressed"] == claim);
    EXPECT_TRUE(heard["art_unlocked"] == unlock);
    EXPECT_TRUE(heard["level_reached"] == level);
}

} // namespace
