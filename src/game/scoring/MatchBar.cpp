/*
 * Polls the comparer on each update and shows its result three ways: as a percentage, as the fill
 * of a bar and as a pointer that swings when the percentage changes. TimeUp freezes it for good,
 * before the comparer works out the final score at the end of that frame.
 */
#include "game/scoring/MatchBar.h"

#include "core/ui/UIAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/flow/GameplayEvents.h"
#include "game/scoring/CompareImagesComputeShader.h"

#include <fmt/format.h>

namespace {

const Engine::Registration<MatchBar> MATCH_BAR("MatchBar");

constexpr std::string_view ANIM_BARFILL = "BarFill";
constexpr std::string_view ANIM_MOVEL = "MoveL";
constexpr std::string_view ANIM_MOVER = "MoveR";
constexpr std::string_view ANIM_STOPL = "StopL";
constexpr std::string_view ANIM_STOPR = "StopR";

} // namespace

void MatchBar::Describe(Engine::Fields<MatchBar>& fields) {
    fields.Add("anim", &MatchBar::m_anim)
        .Add("animPointer", &MatchBar::m_animPointer)
        .Add("percent", &MatchBar::m_percent);
}

void MatchBar::OnCreate() {
    GameplayEvents::TimeUp.Subscribe(this, &MatchBar::HandleTimeUp);
}

void MatchBar::OnUpdate() {
    if (!m_canUpdate) {
        return;
    }
    const auto comparer = CompareImagesComputeShader::Instance();
    const int value = comparer->GetScore();
    m_percent->SetText(fmt::format("{}%", value));
    // The closeness serves as the position within the animation, so 0.75 puts the bar at three
    // quarters.
    m_anim->Play(ANIM_BARFILL, 0, comparer->GetCloseness());
    if (value < m_prevValue) {
        SwingPointer(ANIM_MOVEL, ANIM_STOPL);
    } else if (value > m_prevValue) {
        SwingPointer(ANIM_MOVER, ANIM_STOPR);
    }
    // Updated even if the pointer was still busy, so a change during a swing is dropped and not
    // played later.
    m_prevValue = value;
}

void MatchBar::SwingPointer(std::string_view move, std::string_view stop) {
    if (!m_animPointer || m_prevValueAnimPlaying) {
        return;
    }
    // The swing has two parts, the move and then the stop. The flag holds off new swings until the
    // stop has finished too.
    const auto settle = [this, stop] {
        m_animPointer->PlayAnimation(stop, Engine::Bind(this, [this] { m_prevValueAnimPlaying = false; }));
    };
    // If the move doesn't start, the flag stays false and the next change may try again.
    m_prevValueAnimPlaying = m_animPointer->PlayAnimation(move, Engine::Bind(this, settle));
}

void MatchBar::HandleTimeUp() {
    m_canUpdate = false;
    m_anim->SetEnabled(false);
}
