/*
 * Samples the player's drawing once per update and turns it into strokes. OnUpdate opens, extends
 * or closes the current stroke, and closed strokes collect in m_drawingData until time is up; then
 * a routine waits for the final score, names the recording after it and saves it. The comparer is
 * told along the way how many colours have been used.
 */
#include "game/recording/DrawingRecorder.h"

#include "core/utils/ListExtensions.h"
#include "game/flow/GameplayEvents.h"
#include "game/pictures/ColourManager.h"
#include "game/pictures/PictureManager.h"
#include "game/recording/DataManager.h"
#include "game/round/TimeManager.h"
#include "game/round/UserDrawer.h"
#include "game/scoring/CompareImagesComputeShader.h"

namespace {

const Engine::Registration<DrawingRecorder> DRAWING_RECORDER("DrawingRecorder");

} // namespace

void DrawingRecorder::Describe(Engine::Fields<DrawingRecorder>& fields) {
    fields.Add("userDrawer", &DrawingRecorder::m_userDrawer).Add("drawArea", &DrawingRecorder::m_drawArea);
}

void DrawingRecorder::OnCreate() {
    GameplayEvents::TimeUp.Subscribe(this, &DrawingRecorder::HandleTimeUp);
    GameplayEvents::RestartedGame.Subscribe(this, &DrawingRecorder::ForgetColours);
}

void DrawingRecorder::OnUpdate() {
    // Leaving the area ends the stroke just as lifting the finger does, so a line that comes back
    // in continues as a new stroke.
    if (m_userDrawer->CurrentLine() && m_userDrawer->IsTouching(*m_drawArea)) {
        RecordPoint();
    } else if (m_currentData) {
        EndStroke();
    }
}

void DrawingRecorder::RecordPoint() {
    if (!m_currentData) {
        m_currentData.emplace();
    }
    const Engine::Colour colour = ColourManager::Instance()->CurrentColour();
    // Each colour counts once however often it is picked again, and only when a point is recorded
    // with it.
    ListExtensions::AddIfUnique(m_coloursUsed, colour);
    CompareImagesComputeShader::Instance()->SetNumColors(ListExtensions::Count(m_coloursUsed));
    m_currentData->AddPoint(m_userDrawer->GetMousePos(), TimeManager::Instance()->GetElapsedTime());
    m_currentData->SetColour(colour);
}

void DrawingRecorder::EndStroke() {
    // The exchange empties m_currentData while its stroke is moved out, so the next update does
    // not end it again.
    m_drawingData.push_back(*std::exchange(m_currentData, std::nullopt));
    // The closeness of the drawing so far, not of this stroke alone.
    m_drawingData.back().SetScore(CompareImagesComputeShader::Instance()->GetCloseness());
}

void DrawingRecorder::ForgetColours() {
    m_coloursUsed.clear();
    CompareImagesComputeShader::Instance()->SetNumColors(0);
}

void DrawingRecorder::HandleTimeUp() {
    m_currentData.reset();
    // The score is not final during this event, so naming and saving wait in a routine.
    StartRoutine(SaveOnceScored());
}

Engine::Routine DrawingRecorder::SaveOnceScored() {
    // The comparer, being older than any screen, began its own wait for the end of this frame first.
    co_await Engine::EndOfFrame();
    const std::string name = DrawingData::DrawingDataContainer::NameFor(
        PictureManager::Instance()->GetCurrentPicture(), CompareImagesComputeShader::Instance()->GetScore());
    Finished.Raise(name, SaveData(name));
}

bool DrawingRecorder::SaveData(const std::string& name) {
    if (!m_drawingData.empty()) {
        // Replaces the value from the stroke's end with the final closeness, since the last stroke
        // carries the score of the whole drawing. With no finished stroke there is nowhere to put
        // it.
        m_drawingData.back().SetScore(CompareImagesComputeShader::Instance()->GetCloseness());
    }
    return DataManager::SaveDrawingData(DrawingData::DrawingDataContainer{m_drawingData}.ToJson(), name);
}
