#pragma once

#include "engine/animation/Animator.h"
#include "engine/media/VideoPlayer.h"
#include "game/demo/Timeline.h"
#include "kit/controls/TouchArea.h"

/// Lets the demonstration scene's sequence say that it has come to its end.
class CPICompletedEvent final : public Engine::Component {
public:
    static inline Engine::Event<> CPILevelComplete;

    /// Operations: TriggerCompleteEvent.
    static void Describe(Engine::Fields<CPICompletedEvent>& fields);

    static void SendLevelCompleteEvent() { CPILevelComplete.Raise(); }

    void TriggerCompleteEvent() { SendLevelCompleteEvent(); }
};

/// Runs the demonstration scene while a finger is down and eases it to a stop when the finger lifts: animators by
/// their speed, timelines by the time scale, which they are started under once, and videos by pausing. The eases run
/// on unscaled time, so that they go on while the scene stands still.
class CPIAnimationPlayer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CPIAnimationPlayer>& fields);

    void Play(float seconds);
    void Stop(float seconds);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void HandleInput(LmGameplay::TouchArea::PressType press);
    void HandleLevelComplete() { m_enabled = false; }

    static Engine::Routine EaseSpeed(Engine::Ref<Engine::Animator> animator, float from, float to, float seconds);
    static Engine::Routine EaseTimeScale(float from, float to, float seconds);

    std::vector<Engine::Ref<Engine::SceneObject>> m_gameObjects; ///< The roots of what is driven.
    float m_playStopTime = 0;                                    ///< The seconds of each ease.
    std::vector<Engine::Ref<Engine::Animator>> m_animators;
    std::vector<Engine::Ref<Timeline>> m_directors;
    std::vector<Engine::Ref<Engine::VideoPlayer>> m_videos;
    bool m_enabled = true;
    bool m_playing = false;
};
