#pragma once

#include "ads/house/display/XPromoDisplayDriverEvents.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace LmXPromo {

/// Base of what counts down on a house ad. It runs in unscaled time.
class StageTimer : public Engine::Component {
public:
    void SetTotalTime(float seconds) { m_fullTime = seconds; }
    void EnableTimer(bool on) { m_startTime = on; }

    /// Starts from the total time.
    void StartTimer();

protected:
    bool m_startTime = false;
    float m_fullTime = 10;
    float m_timeRemaining = 0;
};

/// Announces that a stage's time is up. It shows nothing.
class DurationTimer final : public StageTimer {
private:
    void OnUpdate() override;
};

/// Counts the seconds down inside a ring, and then shows a button in their place.
class BaseTimerCount : public StageTimer {
public:
    static void Describe(Engine::Fields<BaseTimerCount>& fields);

private:
    virtual void OnPressed() = 0;

    void OnStart() override;
    void OnUpdate() override;
    void DisplayTime(float seconds);

    Engine::Ref<Engine::SceneObject> m_timerSprite;
    Engine::Ref<Engine::SceneObject> m_timerText;
    Engine::Ref<Engine::Button> m_button;
};

class CloseCounterController final : public BaseTimerCount {
private:
    void OnPressed() override { XPromoDisplayDriverEvents::SendOnExitButtonPressedEvent(); }
};

class SkipCounterController final : public BaseTimerCount {
private:
    void OnPressed() override { XPromoDisplayDriverEvents::SendOnSkipButtonPressedEvent(); }
};

/// Folds the link to the privacy policy out and in.
class InfoButtonController final : public Engine::Component {
public:
    static void Describe(Engine::Fields<InfoButtonController>& fields);

    void OpenPolicy();
    const Engine::Ref<Engine::Button>& GetPolicyClickButton() const { return m_policyClickButton; }

private:
    Engine::Ref<Engine::SceneObject> m_policyObject;
    Engine::Ref<Engine::Button> m_policyClickButton;
    bool m_policyIsEnabled = false;
};

/// Switches a house ad's sound off and on.
class AdAudioController final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AdAudioController>& fields);

    void ToggleAudio();

private:
    Engine::Ref<Engine::SceneObject> m_AudioOnGB;
    Engine::Ref<Engine::SceneObject> m_AudioOffGB;
    bool m_isAudioEnabled = true;
};

} // namespace LmXPromo
