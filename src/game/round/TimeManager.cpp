/*
 * Runs the countdown of a round. StartTimer looks up the length for the current picture, rewinds,
 * announces the start and only then lets OnUpdate count. When the time drops below zero, the clock
 * stops, asks the render camera for a capture and raises TimeUp, on which the scoring relies.
 */
#include "game/round/TimeManager.h"

#include "engine/runtime/Time.h"
#include "game/flow/GameplayEvents.h"
#include "game/flow/Tuning.h"
#include "game/pictures/ColourManager.h"
#include "game/pictures/PictureManager.h"
#include "game/scoring/RenderCameraController.h"

#include <fmt/format.h>

namespace {

const Engine::Registration<TimeManager> TIME_MANAGER("TimeManager");

/// Rounds to the millisecond first.
std::int64_t SecondsIn(float time) {
    // Without the rounding a float just short of a whole second would lose it: 2.9999 becomes 3000
    // ms and so 3, not 2.
    return Engine::RoundToInt<std::int64_t>(time * 1000.0) / 1000;
}

} // namespace

void TimeManager::OnStart() {
    SetTime();
    Reset();
}

void TimeManager::SetTime() {
    const auto tuning = Tuning();
    // Entries may be null. The first one for the picture wins, and without one the general length
    // applies.
    const auto own = std::ranges::find_if(tuning->gameLengthPerPicture, [](const auto& length) {
        return length && length->pictureID == PictureManager::Instance()->GetCurrentPicture();
    });
    m_gameLength = WholeSeconds(own == tuning->gameLengthPerPicture.end() ? tuning->gameLength : (*own)->gameLength);
}

void TimeManager::Reset() {
    m_countDown = false;
    m_currentTimer = m_gameLength;
}

void TimeManager::StartTimer(bool allowEnemiesToDraw) {
    SetTime();
    Reset();
    // Sent before counting begins, so handlers see a full clock that has not started.
    GameplayEvents::SendTimeStarted(allowEnemiesToDraw);
    m_countDown = true;
}

void TimeManager::OnUpdate() {
    if (!m_countDown) {
        return;
    }
    m_currentTimer -= Engine::Time::DeltaTime();
    if (m_currentTimer >= 0) {
        return;
    }
    ColourBackground::Instance()->SetColour(ColourManager::Instance()->GetCurrentColourDBObject().backGroundColour);
    // Stopped and set to exactly 0 before anyone is told, so TimeUp is raised once and its
    // handlers don't read a negative time.
    m_countDown = false;
    m_currentTimer = 0;
    // Has to come before TimeUp: it marks this frame's rendering for the copy that the comparer
    // scores at the end of the frame.
    RenderCameraController::Instance()->Capture();
    GameplayEvents::SendTimeUp();
}

std::string TimeManager::GetFormattedTimeRemaining() const {
    // Whole minutes drop out: 75 seconds give "15".
    return fmt::format("{:02}", SecondsIn(m_currentTimer) % 60);
}

std::string TimeManager::GetFormattedGameLength() const {
    const std::int64_t seconds = SecondsIn(m_gameLength);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}
