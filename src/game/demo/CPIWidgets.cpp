/*
 * Ties the scene's interface to the completion event and to touch input. When CPILevelComplete is
 * raised, the canvas shows its panel and the hint switches its own object off; until then the hint
 * plays its in or out animation with each press. Continue loads the active scene again, which
 * creates these components afresh.
 */
#include "game/demo/CPIWidgets.h"

#include "engine/scene/Scenes.h"
#include "game/demo/CPIAnimationPlayer.h"

namespace {

const Engine::Registration<CPICanvas> CPI_CANVAS("CPICanvas");
const Engine::Registration<CPIFTUE> CPI_FTUE("CPIFTUE");
const Engine::Registration<CPILevelCompleteScreen> CPI_LEVEL_COMPLETE_SCREEN("CPILevelCompleteScreen");

} // namespace

void CPICanvas::Describe(Engine::Fields<CPICanvas>& fields) {
    fields.Add("levelCompleteScreen", &CPICanvas::m_levelCompleteScreen);
}

void CPICanvas::OnCreate() {
    // The panel is hidden here whatever state the scene was saved in, so that only the event
    // reveals it.
    Engine::SetActive(m_levelCompleteScreen, false);
    CPICompletedEvent::CPILevelComplete.Subscribe(this, &CPICanvas::ShowLevelComplete);
}

void CPICanvas::OnDestroy() {
    CPICompletedEvent::CPILevelComplete.UnsubscribeAll(this);
}

void CPICanvas::ShowLevelComplete() {
    Engine::SetActive(m_levelCompleteScreen, true);
}

void CPIFTUE::OnCreate() {
    // Fetched before subscribing, because HandleInput uses the animator without a check.
    m_uiAnimator = Object().GetComponent<UIAnimator>();
    m_uiAnimator->PlayAnimation(ANIM_CPI_FTUE_IN);
    CPICompletedEvent::CPILevelComplete.Subscribe(this, &CPIFTUE::HandleLevelComplete);
    LmGameplay::TouchArea::Input.Subscribe(this, &CPIFTUE::HandleInput);
}

void CPIFTUE::OnDestroy() {
    CPICompletedEvent::CPILevelComplete.UnsubscribeAll(this);
    LmGameplay::TouchArea::Input.UnsubscribeAll(this);
}

void CPIFTUE::HandleInput(LmGameplay::TouchArea::PressType press) {
    const bool down = press == LmGameplay::TouchArea::PressType::DOWN;
    m_uiAnimator->PlayAnimation(down ? ANIM_CPI_FTUE_OUT : ANIM_CPI_FTUE_IN);
}

void CPIFTUE::HandleLevelComplete() {
    // Only deactivates the object; the subscriptions last until OnDestroy.
    Object().SetActive(false);
}

void CPILevelCompleteScreen::Describe(Engine::Fields<CPILevelCompleteScreen>& fields) {
    fields.Operation("PressedContinue", &CPILevelCompleteScreen::PressedContinue);
}

void CPILevelCompleteScreen::PressedContinue() {
    Engine::Scenes::Load(Engine::Scenes::ActiveName());
}
