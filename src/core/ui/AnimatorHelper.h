#pragma once

#include "core/ui/UIAnimator.h"
#include "engine/animation/Animator.h"

#include <map>

/// Like UIAnimator, but it watches each layer on its own, passes parameters on, and leaves positions alone.
class AnimatorHelper final : public AnimatorDriver {
public:
    /// Also the operations Play(name) and SetTrigger(name).
    static void Describe(Engine::Fields<AnimatorHelper>& fields);

    /// Replaces the registered states.
    void SetStates(const std::vector<std::string>& names);

    /// See UIAnimator::PlayAnimation. It replaces only the callback of its own layer.
    bool Play(std::string_view animationName, Engine::Action onFinished = nullptr, float startTime = 0,
              bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);

    /// Empty when nothing has been played on the layer.
    std::string GetCurrentStateName(int layer) const;
    float GetCurrentStateNormalisedTime(int layer) const;

    void SetBool(const std::string& name, bool value) { Forward(&Engine::Animator::SetBool, name, value); }
    void SetInt(const std::string& name, int value) { Forward(&Engine::Animator::SetInt, name, value); }
    void SetFloat(const std::string& name, float value) { Forward(&Engine::Animator::SetFloat, name, value); }
    void SetTrigger(const std::string& name) { Forward(&Engine::Animator::SetTrigger, name); }
    Engine::OrderedMap<std::string, Engine::Animator::ParameterValue> GetAnimatorParameters() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void PlayByName(const std::string& name) { Play(name); }

    template <class Operation, class... Args>
    void Forward(Operation operation, const Args&... args) {
        if (GetAnimator()) {
            ((*GetAnimator()).*operation)(args...);
        }
    }

    /// A callback may play on a new layer while this is walked, which a std::map allows.
    std::map<int, Playback> m_layers;
};
