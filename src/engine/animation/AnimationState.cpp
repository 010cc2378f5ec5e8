/*
 * Reads the parts of an animation state from data, decides whether a parameter's value opens a
 * transition, and works out how long a state lasts.
 */
#include "engine/animation/AnimationState.h"

#include "engine/base/Log.h"

namespace Engine {

void ReadValue(const Node& node, const Scope& scope, AnimationEvent& event) {
    if (node.Items().size() != 2) {
        node.Fail("an event is [time, call]");
    }
    ReadValue(node.Items()[0], scope, event.time);
    // A wrong call costs only its own event.
    Guarded([&] { ReadValue(node.Items()[1], scope, event.call); });
}

void ReadValue(const Node& node, const Scope& scope, std::vector<AnimationTrack>& tracks) {
    for (const Node& member : node.Members()) {
        Guarded([&] { tracks.emplace_back(member, scope); });
    }
}

void AnimationTransition::Describe(Fields<AnimationTransition>& fields) {
    fields.Add("to", &AnimationTransition::to)
        .Add("when", &AnimationTransition::when)
        .Add("equals", &AnimationTransition::equals)
        .Add("above", &AnimationTransition::above)
        .Add("below", &AnimationTransition::below)
        .Add("unless", &AnimationTransition::unless)
        .Add("atEnd", &AnimationTransition::atEnd)
        .Add("fade", &AnimationTransition::fade);
}

bool AnimationTransition::Accepts(float value) const {
    // Without tests the value is a flag, where anything but 0 is true; `unless` then makes 0 the
    // value that passes.
    if (!equals && !above && !below) {
        return (value != 0) != unless;
    }
    // All the tests that are set must hold: above 1 and below 3 accept 2, but neither 1 nor 3.
    // With `unless` it is the other way round.
    return ((!equals || value == *equals) && (!above || value > *above) && (!below || value < *below)) != unless;
}

void AnimationState::Describe(Fields<AnimationState>& fields) {
    fields.Add("tracks", &AnimationState::tracks)
        .Add("events", &AnimationState::events)
        .Add("transitions", &AnimationState::transitions)
        .Add("length", &AnimationState::length)
        .Add("loop", &AnimationState::loop)
        .Add("next", &AnimationState::next);
}

float AnimationState::Length() const {
    // A written length wins even when keys or events lie beyond it, and a negative one becomes 0.
    if (length) {
        return std::max(*length, 0.0f);
    }
    // The last event is the latest only because events are in order of time. With it at 1.5 and a
    // track ending at 2, the length is 2.
    float end = events.empty() ? 0 : events.back().time;
    for (const AnimationTrack& track : tracks) {
        end = std::max(end, track.Keys().EndTime());
    }
    return end;
}

} // namespace Engine
