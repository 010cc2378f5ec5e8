#pragma once

#include "engine/scene/Component.h"

class UIAnimator;

namespace Engine {
class Animator;
class Text;
} // namespace Engine

/// A gauge of the comparer's closeness, until time runs out.
class MatchBar final : public Engine::Component {
public:
    static void Describe(Engine::Fields<MatchBar>& fields);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void HandleTimeUp();

    void SwingPointer(std::string_view move, std::string_view stop);

    Engine::Ref<Engine::Animator> m_anim; ///< Its state "BarFill" runs from empty to full.
    Engine::Ref<UIAnimator> m_animPointer;
    Engine::Ref<Engine::Text> m_percent;
    int m_prevValue = 0;
    bool m_prevValueAnimPlaying = false;
    bool m_canUpdate = true;
};
