#pragma once

#include "core/behaviours/BaseBehaviour.h"

namespace Engine {
class Animator;
}

/// An animator state that code may play. A template writes its name alone, or a map of these fields.
struct UIAnimState {
    std::string animationName;
    bool isPositionRelative = false;    ///< The animated position is added to where the object stood.
    bool overrideFirstPosition = false; ///< The object starts where it stood and blends into the animated path.

    friend void ReadValue(const Engine::Node& node, const Engine::Scope& scope, UIAnimState& state);
};

/// What UIAnimator and AnimatorHelper share: an animator, its registered states, and watching a layer for their ends.
class AnimatorDriver : public BaseBehaviour {
public:
    static void Describe(Engine::Fields<AnimatorDriver>& fields);

    const std::vector<UIAnimState>& GetAnimationList() const { return m_animStates; }
    bool HasAnimationStateWithName(std::string_view name) const { return FindState(name) != nullptr; }
    void AddState(const std::string& name);
    void ChangeAnimaState(int index, std::string name);

    const Engine::Ref<Engine::Animator>& GetAnimator() const { return m_animator; }
    void SetAnimator(Engine::Ref<Engine::Animator> animator) { m_animator = std::move(animator); }
    void SetAnimatorSpeed(float speed);
    void StopAnimator();

protected:
    /// The registered state that a layer is in, and who waits for its end.
    struct Playback {
        UIAnimState state;
        int layer = 0;
        float startTime = 0;
        float clipTime = 0;
        bool finished = true;
        Engine::Action onFinished;
    };

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override { StopAnimator(); }

    /// None when the state cannot start.
    std::optional<Playback> Begin(std::string_view name, Engine::Action onFinished, float startTime,
                                  bool checkIsPlayingFirst, float crossFade, int layer);

    /// Runs the callback once the state has ended, and follows the animator into registered states that it enters.
    void Watch(Playback& playback);

    /// Enters the state again after the object was switched off, if the template wants that.
    void Continue(const Playback& playback, float normalisedTime);

    void ClearStates() { m_animStates.clear(); }

private:
    const UIAnimState* FindState(std::string_view name) const;

    Engine::Ref<Engine::Animator> m_animator; ///< This object's when the template names none.
    std::vector<UIAnimState> m_animStates;
    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;
};

/// Plays the registered states of an animator and reports when one has finished.
///
///     UIAnimator: {animStates: [Outro, {animationName: Fly, isPositionRelative: true}]}
class UIAnimator final : public AnimatorDriver {
public:
    /// Also the field useFirstFrameHack and the operation PlayAnimation(name).
    static void Describe(Engine::Fields<UIAnimator>& fields);

    /// `onFinished` runs once, when the state reaches its end or the animator leaves it; a later play replaces it.
    /// Gives false, and never calls back, when the state is not registered, the animator or object is off, or
    /// `checkIsPlayingFirst` finds the animator in that state.
    bool PlayAnimation(std::string_view animationName, Engine::Action onFinished = nullptr, float startTime = 0,
                       bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);

    /// Empty until a registered state has been entered.
    const std::string& GetCurrentAnim() const { return m_playback.state.animationName; }

private:
    struct Shift {
        Engine::Vector3 animated;
        Engine::Vector3 shown;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override { Watch(m_playback); }
    void OnLateUpdate() override;
    void PlayByName(const std::string& name) { PlayAnimation(name); }

    bool m_useFirstFrameHack = false;
    Playback m_playback;
    Engine::Vector3 m_startPosition{0};
    std::optional<Shift> m_lastShift;
};
