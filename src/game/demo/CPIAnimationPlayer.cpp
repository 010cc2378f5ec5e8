/*
 * Drives animators, timelines and videos from touch input. Creation gathers them once from the
 * root objects; after that a DOWN press leads to Play and other presses to Stop, which start
 * routines that ease animator speed and the time scale frame by frame. The time scale is global,
 * so one ease serves all the timelines. Once the completion event arrives, presses are ignored and
 * eases already running finish.
 */
#include "game/demo/CPIAnimationPlayer.h"

#include "engine/runtime/Time.h"

namespace {

const Engine::Registration<CPICompletedEvent> CPI_COMPLETED_EVENT("CPICompletedEvent");
const Engine::Registration<CPIAnimationPlayer> CPI_ANIMATION_PLAYER("CPIAnimationPlayer");

using PressType = LmGameplay::TouchArea::PressType;

template <class T>
void Collect(const Engine::SceneObject& root, std::vector<Engine::Ref<T>>& into) {
    // Appends, so several roots add up in one list. Duplicates stay: a component under two listed
    // roots is entered twice.
    const auto found = root.GetComponentsInChildren<T>();
    into.insert(into.end(), found.begin(), found.end());
}

} // namespace

void CPICompletedEvent::Describe(Engine::Fields<CPICompletedEvent>& fields) {
    fields.Operation("TriggerCompleteEvent", &CPICompletedEvent::TriggerCompleteEvent);
}

void CPIAnimationPlayer::Describe(Engine::Fields<CPIAnimationPlayer>& fields) {
    fields.Add("gameObjects", &CPIAnimationPlayer::m_gameObjects)
        .Add("playStopTime", &CPIAnimationPlayer::m_playStopTime);
}

void CPIAnimationPlayer::OnCreate() {
    LmGameplay::TouchArea::Input.Subscribe(this, &CPIAnimationPlayer::HandleInput);
    CPICompletedEvent::CPILevelComplete.Subscribe(this, &CPIAnimationPlayer::HandleLevelComplete);
    for (const auto& root : m_gameObjects) {
        if (root) {
            Collect(*root, m_animators);
            Collect(*root, m_directors);
            Collect(*root, m_videos);
        }
    }
    Stop(0);
    // The scale outlives this component: a Stop before the scene was loaded again may have left it
    // at 0, and the first Play does not raise it.
    Engine::Time::SetScale(1);
}

void CPIAnimationPlayer::OnDestroy() {
    LmGameplay::TouchArea::Input.UnsubscribeAll(this);
    CPICompletedEvent::CPILevelComplete.UnsubscribeAll(this);
}

void CPIAnimationPlayer::HandleInput(PressType press) {
    if (!m_enabled) {
        return;
    }
    if (press == PressType::DOWN) {
        Play(m_playStopTime);
    } else {
        Stop(m_playStopTime);
    }
}

void CPIAnimationPlayer::Play(float seconds) {
    for (const auto& animator : m_animators) {
        StartRoutine(EaseSpeed(animator, 0, 1, seconds));
    }
    // Nothing clears m_playing, so only the first press starts the timelines; later ones bring
    // back the time scale that Stop took to 0.
    if (!m_playing) {
        for (const auto& director : m_directors) {
            if (director) {
                director->Play();
            }
        }
    } else if (!m_directors.empty()) {
        StartRoutine(EaseTimeScale(0, 1, seconds));
    }
    // A piece of the show that has been removed is passed over.
    for (const auto& video : m_videos) {
        if (video) {
            video->Play();
        }
    }
    m_playing = true;
}

void CPIAnimationPlayer::Stop(float seconds) {
    for (const auto& animator : m_animators) {
        StartRoutine(EaseSpeed(animator, 1, 0, seconds));
    }
    if (m_playing && !m_directors.empty()) {
        StartRoutine(EaseTimeScale(1, 0, seconds));
    }
    for (const auto& video : m_videos) {
        if (video) {
            video->Pause();
        }
    }
}

Engine::Routine CPIAnimationPlayer::EaseSpeed(Engine::Ref<Engine::Animator> animator, float from, float to,
                                              float seconds) {
    // From 0 to 1 over 0.5 seconds, a timer of 0.2 sets speed 0.4. Zero seconds skips the loop,
    // and with it the division, and goes straight to the end value.
    for (float timer = 0; timer < seconds; timer += Engine::Time::UnscaledDeltaTime()) {
        // The animator may be destroyed during the wait, so it is checked again each frame.
        if (!animator) {
            co_return;
        }
        animator->SetSpeed(from + (to - from) * timer / seconds);
        co_await Engine::NextFrame();
    }
    if (animator) {
        animator->SetSpeed(to);
    }
}

Engine::Routine CPIAnimationPlayer::EaseTimeScale(float from, float to, float seconds) {
    // An ease from 0 first sets the scale to 0; a scaled step would then add nothing and the loop
    // would never end.
    for (float timer = 0; timer < seconds; timer += Engine::Time::UnscaledDeltaTime()) {
        Engine::Time::SetScale(from + (to - from) * timer / seconds);
        co_await Engine::NextFrame();
    }
    Engine::Time::SetScale(to);
}
