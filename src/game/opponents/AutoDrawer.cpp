/*
 * Replays recorded drawings on the opponents' boards while the player draws. AutoDrawManager hands
 * a recording to each of the three boards when it is created, and the board scales its own copy.
 * The TimeStarted event starts a random delay, after which OnUpdate advances a clock in recorded
 * time and the line grows point by point, stroke by stroke. TimeUp ends the replay and passes
 * name, score and drawing on to ScoreUtil. The score comes from the recording's data and does not
 * depend on how much was drawn.
 */
#include "game/opponents/AutoDrawer.h"

#include "core/ui/ScreenManager.h"
#include "engine/base/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameplayEvents.h"
#include "game/flow/Tuning.h"
#include "game/pictures/ColourManager.h"
#include "game/scoring/ScoreUtil.h"
#include "game/tutorial/FTUEManager.h"

namespace {

const Engine::Registration<AutoDrawer> AUTO_DRAWER("AutoDrawer");
const Engine::Registration<AutoDrawManager> AUTO_DRAW_MANAGER("AutoDrawManager");

// The upper bound of the random delay in seconds, which keeps the boards from all starting
// together.
constexpr float START_DELAY_MAX_TIME = 2;

} // namespace

void AutoDrawer::Describe(Engine::Fields<AutoDrawer>& fields) {
    fields.Add("line", &AutoDrawer::m_line)
        .Add("drawAreaParent", &AutoDrawer::m_drawAreaParent)
        .Add("drawAreaScale", &AutoDrawer::m_drawAreaScale)
        .Add("nameField", &AutoDrawer::m_nameField)
        .Add("background", &AutoDrawer::m_background)
        .Add("stencil", &AutoDrawer::m_stencil)
        .Add("layer", &AutoDrawer::m_layer);
}

void AutoDrawer::OnCreate() {
    GameplayEvents::TimeUp.Subscribe(this, &AutoDrawer::HandleTimeUp);
    GameplayEvents::TimeStarted.Subscribe(this, &AutoDrawer::HandleTimeStarted);
    GameplayEvents::ShowStencil.Subscribe(this, &AutoDrawer::ShowStencil);
    m_drawSpeedMod = Tuning()->drawingSpeedMultiplier;
    Engine::SetActive(m_stencil, false);
}

void AutoDrawer::Config(const std::shared_ptr<const DrawingData::DrawingDataContainer>& data,
                        DifficultyManager::Difficulty difficulty) {
    m_name = DifficultyManager::Instance()->GetOpponent(difficulty).name;
    m_nameField->SetText(m_name);
    m_background->SetColour(ColourManager::Instance()->GetCurrentColourDBObject().backGroundColour);
    if (data) {
        // The board works on a copy, so scaling it leaves the caller's data as it was. There must
        // be at least one stroke with at least one time, because front() and back() are read
        // unchecked.
        m_data = *data;
        m_data.ScaleTo(m_drawAreaScale->Size());
        // Starting the clock at the first point's time skips any idle time at the beginning of the
        // recording.
        m_drawTimer = m_data.strokeData.front().times.front();
        // The drawing's overall score is kept on its last stroke, where
        // DifficultyManager::FindData writes it.
        m_finalScore = m_data.strokeData.back().score;
    }
}

void AutoDrawer::ShowStencil(const Engine::Asset<Engine::Sprite>& sprite) {
    m_stencil->SetSprite(sprite);
    Engine::SetActive(m_stencil, true);
}

void AutoDrawer::HandleTimeStarted(bool allowEnemiesToDraw) {
    // The check for strokes matters because NewStroke reads the first stroke without a test of its
    // own.
    if (allowEnemiesToDraw && FTUEManager::HasCompletedFirstGame() && !m_data.strokeData.empty()) {
        m_startDelay = StartRoutine(StartAfterDelay());
    }
}

Engine::Routine AutoDrawer::StartAfterDelay() {
    co_await Engine::Seconds(Engine::Random::Range(0.0f, START_DELAY_MAX_TIME));
    m_canDraw = true;
    NewStroke();
}

