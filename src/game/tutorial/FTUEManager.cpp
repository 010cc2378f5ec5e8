/*
 * Keeps the tutorial's progress and moves it from stage one to stage two. CompleteStage has the
 * camera controller measure the painting, records the stage and then tells the listeners. The
 * number of the last stage goes to the preferences, while the flag that decides which stage is
 * current lives only in memory.
 */
#include "game/tutorial/FTUEManager.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "engine/io/Preferences.h"
#include "game/flow/GameplayEvents.h"
#include "game/pictures/BucketGameplay.h"
#include "game/scoring/RenderCameraController.h"

namespace {

const Engine::Registration<FTUEManager> FTUE_MANAGER("FTUEManager");

/// The preference key of the stage.
constexpr std::string_view FTUE = "FTUE";

} // namespace

bool FTUEManager::HasCompletedFirstGame() {
    return Lumora::GetBool(BucketGameplay::COMPLETE_FIRST_GAME);
}

void FTUEManager::CompletedFirstGame() {
    Lumora::SetBool(BucketGameplay::COMPLETE_FIRST_GAME, true);
}

std::shared_ptr<const GameSettings::GameplaySettings::FTUESettings> FTUEManager::Settings() {
    const auto gameplay = Lumora::GetGameSettings()->gameplaySettings;
    return gameplay ? gameplay->ftueSettings : nullptr;
}

int FTUEManager::GetStage() {
    return Engine::Preferences::GetInt(FTUE);
}

void FTUEManager::CompleteStage() {
    // Recorded first, because CompletedFTUE reads the average when the second stage ends.
    RenderCameraController::Instance()->CaptureFTUEScore(true);
    // The flag still has its value from before this stage, as CompletedFTUE sets it afterwards.
    // The first call in a run therefore ends stage one and a later call stage two.
    const FTUEStage stage = m_firstStageComplete ? STAGE_TWO : STAGE_ONE;
    CompletedFTUE(stage);
    GameplayEvents::SendFtueStageCompleted(stage);
    if (stage == STAGE_TWO) {
        GameplayEvents::SendFTUECompleted();
    }
}

void FTUEManager::CompletedFTUE(int stage) {
    m_firstStageComplete = true;
    Engine::Preferences::SetInt(FTUE, stage);
    if (stage == STAGE_TWO) {
        // Sent for the second stage only, when both scores are in: 80 and 90 give 85.
        Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::TUTORIAL_PLAYED, LmAnalytics::Params::SCORE,
                                         RenderCameraController::Instance()->GetFTUEScoreAverage());
    }
}
