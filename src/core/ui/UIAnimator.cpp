/*
 * Plays named animation states on an animator and tracks them until they end. PlayAnimation asks
 * Begin to check and start a state and keeps the returned Playback; Watch updates a playback's
 * time, calls the finish callback and takes up listed states that the animator has moved on to.
 * OnLateUpdate shifts the animated position, using the start position and the playback's time.
 * When the object is enabled again, Continue can resume the kept playback.
 */
#include "core/ui/UIAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"

namespace {

const Engine::Registration<UIAnimator> UI_ANIMATOR("LmCore.UI.UIAnimator");

constexpr float FIRST_FRAME_SECONDS = 0.02f;

struct AnimStateFields : UIAnimState {
    static void Describe(Engine::Fields<AnimStateFields>& fields) {
        fields.Add("animationName", &UIAnimState::animationName)
            .Add("isPositionRelative", &UIAnimState::isPositionRelative)
            .Add("overrideFirstPosition", &UIAnimState::overrideFirstPosition);
    }
};

} // namespace

void ReadValue(const Engine::Node& node, const Engine::Scope& scope, UIAnimState& state) {
    AnimStateFields read;
    // The short form is just a name, which leaves both flags at their defaults.
    if (node.IsScalar()) {
        read.animationName = node.Text();
    } else {
        Engine::FieldsOf<AnimStateFields>().Read(&read, node, scope);
    }
    state = read;
}

void AnimatorDriver::Describe(Engine::Fields<AnimatorDriver>& fields) {
    fields.Add("animator", &AnimatorDriver::m_animator)
        .Add("animStates", &AnimatorDriver::m_animStates)
        .Add("continueAnimationOnEnable", &AnimatorDriver::m_continueAnimationOnEnable)
        .Add("turnOnAnimatorOnEnable", &AnimatorDriver::m_turnOnAnimatorOnEnable)
        .Operation("SetAnimatorSpeed", &AnimatorDriver::SetAnimatorSpeed)
        .Operation("StopAnimator", &AnimatorDriver::StopAnimator);
}

void AnimatorDriver::OnAttach() {
    if (!m_animator) {
        m_animator = GetComponent<Engine::Animator>();
    }
}

void AnimatorDriver::OnEnable() {
    if (m_animator) {
        // With the flag off this stops the animator at each enabling, and Begin refuses until it
        // is enabled again.
        m_animator->SetEnabled(m_turnOnAnimatorOnEnable);
    }
}

void AnimatorDriver::AddState(const std::string& name) {
    if (!HasAnimationStateWithName(name)) {
        m_animStates.push_back({.animationName = name});
    }
}

void AnimatorDriver::ChangeAnimaState(int index, std::string name) {
    if (index >= 0 && index < std::ssize(m_animStates)) {
        m_animStates[static_cast<std::size_t>(index)].animationName = std::move(name);
    }
}

void AnimatorDriver::SetAnimatorSpeed(float speed) {
    if (m_animator) {
        m_animator->SetSpeed(speed);
    }
}

void AnimatorDriver::StopAnimator() {
    if (m_animator) {
        m_animator->SetEnabled(false);
    }
}

const UIAnimState* AnimatorDriver::FindState(std::string_view name) const {
    const auto state = std::ranges::find(m_animStates, name, &UIAnimState::animationName);
    return state == m_animStates.end() ? nullptr : &*state;
}

// On a refusal the result is empty and onFinished is dropped without being called. The name must
// be both in m_animStates and in the animator.
std::optional<AnimatorDriver::Playback> AnimatorDriver::Begin(std::string_view name, Engine::Action onFinished,
                                                              float startTime, bool checkIsPlayingFirst,
                                                              float crossFade, int layer) {
    const UIAnimState* state = FindState(name);
    if (!state || !Object().IsActive() || !m_animator || !m_animator->IsEnabled() || !m_animator->HasState(name) ||
        (checkIsPlayingFirst && m_animator->CurrentState(layer) == name)) {
        return std::nullopt;
    }
    // The state is copied, so later changes to m_animStates do not reach a running playback.
    Playback playback{*state, layer, startTime, startTime, false, std::move(onFinished)};
    if (crossFade > 0) {
        m_animator->CrossFade(name, crossFade, layer);
    } else {
        m_animator->Play(name, layer, startTime);
    }
    return playback;
}

