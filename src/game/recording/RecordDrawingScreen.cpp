/*
 * Leads a recording session from the start of the clock to the way out. The screen prepares colour
 * and comparer, the StartClock operation starts the round timer, and the recorder's Finished event
 * brings the name and result to display. The Leave operation then resets what the screens share.
 */
#include "game/recording/RecordDrawingScreen.h"

#include "core/facade/Lumora.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/Text.h"
#include "game/flow/GameScreenManager.h"
#include "game/pictures/ColourManager.h"
#include "game/recording/DrawingRecorder.h"
#include "game/round/TimeManager.h"
#include "game/scoring/CompareImagesComputeShader.h"

namespace {

const Engine::Registration<RecordDrawingScreen> RECORD_DRAWING_SCREEN("RecordDrawingScreen");

} // namespace

void RecordDrawingScreen::Describe(Engine::Fields<RecordDrawingScreen>& fields) {
    fields.Inherit<UI::Screen>()
        .Add("recorder", &RecordDrawingScreen::m_recorder)
        .Add("outcome", &RecordDrawingScreen::m_outcome)
        .Operation("StartClock", &RecordDrawingScreen::StartClock)
        .Operation("Leave", &RecordDrawingScreen::Leave);
}

void RecordDrawingScreen::OnCreate() {
    // The recorder saves by itself when time is up; this screen only hears of the result.
    m_recorder->Finished.Subscribe(this, &RecordDrawingScreen::ShowOutcome);
    ColourManager::Instance()->SetDefaultForLevel();
}

void RecordDrawingScreen::OnStart() {
    CompareImagesComputeShader::Instance()->SetUp();
}

void RecordDrawingScreen::StartClock() {
    m_uiAnimator->PlayAnimation("Recording");
    TimeManager::Instance()->StartTimer(false);
}

void RecordDrawingScreen::ShowOutcome(const std::string& name, bool saved) {
    // The name is passed in both cases, so a failed save can also tell which recording it was.
    m_outcome->SetText(Lumora::GetLocalisedText(saved ? "RecordScreen.Saved" : "RecordScreen.NotSaved", name));
    m_uiAnimator->PlayAnimation("Finished");
}

void RecordDrawingScreen::Leave() {
    // No results screen follows to tidy up for the next round.
    TimeManager::Instance()->Reset();
    CompareImagesComputeShader::Instance()->Clear();
    Lumora::StopSFX();
    // Comes after the resets, so the start screen follows with the timer and the comparer already
    // cleared.
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
}
