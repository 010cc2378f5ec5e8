#pragma once

#include "engine/animation/AnimationState.h"

#include <map>
#include <variant>

namespace Engine {

/// Plays named states of keyframed tracks on its object and those below it (docs/templates.md). Each layer is in one
/// state at a time, and a property keeps its last value when no state animates it. Disabling it freezes it;
/// switching its object off takes it back to its default states.
class Animator final : public Component {
public:
    using ParameterValue = std::variant<bool, int, float>;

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

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// Moves every layer on, as a frame of that length would.
    void Advance(float seconds);

    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);

    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    const OrderedMap<std::string, ParameterValue>& Parameters() const { return m_parameters; }

private:
    /// Where one layer is.
    struct Playback {
        const AnimationState* state = nullptr;
        std::string name;
        std::uint64_t entry = 0; ///< Tells this visit to a state from every other.
        double time = 0;
        double eventLap = 0; ///< The turn of the loop that `nextEvent` belongs to.
        std::size_t nextEvent = 0;
        float fadeSeconds = 0;
        std::vector<Vector4> fadeFrom; ///< One value for each track.
    };

    void OnAttach() override { Rewind(); }
    void OnStart() override { ShowFirstPose(); }
    void OnAnimate() override;
    void OnLayout() override { ShowFirstPose(); }
    void OnDisable() override;

    void ReadStates(OrderedMap<std::string, AnimationState> states);
    void ReadDefaults(const Node& names);
    void ReadParameters(const Node& parameters);
    void PlayByName(const std::string& state) { Play(state); }
    void TriggerByName(const std::string& name) { SetTrigger(name); }

    void Rewind();
    void ShowFirstPose();

    /// Null for an unknown state.
    Playback* Enter(std::string_view state, int layer, float normalisedTime, float fadeSeconds);
    void MoveOn(int layer);
    bool TakeCondition(const AnimationTransition& transition);
    void ShowPose(const Playback& playback) const;
    void RaiseEvents(Playback& playback);

    OrderedMap<std::string, AnimationState> m_states;
    std::vector<std::string> m_defaults; ///< By layer.
    OrderedMap<std::string, ParameterValue> m_parameters;
    std::vector<std::string> m_triggers;
    float m_speed = 1;
    bool m_unscaledTime = false;
    std::map<int, Playback> m_layers; ///< Never erased from, so that a handler cannot take a layer from under us.
    std::uint64_t m_entries = 0;
    bool m_awaitsFirstPose = false;
};

} // namespace Engine
