/*
 * Runs the countdowns and toggles of a house ad. StartTimer loads the time left from the total,
 * updates take the unscaled frame time off it, and reaching zero either raises an event or puts a
 * button where the number was. Close, skip and sound presses and the end of a stage leave through
 * XPromoDisplayDriverEvents, so these widgets need no reference to their listeners.
 */
#include "ads/house/display/XPromoWidgets.h"

#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace LmXPromo {

namespace {

const Engine::Registration<DurationTimer> DURATION_TIMER("LmXPromo.UI.DurationTimer");
const Engine::Registration<CloseCounterController> CLOSE_COUNTER("LmXPromo.UI.CloseCounterController");
const Engine::Registration<SkipCounterController> SKIP_COUNTER("LmXPromo.UI.SkipCounterController");
const Engine::Registration<InfoButtonController> INFO_BUTTON("LmXPromo.UI.InfoButtonController");
const Engine::Registration<AdAudioController> AD_AUDIO("LmXPromo.UI.AdAudioController");

} // namespace

void StageTimer::StartTimer() {
    m_startTime = true;
    // The total is copied here, so SetTotalTime has to come first. EnableTimer pauses and resumes
    // without refilling.
    m_timeRemaining = m_fullTime;
}

void DurationTimer::OnUpdate() {
    if (!m_startTime || m_timeRemaining <= 0) {
        return;
    }
    m_timeRemaining -= Engine::Time::UnscaledDeltaTime();
    if (m_timeRemaining <= 0) {
        // Cleared before the event goes out, so that a StartTimer call from a listener is not
        // undone.
        m_startTime = false;
        XPromoDisplayDriverEvents::SendOnDurationTimerEndedEvent();
    }
}

void BaseTimerCount::Describe(Engine::Fields<BaseTimerCount>& fields) {
    fields.Add("timerSprite", &BaseTimerCount::m_timerSprite);
    fields.Add("timerText", &BaseTimerCount::m_timerText);
    fields.Add("button", &BaseTimerCount::m_button);
}

void BaseTimerCount::OnStart() {
    m_button->Clicked.Subscribe(this, &BaseTimerCount::OnPressed);
    // Taking one frame off keeps a fresh count of 5 from reading 6: 4.98 + 1 truncates to 5.
    DisplayTime(m_timeRemaining - Engine::Time::UnscaledDeltaTime());
}

void BaseTimerCount::OnUpdate() {
    if (!m_startTime) {
        return;
    }
    if (m_timeRemaining > 0) {
        m_timeRemaining -= Engine::Time::UnscaledDeltaTime();
        DisplayTime(m_timeRemaining);
    } else {
        m_startTime = false;
        Engine::SetActive(m_timerText, false);
        Engine::SetActive(m_button, true);
    }
}

void BaseTimerCount::DisplayTime(float seconds) {
    // Adding one rounds up, so 4.2 shows 5 and 0.5 shows 1. A long last frame can overshoot, and
    // -2.5 would show -1 without the lower limit.
    const int shown = std::max(0, Engine::TruncateToInt(std::fmod(seconds + 1, 60.0f)));
    m_timerText->GetComponent<Engine::Text>()->SetText(std::to_string(shown));
    m_timerSprite->GetComponent<Engine::Image>()->SetFillAmount(seconds / m_fullTime);
}

void InfoButtonController::Describe(Engine::Fields<InfoButtonController>& fields) {
    fields.Add("policyObject", &InfoButtonController::m_policyObject);
    fields.Add("policyClickButton", &InfoButtonController::m_policyClickButton);
    fields.Operation("OpenPolicy", &InfoButtonController::OpenPolicy);
}

void InfoButtonController::OpenPolicy() {
    // The flag starts false, so the scene should start with the policy object off; otherwise the
    // first press changes nothing visible.
    m_policyIsEnabled = !m_policyIsEnabled;
    Engine::SetActive(m_policyObject, m_policyIsEnabled);
}

void AdAudioController::Describe(Engine::Fields<AdAudioController>& fields) {
    fields.Add("AudioOnGB", &AdAudioController::m_AudioOnGB);
    fields.Add("AudioOffGB", &AdAudioController::m_AudioOffGB);
    fields.Operation("ToggleAudio", &AdAudioController::ToggleAudio);
}

void AdAudioController::ToggleAudio() {
    m_isAudioEnabled = !m_isAudioEnabled;
    Engine::SetActive(m_AudioOnGB, m_isAudioEnabled);
    Engine::SetActive(m_AudioOffGB, !m_isAudioEnabled);
    XPromoDisplayDriverEvents::SendOnAudioButtonClickedEvent(m_isAudioEnabled);
}

} // namespace LmXPromo
