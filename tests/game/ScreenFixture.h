/*
 * Brings the game to a home screen that responds to taps, and gives tests short cuts to other
 * screens. It is a template over the harness, so that the same steps serve tests with and without
 * a server. Each test gets its own harness, which has already booted when SetUp runs.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/flow/GameScreenManager.h"
#include "game/flow/GameplayEvents.h"
#include "game/flow/Tuning.h"
#include "game/pictures/BucketGameplay.h"
#include "game/scoring/ScoreUtil.h"
#include "support/Harness.h"

/// The game on its home screen, for a player who has been through the tutorial.
template <class GameHarness>
class ScreenFixtureOn : public testing::Test {
protected:
    using ScreenID = GameScreenManager::ScreenID;
    using Names = std::vector<std::string>;

    void SetUp() override {
        // The game has booted once without this flag, so it is set first and the restart then
        // begins past the tutorial.
        Lumora::SetBool(BucketGameplay::COMPLETE_FIRST_GAME, true);
        game.Restart();
        AwaitHome();
    }

    void AwaitHome() {
        ASSERT_TRUE(game.WaitFor("StartScreen"));
        // The screen can exist before its button can be tapped, so both are awaited.
        ASSERT_TRUE(game.RunUntil([&] { return game.CanReach("Play"); }));
    }

    /// Changes last until the next restart.
    static GameSettings::GameplaySettings& Settings() { return *Lumora::GetGameSettings()->gameplaySettings; }

    Engine::Ref<UI::Screen> Show(ScreenID id) {
        auto screen = GameScreenManager::ReplaceScreen(id);
        game.Step(2);
        return screen;
    }

    /// Opens the results of a round against Ann, Bob and Cy, who scored 30, 50 and 70.
    Engine::Ref<UI::Screen> ShowResults(int playerScore) {
        // Sent first to begin a new ranking. A playerScore of 57 would then come second, between
        // 50 and 70.
        GameplayEvents::SendGameStartedEvent();
        const auto ranking = ScoreUtil::Instance();
        ranking->AddPlayer(false, "Ann", 30, nullptr, nullptr);
        ranking->AddPlayer(false, "Bob", 50, nullptr, nullptr);
        ranking->AddPlayer(false, "Cy", 70, nullptr, nullptr);
        ranking->AddPlayer(true, "Me", playerScore, nullptr, nullptr);
        return Show(ScreenID::LEVEL_COMPLETE);
    }

    std::string PictureOn(const std::string& frame) const {
        const auto& sprite = game.template Get<Engine::Image>(frame + "/Picture").GetSprite();
        // An image without a sprite gives an empty name, so a test can compare it without a null
        // check.
        return sprite ? sprite->Name() : "";
    }

    GameHarness game{{.scene = "Boot"}};
};

using ScreenFixture = ScreenFixtureOn<Testing::Harness>;