void AnimatorDriver::Watch(Playback& playback) {
    if (!m_animator) {
        return;
    }
    playback.clipTime = m_animator->NormalisedTime(playback.layer);
    const std::string& current = m_animator->CurrentState(playback.layer);
    const bool hasLeft = current != playback.state.animationName;
    if (!playback.finished && (hasLeft || playback.clipTime >= 1)) {
        // Set before the callback, which may start a new animation in this same playback; set
        // afterwards it would mark the new one as finished.
        playback.finished = true;
        Engine::CallOnce(playback.onFinished);
    } else if (const UIAnimState* entered = hasLeft ? FindState(current) : nullptr) {
        // Reached on a later call than the finish. If the animator moves from A to B, one call
        // finishes A and the next takes up B, provided B is listed; B can then finish too, but the
        // callback has had its one call.
        playback.state = *entered;
        playback.finished = false;
    }
}

void AnimatorDriver::Continue(const Playback& playback, float normalisedTime) {
    if (m_animator && m_continueAnimationOnEnable && !playback.state.animationName.empty()) {
        m_animator->Play(playback.state.animationName, playback.layer, normalisedTime);
    }
}

void UIAnimator::Describe(Engine::Fields<UIAnimator>& fields) {
    fields.Inherit<AnimatorDriver>()
        .Add("useFirstFrameHack", &UIAnimator::m_useFirstFrameHack)
        .Operation("PlayAnimation", &UIAnimator::PlayByName);
}

bool UIAnimator::PlayAnimation(std::string_view animationName, Engine::Action onFinished, float startTime,
                               bool checkIsPlayingFirst, float crossFade, int layer) {
    const Engine::Vector3 position = GetTransform().LocalPosition();
    std::optional<Playback> playback =
        Begin(animationName, std::move(onFinished), startTime, checkIsPlayingFirst, crossFade, layer);
    if (!playback) {
        return false;
    }
    // An animation still running is replaced here, and its callback is dropped uncalled.
    m_playback = std::move(*playback);
    m_startPosition = position;
    m_lastShift.reset();
    return true;
}

void UIAnimator::OnEnable() {
    // The base comes first, since it settles whether the animator is enabled before Continue plays
    // on it.
    AnimatorDriver::OnEnable();
    Continue(m_playback, m_playback.clipTime);
}

void UIAnimator::OnStart() {
    if (m_useFirstFrameHack && GetAnimator()) {
        GetAnimator()->Advance(FIRST_FRAME_SECONDS);
    }
}

void UIAnimator::OnLateUpdate() {
    const UIAnimState& state = m_playback.state;
    if (!state.isPositionRelative && !state.overrideFirstPosition) {
        return;
    }
    Engine::Vector3 animated = GetTransform().LocalPosition();
    if (m_lastShift && m_lastShift->shown == animated) {
        // The animator has left the position alone, and shifting it again would make the object drift.
        animated = m_lastShift->animated;
    }
    // A start of 100 and an animated 20 give 120 when relative. Otherwise the start is blended
    // out: clip time 0.25 gives 80, and 1 gives the animated 20. With both flags set, relative
    // wins.
    GetTransform().SetLocalPosition(state.isPositionRelative
                                        ? animated + m_startPosition
                                        : Engine::Lerp(m_startPosition, animated, m_playback.clipTime));
    // Read back from the transform, so that the next comparison uses the value it really holds.
    m_lastShift = Shift{animated, GetTransform().LocalPosition()};
}
