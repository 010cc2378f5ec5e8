#pragma once

#include "core/behaviours/BaseBehaviour.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/Call.h"

#include <functional>

namespace Engine {
class Text;
}

/// Counts up or down in game time, shows the time, and fires designer-set actions at whole seconds.
class TimerWidget final : public Engine::Component {
public:
    enum class Format { MINUTES_SECONDS, SECONDS, SECONDS_PLUS_1 };

    /// An action fired once when the shown whole second first reaches `time`.
    struct TimeAction {
        static void Describe(Engine::Fields<TimeAction>& fields);

        int time = 0;
        Engine::Call action;
    };

    static void Describe(Engine::Fields<TimerWidget>& fields);

    /// The whole second at which the last action fired.
    static int ActionTime() { return *s_actionTime; }

    void SetDisplay(const Engine::Ref<Engine::Text>& display) { m_display = display; }
    bool IsRunning() const { return m_running; }
    float GetTime() const { return m_timer; }
    void StartTimer();
    void StartCountDown(float seconds, Engine::Action callback);
    void ResumeTimer() { m_running = true; }
    void PauseTimer() { m_running = false; }
    /// A count-down goes to 0, so that it ends at the next frame; a count-up goes to the last count-down's length.
    void Reset() { m_timer = m_countDown ? 0 : m_time; }
    void AddTime(float seconds) { m_timer += seconds; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Show(int wholeSeconds) const;
    void FireDueAction(int wholeSeconds);

    static inline Engine::RunStatic<int> s_actionTime;

    Engine::Ref<Engine::Text> m_display;
    Format m_displayFormat = Format::SECONDS;
    std::vector<TimeAction> m_timeActions;
    float m_timer = 0;
    bool m_running = false;
    bool m_countDown = false;
    float m_time = 0;
    int m_lastSecond = -1;
    Engine::Action m_countDownFinishedCallback;
};

constexpr std::string_view NamesOf(TimerWidget::Format) {
    return "minutesSeconds seconds secondsPlus1";
}

namespace LmGameplay {

/// Types a message into a text one character at a time, with a talking sound on every second one. One-letter rich
/// text tags such as <b>…</b> appear whole.
class TextWriter final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TextWriter>& fields);

    /// Starts again with this message; the callback of a message cut short never runs.
    void SetText(const std::string& text, float typeSpeed, Engine::Action callback);
    void FinishMessage();
    void ClearMessage();

private:
    void OnCreate() override;
    Engine::Routine TypeText(Engine::Action callback);

    Engine::Ref<Engine::Text> m_textComp;
    bool m_sound = false;
    std::string m_message;
    float m_typeSpeed = 0.015f;
};

} // namespace LmGameplay
