#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/scene/Call.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Written `[seconds, call]`.
struct AnimationEvent {
    float time = 0;
    Call call;
};

void ReadValue(const Node& node, const Scope& scope, AnimationEvent& event);

/// Leaves a state once a parameter passes its tests or, when there are none, is true or triggered.
struct AnimationTransition {
    static void Describe(Fields<AnimationTransition>& fields);

    bool Accepts(float value) const;

    Node to;
    std::string when;
    std::optional<float> equals;
    std::optional<float> above;
    std::optional<float> below;
    bool unless = false; ///< Turns the outcome of the tests round.
    bool atEnd = false;  ///< Waits for the state to finish.
    float fade = 0;      ///< In seconds.
};

/// What an animator plays under one name.
struct AnimationState {
    static void Describe(Fields<AnimationState>& fields);

    /// In seconds.
    float Length() const;

    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; ///< In order of time.
    std::vector<AnimationTransition> transitions;
    std::optional<float> length;
    bool loop = false;
    Node next;
};

/// A map from `Object.property` to keys. A wrong track is logged and left out.
void ReadValue(const Node& node, const Scope& scope, std::vector<AnimationTrack>& tracks);

} // namespace Engine
