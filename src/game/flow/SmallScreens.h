#pragma once

#include "core/ui/ScreenManager.h"

/// Keeps the loading screen up until GameplayEvents::LevelGeneratedEvent, for a scene that raises it.
class FakeLoadingScreen final : public Engine::Component {
private:
    void OnCreate() override;
    void HandleLevelGeneratedEvent();
};

/// Has its place in the screen table, but no path of the game leads to it.
class GameOverScreen final : public UI::Screen {
public:
    static void Describe(Engine::Fields<GameOverScreen>& fields);

    /// Shows the home screen on top of this one.
    void ResetGame();
};

/// Has its place in the screen table, but no path of the game leads to it.
class LevelSelectScreen final : public UI::Screen {};
