#pragma once

#include "engine/scene/Component.h"

class UIAnimator;

namespace Engine {
class Image;
class Text;
} // namespace Engine

/// Shows the round clock as a bar with a bubble riding on its end, and grows restless as time runs out.
class GameTimer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameTimer>& fields);

private:
    void OnUpdate() override;
    void Warn(float share);

    Engine::Ref<UIAnimator> m_animator;
    Engine::Ref<UIAnimator> m_timerBubbleAnim;
    Engine::Ref<Engine::Image> m_fill;
    Engine::Ref<Engine::Text> m_time;
    Engine::Ref<Engine::SceneObject> m_timeBubble;
};

/// Shows the seconds that remain in its object's text.
class DisplayTime final : public Engine::Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Text> m_text;
};

/// Holds scaled time, and so the round, still for as long as it exists.
class TimeStopper final : public Engine::Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    float m_timeScale = 1;
};
