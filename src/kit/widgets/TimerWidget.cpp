/*
 * Holds a timer that counts up or down and a writer that types out a message. Each frame the
 * running timer moves m_timer, shows its whole seconds and then looks for a due action, in that
 * order. The writer runs one routine at a time: a new message stops the old routine, empties the
 * text and starts another that adds a character per step.
 */
#include "kit/widgets/TimerWidget.h"

#include "core/facade/Lumora.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <fmt/format.h>

namespace {

const Engine::Registration<TimerWidget> TIMER_WIDGET("TimerWidget");
const Engine::Registration<LmGameplay::TextWriter> TEXT_WRITER("LmGameplay.TextWriter");

} // namespace

void TimerWidget::TimeAction::Describe(Engine::Fields<TimeAction>& fields) {
    fields.Add("time", &TimeAction::time).Add("action", &TimeAction::action);
}

void TimerWidget::Describe(Engine::Fields<TimerWidget>& fields) {
    fields.Add("display", &TimerWidget::m_display)
        .Add("displayFormat", &TimerWidget::m_displayFormat)
        .Add("timeActions", &TimerWidget::m_timeActions);
}

void TimerWidget::OnCreate() {
    // FireDueAction looks only at the front, so the latest time must come first, as a count-down
    // meets it first. The stable sort keeps actions with equal times in their listed order.
    std::ranges::stable_sort(m_timeActions, [](const auto& a, const auto& b) { return a.time > b.time; });
}

void TimerWidget::StartTimer() {
    m_timer = 0;
    m_running = true;
    m_countDown = false;
}

void TimerWidget::StartCountDown(float seconds, Engine::Action callback) {
    // m_time keeps the full length for Reset, while m_timer runs down.
    m_time = m_timer = seconds;
    m_running = true;
    m_countDown = true;
    m_countDownFinishedCallback = std::move(callback);
}

void TimerWidget::OnUpdate() {
    if (!m_running) {
        return;
    }
    if (m_countDown) {
        m_timer -= Engine::Time::DeltaTime();
        if (m_timer <= 0) {
            // Stopping at 0 keeps the display from showing -1 after a long frame. m_running is
            // cleared before the callback, so a timer started by the callback stays running.
            m_timer = 0;
            m_running = false;
            if (m_countDownFinishedCallback) {
                m_countDownFinishedCallback();
            }
        }
    } else {
        m_timer += Engine::Time::DeltaTime();
    }
    const int whole = Engine::TruncateToInt(std::floor(m_timer));
    Show(whole);
    FireDueAction(whole);
}

void TimerWidget::Show(int wholeSeconds) const {
    if (!m_display) {
        return;
    }
    switch (m_displayFormat) {
    case Format::MINUTES_SECONDS: {
        const int minutes = Engine::TruncateToInt(std::floor(m_timer / 60));
        // The second remainder keeps the seconds within 0 to 59 below zero too: -1 gives 59. At
        // 125.7 the display reads 02:05.
        const int seconds = ((wholeSeconds % 60) + 60) % 60;
        m_display->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
        break;
    }
    case Format::SECONDS:
        m_display->SetText(std::to_string(wholeSeconds));
        break;
    // A count-down from 3 shows 3 during its first second, when 2 whole seconds are left, and 1
    // during its last.
    case Format::SECONDS_PLUS_1:
        m_display->SetText(std::to_string(Engine::SaturatingAdd(wholeSeconds, 1)));
        break;
    }
}

void TimerWidget::FireDueAction(int wholeSeconds) {
    // At most one action fires per change of second. In a count-down, two actions set to 10 fire
    // at 10 and at 9.
    if (!m_timeActions.empty() && wholeSeconds != m_lastSecond && wholeSeconds <= m_timeActions.front().time) {
        *s_actionTime = wholeSeconds;
        // The action is taken out of the list before it runs, so it cannot fire twice and the list
        // is settled by then.
        const Engine::Call action = std::move(m_timeActions.front().action);
        m_timeActions.erase(m_timeActions.begin());
        action();
    }
    m_lastSecond = wholeSeconds;
}

namespace LmGameplay {
namespace {

/// The bytes of the UTF-8 character that starts at `lead`, so that no character is ever shown in halves.
std::size_t CharacterLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

} // namespace

void TextWriter::Describe(Engine::Fields<TextWriter>& fields) {
    fields.Add("textComp", &TextWriter::m_textComp)
        .Add("sound", &TextWriter::m_sound)
        .Add("typeSpeed", &TextWriter::m_typeSpeed);
}

void TextWriter::OnCreate() {
    if (!m_textComp) {
        m_textComp = GetComponent<Engine::Text>();
    }
    if (m_textComp) {
        m_textComp->SetText({});
    }
}

void TextWriter::SetText(const std::string& text, float typeSpeed, Engine::Action callback) {
    // The old routine must stop first, or it would write its own text over the new message.
    StopAllRoutines();
    ClearMessage();
    m_message = text;
    m_typeSpeed = typeSpeed;
    StartRoutine(TypeText(std::move(callback)));
}

void TextWriter::FinishMessage() {
    StopAllRoutines();
    m_textComp->SetText(m_message);
}

// Typing is not stopped here: a running routine puts its text back with the next character.
void TextWriter::ClearMessage() {
    m_textComp->SetText({});
}

Engine::Routine TextWriter::TypeText(Engine::Action callback) {
    const std::string message = m_message;
    std::string shown;
    for (std::size_t i = 0; i < message.size(); ++i) {
        // A message cut off in the middle of a character gives only the bytes that are left.
        const std::size_t length =
            std::min(CharacterLength(static_cast<unsigned char>(message[i])), message.size() - i);
        shown += message.substr(i, length);
        // Leaves i on the character's last byte, since the loop adds one more.
        i += length - 1;
        if (message[i] == '<' && m_textComp->RendersRichText() && i + 2 < message.size() && message[i + 2] == '>') {
            // A one-letter tag is shown with its text and its closing tag, all at once.
            const char name = message[i + 1];
            // For "<b>Hi</b>", the "<" is already in shown; the closing tag is found at k = 5, the
            // 8 bytes from index 1 are added, and i ends on the last ">". With no closing tag, the
            // characters are typed singly.
            for (std::size_t k = i + 2; k + 3 < message.size(); ++k) {
                if (message[k] == '<' && message[k + 1] == '/' && message[k + 2] == name) {
                    shown += message.substr(i + 1, k + 3 - i);
                    i = k + 3;
                    break;
                }
            }
        }
        m_textComp->SetText(shown);
        if (m_sound) {
            Lumora::PlayOneShotSFX(Lumora::Sounds().Talk);
        }
        m_sound = !m_sound;
        // The wait follows the last character too, so the callback comes one interval after the
        // full text.
        co_await Engine::Seconds(m_typeSpeed);
    }
    if (callback) {
        callback();
    }
}

} // namespace LmGameplay