void AutoDrawer::HandleTimeUp() {
    // A board still waiting to begin would otherwise start drawing after the time is up.
    m_startDelay.Stop();
    m_canDraw = false;
    // The score is held as a fraction and ranked in whole points: 0.44 becomes 44.
    ScoreUtil::Instance()->AddPlayer(false, m_name, Engine::RoundToInt(m_finalScore * 100), nullptr, m_drawAreaParent);
    // There the drawing outlives this screen, until the results screen takes it.
    m_drawAreaParent->Object().SetParent(&UI::ScreenManager::Instance()->GetCanvas()->Object(), true);
}

void AutoDrawer::OnUpdate() {
    if (m_canDraw) {
        Draw();
    }
}

void AutoDrawer::NewStroke() {
    const Engine::Vector3 start(Stroke().positions.front(), 0);
    m_currentTime = 0;
    m_lr = m_line->Instantiate<Engine::LineRenderer>(&m_drawAreaParent->Object());
    // A new line has two points in the same place: the first stays put and the second is the head
    // that moves. From here on the line holds m_currentTime + 2 points.
    m_lr->SetPoints({start, start});
    m_lr->SetSortingOrder(m_layer++);
    m_lr->SetColour(Stroke().colour);
}

void AutoDrawer::Draw() {
    // The clock runs on across strokes and is not reset by NewStroke. At a multiplier of 2, one
    // real second covers two recorded ones.
    m_drawTimer += Engine::Time::DeltaTime() * m_drawSpeedMod;
    const DrawingData& stroke = Stroke();
    const int head = m_lr->PointCount() - 1;
    // The head aims one point ahead of the one whose time is awaited. At the last point there is
    // nothing further, so the index is held at the end.
    const Engine::Vector3 target(stroke.positions[std::min(m_currentTime + 1, stroke.positions.size() - 1)], 0);
    if (m_drawTimer < stroke.times[m_currentTime]) {
        // The share depends on the head's place in the stroke, not on the time left: in a stroke
        // of 10 points, head 4 waits 0.4 of the way from point 3 to its target.
        const float share = static_cast<float>(head) / static_cast<float>(stroke.positions.size());
        m_lr->SetPoint(head, Engine::Lerp(m_lr->Point(head - 1), target, share));
        return;
    }
    // Only the head eases. Were the points behind it left short of their places, the whole stroke would shrink.
    m_lr->SetPoint(head, target);
    // At most one point is reached per update, so after a long frame the line catches up over the
    // following ones.
    ReachPoint();
}

void AutoDrawer::ReachPoint() {
    ++m_percentCounter;
    if (++m_currentTime < Stroke().times.size()) {
        // The new head begins where the old one has just arrived. Positions are indexed by a bound
        // taken from the times, so a stroke needs at least as many positions as times.
        m_lr->AddPoint({Stroke().positions[m_currentTime], 0});
    } else if (m_currentStroke + 1 < m_data.strokeData.size()) {
        ++m_currentStroke;
        NewStroke();
    } else {
        m_canDraw = false;
        Engine::Log::Info("Ive finished: {}", m_finalScore);
    }
}

float AutoDrawer::PercentAgeOfDrawingDone() const {
    // Counts points over all strokes: 30 reached out of 120 give 0.25.
    return Engine::Ratio(static_cast<float>(m_percentCounter), static_cast<float>(m_data.PointCount()));
}

float AutoDrawer::GetNextTime() const {
    // The test for strokes comes first because Stroke() may not be called on an empty drawing.
    const bool hasNext = !m_data.strokeData.empty() && m_currentTime + 1 < Stroke().times.size();
    return hasNext ? Stroke().times[m_currentTime + 1] : 0;
}

void AutoDrawManager::Describe(Engine::Fields<AutoDrawManager>& fields) {
    fields.Add("autoDrawer", &AutoDrawManager::m_autoDrawer);
}

void AutoDrawManager::OnCreate() {
    for (const Difficulty difficulty : {Difficulty::EASY, Difficulty::MEDIUM, Difficulty::HARD}) {
        // The difficulty serves as the index, so the list must hold all three boards in that
        // order; at() throws if one is missing.
        const auto& board = m_autoDrawer.at(difficulty);
        board->Config(DifficultyManager::Instance()->GetOpponent(difficulty).drawing, difficulty);
        if (!FTUEManager::HasCompletedFirstGame()) {
            Engine::SetActive(board, false);
        }
    }
}
