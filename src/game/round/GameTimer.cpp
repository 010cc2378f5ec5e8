/*
 * Polls TimeManager on each update to show the time that is left, and can freeze it. GameTimer
 * moves a bar, a bubble and a number together and steps up its animations near the end, while
 * DisplayTime writes the seconds alone. TimeStopper needs no link to the clock: the round counts
 * scaled time, so a scale of 0 holds it.
 */
#include "game/round/GameTimer.h"

#include "core/facade/Lumora.h"
#include "core/ui/UIAnimator.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/round/TimeManager.h"

namespace {

const Engine::Registration<GameTimer> GAME_TIMER("GameTimer");
const Engine::Registration<DisplayTime> DISPLAY_TIME("DisplayTime");
const Engine::Registration<TimeStopper> TIME_STOPPER("TimeStopper");

constexpr std::string_view ANIM_WIGGLELOOPFAST = "WiggleLoopFAST";
constexpr std::string_view ANIM_PULSE = "Pulse";
constexpr std::string_view ANIM_INTENSE = "Intense";

// Shares of the round that remain.
constexpr float PULSE_TIME = 0.15f;
constexpr float INTENSE_TIME = 0.1f;

/// False when it was playing already.
bool EnsurePlaying(UIAnimator& animator, std::string_view animation) {
    // Asking first keeps a call per frame from restarting the animation.
    return animator.GetCurrentAnim() != animation && animator.PlayAnimation(animation);
}

} // namespace

void GameTimer::Describe(Engine::Fields<GameTimer>& fields) {
    fields.Add("animator", &GameTimer::m_animator)
        .Add("timerBubbleAnim", &GameTimer::m_timerBubbleAnim)
        .Add("fill", &GameTimer::m_fill)
        .Add("time", &GameTimer::m_time)
        .Add("timeBubble", &GameTimer::m_timeBubble);
}

void GameTimer::OnUpdate() {
    const auto clock = TimeManager::Instance();
    m_fill->SetFillAmount(clock->GetDelta());
    const float share = m_fill->FillAmount();

    // Rounds to the nearest second: 0.5 still shows 1, while 0.4 gives 0 and empties the label.
    const int seconds = Engine::TruncateToInt(std::round(clock->GetTimeLength()));
    m_time->SetText(seconds == 0 ? "" : std::to_string(seconds));

    Engine::Vector3 position = m_timeBubble->GetTransform().LocalPosition();
    // Measured from the bar's middle: with a width of 400, a share of 0.75 gives 100 and a share
    // of 0 gives -200, the left end.
    position.x = Object().GetRect()->Size().x * (share - 0.5f);
    m_timeBubble->GetTransform().SetLocalPosition(position);

    if (share <= PULSE_TIME) {
        Warn(share);
    }
}

void GameTimer::Warn(float share) {
    if (share <= INTENSE_TIME) {
        EnsurePlaying(*m_timerBubbleAnim, ANIM_WIGGLELOOPFAST);
        EnsurePlaying(*m_animator, ANIM_INTENSE);
    } else if (EnsurePlaying(*m_animator, ANIM_PULSE)) {
        // Tied to the start of the pulse, so it sounds once and not on each frame.
        Lumora::PlaySFX(Lumora::Sounds().TickTock);
    }
    m_time->SetColour(m_fill->GetColour());
}

void DisplayTime::OnCreate() {
    m_text = GetComponent<Engine::Text>();
}

void DisplayTime::OnUpdate() {
    if (m_text) {
        m_text->SetText(TimeManager::Instance()->GetFormattedTimeRemaining());
    }
}

void TimeStopper::OnCreate() {
    // Kept before the scale is zeroed, so that OnDestroy can put it back.
    m_timeScale = Engine::Time::Scale();
    Engine::Time::SetScale(0);
}

void TimeStopper::OnUpdate() {
    // Repeated so that a scale set elsewhere in the meantime doesn't last.
    Engine::Time::SetScale(0);
}

void TimeStopper::OnDestroy() {
    Engine::Time::SetScale(m_timeScale);
}
