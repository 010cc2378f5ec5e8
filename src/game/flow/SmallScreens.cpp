/*
 * Holds small screen components; the loading screen registers itself with the game core and
 * removes itself when the level is generated.
 */
#include "game/flow/SmallScreens.h"

#include "core/facade/GameCoreAccess.h"
#include "game/flow/GameScreenManager.h"
#include "game/flow/GameplayEvents.h"

namespace {

const Engine::Registration<FakeLoadingScreen> FAKE_LOADING_SCREEN("FakeLoadingScreen");
const Engine::Registration<GameOverScreen> GAME_OVER_SCREEN("GameOverScreen");
const Engine::Registration<LevelSelectScreen> LEVEL_SELECT_SCREEN("LevelSelectScreen");

} // namespace

void FakeLoadingScreen::OnCreate() {
    GameplayEvents::LevelGeneratedEvent.Subscribe(this, &FakeLoadingScreen::HandleLevelGeneratedEvent);
    Vovaduva::GameCore()->RegisterObject(this);
}

void FakeLoadingScreen::HandleLevelGeneratedEvent() {
    // Undoes the registration made in OnCreate before the object goes, so that the core is not
    // left with a pointer to a destroyed component.
    Vovaduva::GameCore()->UnregisterObject(this);
    Object().Destroy();
}

void GameOverScreen::Describe(Engine::Fields<GameOverScreen>& fields) {
    // Inherit brings in the description of UI::Screen beside the operation added here.
    fields.Inherit<UI::Screen>().Operation("ResetGame", &GameOverScreen::ResetGame);
}

void GameOverScreen::ResetGame() {
    GameScreenManager::PushScreen(GameScreenManager::ScreenID::START_SCREEN);
}
