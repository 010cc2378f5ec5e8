#pragma once

#include "engine/scene/Component.h"

#include <variant>

namespace Engine {

/// Plays named states of keyframed tracks on its object and those below it (docs/templates.md). Each layer is in one
/// state at a time, and a property keeps its last value when no state animates it. Disabling it freezes it.
class Animator final : public Component {
public:
    using ParameterValue = std::variant<bool, int, float>;

    /// Fields: default, states, parameters, speed, unscaledTime. Operations: Play, SetTrigger.
    static void Describe(Fields<Animator>& fields);

    bool HasState(std::string_view name) const;
    std::vector<std::string> StateNames() const;

    /// Enters the state and shows its pose at once. An unknown name changes nothing.
    void Play(std::string_view state, int layer = 0, float normalisedTime = 0);

    /// Enters the state and blends into it from the present pose over that share of its length.
    void CrossFade(std::string_view state, float normalisedDuration, int layer = 0);

    /// Empty before any state has been entered.
    const std::string& CurrentState(int layer = 0) const;

    /// Time in the state over its length. It goes on past 1, also in a loop; a state without length is at 1.
    float NormalisedTime(int layer = 0) const;

    /// In seconds.
    float CurrentLength(int layer = 0) const;

    float Speed() const;
    void SetSpeed(float speed);

    /// Moves every layer on, as a frame of that length would.
    void Advance(float seconds);

    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);

    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    const OrderedMap<std::string, ParameterValue>& Parameters() const;
};

} // namespace Engine
