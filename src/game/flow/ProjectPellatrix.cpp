/*
 * Gives the screen manager its root canvas and pushes the first screen, which depends on whether
 * the first game has been completed.
 */
#include "game/flow/ProjectPellatrix.h"

#include "engine/ui/Canvas.h"
#include "game/flow/GameScreenManager.h"
#include "game/pictures/BucketGameplay.h"
#include "game/pictures/ColourManager.h"
#include "game/tutorial/FTUEManager.h"

namespace {

const Engine::Registration<ProjectPellatrix> PROJECT_PELLATRIX("ProjectPellatrix");
const Engine::Registration<ProjectSaveDataInterface> PROJECT_SAVE_DATA_INTERFACE("ProjectSaveDataInterface");

} // namespace

void ProjectPellatrix::Describe(Engine::Fields<ProjectPellatrix>& fields) {
    fields.Add("canvas", &ProjectPellatrix::m_canvas);
}

void ProjectPellatrix::OnStart() {
    UI::ScreenManager::Instance()->SetRootCanvas(m_canvas);
    if (FTUEManager::HasCompletedFirstGame()) {
        GameScreenManager::PushScreen(GameScreenManager::ScreenID::START_SCREEN);
        return;
    }
    // The gameplay screen is opened directly here, without the home screen, so the level's default
    // colours are set before it is pushed.
    ColourManager::Instance()->SetDefaultForLevel();
    GameScreenManager::PushScreen(GameScreenManager::ScreenID::GAMEPLAY_SCREEN);
}
