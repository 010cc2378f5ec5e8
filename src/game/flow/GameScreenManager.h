#pragma once

#include "core/ui/ScreenManager.h"

/// The table of the game's screens. The first is pushed and every later one replaces the one before:
/// home, matchmaking, round, results, level-up when the level rose, and home again.
namespace GameScreenManager {

enum class ScreenID {
    NONE,
    START_SCREEN,
    GAMEPLAY_SCREEN,
    LEVEL_COMPLETE,
    GAME_OVER,
    LEVEL_SELECT,
    FINDING_PLAYERS,
    RECORD_DRAWING_SCREEN,
    LEVEL_UP_SCREEN
};

/// The path of the screen's template.
std::string_view GetScreenName(ScreenID screen);

Engine::Ref<UI::Screen> PushScreen(ScreenID screen, bool pushBehind = false);
Engine::Ref<UI::Screen> ReplaceScreen(ScreenID screen, bool pushBehind = false);
void PopScreen();

/// Moves on from the results or the level-up: home, or into the next matchmaking when the settings play again.
void LeaveResults();

} // namespace GameScreenManager
