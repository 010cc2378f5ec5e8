/*
 * Turns screen ids into template paths and hands them to UI::ScreenManager, so that callers need
 * no paths.
 */
#include "game/flow/GameScreenManager.h"

#include "game/flow/Tuning.h"

namespace GameScreenManager {

namespace {

// Indexed by the value of ScreenID, so the order must match the enum: GAMEPLAY_SCREEN is 2 and
// finds the GameScreen path. A new id needs its entry at the same position.
constexpr std::array SCREEN_NAMES{"NONE",
                                  "Prefabs/Screens/StartScreen",
                                  "Prefabs/Screens/GameScreen",
                                  "Prefabs/Screens/LevelCompleteScreen",
                                  "Prefabs/Screens/GameOverScreenn",
                                  "Prefabs/Screens/LevelSelectScreen",
                                  "Prefabs/Screens/FindingPlayersScreen",
                                  "Prefabs/Screens/RecordDrawingScreen",
                                  "Prefabs/Screens/LevelUpScreen"};

} // namespace

std::string_view GetScreenName(ScreenID screen) {
    // `at` throws std::out_of_range for an id beyond the table; NONE yields the text "NONE", which
    // is not a path.
    return SCREEN_NAMES.at(static_cast<std::size_t>(screen));
}

Engine::Ref<UI::Screen> PushScreen(ScreenID screen, bool pushBehind) {
    return UI::ScreenManager::Instance()->PushScreen(GetScreenName(screen), pushBehind);
}

Engine::Ref<UI::Screen> ReplaceScreen(ScreenID screen, bool pushBehind) {
    return UI::ScreenManager::Instance()->ReplaceScreen(GetScreenName(screen), pushBehind);
}

void PopScreen() {
    UI::ScreenManager::Instance()->PopScreen();
}

void LeaveResults() {
    ReplaceScreen(Tuning()->autoPlayAgain ? ScreenID::FINDING_PLAYERS : ScreenID::START_SCREEN);
}

} // namespace GameScreenManager
