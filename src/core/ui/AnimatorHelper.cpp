/*
 * Plays animator states by name and follows a separate playback for each layer. Play hands the
 * request to Begin and stores what comes back under its layer, OnUpdate watches the playbacks that
 * have not finished, and OnEnable takes them up again.
 */
#include "core/ui/AnimatorHelper.h"

namespace {

const Engine::Registration<AnimatorHelper> ANIMATOR_HELPER("AnimatorHelper");

} // namespace

void AnimatorHelper::Describe(Engine::Fields<AnimatorHelper>& fields) {
    fields.Inherit<AnimatorDriver>()
        .Operation("Play", &AnimatorHelper::PlayByName)
        .Operation("SetTrigger", &AnimatorHelper::SetTrigger);
}

void AnimatorHelper::SetStates(const std::vector<std::string>& names) {
    ClearStates();
    for (const std::string& name : names) {
        AddState(name);
    }
}

bool AnimatorHelper::Play(std::string_view animationName, Engine::Action onFinished, float startTime,
                          bool checkIsPlayingFirst, float crossFade, int layer) {
    std::optional<Playback> playback =
        Begin(animationName, std::move(onFinished), startTime, checkIsPlayingFirst, crossFade, layer);
    // A refused request leaves the layer's earlier playback and its callback in place.
    if (!playback) {
        return false;
    }
    m_layers[layer] = std::move(*playback);
    return true;
}

std::string AnimatorHelper::GetCurrentStateName(int layer) const {
    // The check comes first because at() throws for a layer that has no playback, and asking must
    // not add one.
    return m_layers.contains(layer) ? m_layers.at(layer).state.animationName : std::string();
}

float AnimatorHelper::GetCurrentStateNormalisedTime(int layer) const {
    return m_layers.contains(layer) ? m_layers.at(layer).clipTime : 0;
}

Engine::OrderedMap<std::string, Engine::Animator::ParameterValue> AnimatorHelper::GetAnimatorParameters() const {
    if (!GetAnimator()) {
        return {};
    }
    return GetAnimator()->Parameters();
}

void AnimatorHelper::OnEnable() {
    AnimatorDriver::OnEnable();
    for (const auto& [layer, playback] : m_layers) {
        // Takes up the state from the start time it was played with, not from the time it had
        // reached.
        Continue(playback, playback.startTime);
    }
}

void AnimatorHelper::OnUpdate() {
    for (auto& [layer, playback] : m_layers) {
        if (!playback.finished) {
            Watch(playback);
        }
    }
}
