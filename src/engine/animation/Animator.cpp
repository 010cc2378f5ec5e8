/*
 * Runs named keyframe states on numbered layers, each with its own clock. Advance takes every
 * layer that has a state through its transitions, then moves its time, writes the pose to the
 * tracks and raises the events that fell due. Enter is the one place that puts a state into a
 * layer, and it stamps the visit with a fresh number. Poses and events can run code that plays
 * another state, so the loops compare that number to notice that their visit is over.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

const Registration<Animator> ANIMATOR("Engine.Animator");

// A state without length must not count as a loop: fmod and the lap division would get a zero, and
// RaiseEvents could turn round without end.
bool Loops(const AnimationState& state) {
    return state.loop && state.Length() > 0;
}

void CheckStateName(const Animator& animator, const Node& name) {
    Guarded([&] {
        if (!name.IsEmpty() && !animator.HasState(name.Text())) {
            name.Fail("there is no state \"" + name.Text() + "\"");
        }
    });
}

} // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("states", &Animator::ReadStates)
        .Add("default", &Animator::ReadDefaults)
        .Add("parameters", &Animator::ReadParameters)
        .Add("speed", &Animator::m_speed)
        .Add("unscaledTime", &Animator::m_unscaledTime)
        .Operation("Play", &Animator::PlayByName)
        .Operation("SetTrigger", &Animator::TriggerByName);
}

// Playbacks point into m_states, so the states must stay in place once a layer has entered one.
// All are stored before any name is checked, as a state may lead to a later one.
void Animator::ReadStates(OrderedMap<std::string, AnimationState> states) {
    m_states = std::move(states);
    for (auto& [name, state] : m_states) {
        // Enter searches the events by time and RaiseEvents walks them in order. Events at the
        // same time keep the order they were given in.
        std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
        CheckStateName(*this, state.next);
        for (const AnimationTransition& transition : state.transitions) {
            CheckStateName(*this, transition.to);
        }
    }
}

void Animator::ReadDefaults(const Node& names) {
    for (const Node& name : names.IsScalar() ? std::span(&names, 1) : names.Items()) {
        CheckStateName(*this, name);
        // An empty name still takes a place, because the index is the layer: the third name
        // belongs to layer 2.
        m_defaults.push_back(name.IsEmpty() ? "" : name.Text());
    }
}

void Animator::ReadParameters(const Node& parameters) {
    for (const Node& member : parameters.Members()) {
        if (const auto whole = Strings::Parse<int>(member.Text())) {
            SetInt(member.Key(), *whole);
        } else if (const auto number = Strings::Parse<float>(member.Text())) {
            SetFloat(member.Key(), *number);
        } else {
            ReadValue(member, Scope(), m_parameters[member.Key()].emplace<bool>());
        }
    }
}

bool Animator::HasState(std::string_view name) const {
    return m_states.Contains(name);
}

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, state] : m_states) {
        names.push_back(name);
    }
    return names;
}

void Animator::Play(std::string_view state, int layer, float normalisedTime) {
    if (const Playback* playback = Enter(state, layer, normalisedTime, 0)) {
        ShowPose(*playback);
    }
}

// The duration is a share of the new state's length: 0.25 of a state of 2 seconds fades for 0.5.
// As the state was found here, Enter cannot return null.
void Animator::CrossFade(std::string_view state, float normalisedDuration, int layer) {
    if (const AnimationState* target = m_states.Find(state)) {
        ShowPose(*Enter(state, layer, 0, normalisedDuration * target->Length()));
    }
}

const std::string& Animator::CurrentState(int layer) const {
    static const std::string s_none;
    return m_layers.contains(layer) ? m_layers.at(layer).name : s_none;
}

float Animator::NormalisedTime(int layer) const {
    const float length = CurrentLength(layer);
    return length > 0 ? static_cast<float>(m_layers.at(layer).time / length) : 1;
}

float Animator::CurrentLength(int layer) const {
    const AnimationState* state = m_layers.contains(layer) ? m_layers.at(layer).state : nullptr;
    return state ? state->Length() : 0;
}

void Animator::Advance(float seconds) {
    m_awaitsFirstPose = false;
    for (auto& [layer, playback] : m_layers) {
        if (!playback.state || !IsAlive()) {
            continue;
        }
        // Before time moves, so that the end of a state can be seen for one whole frame.
        MoveOn(layer);
        // MoveOn may have refilled this same element. The new state then starts with this full
        // step, and whatever the old one ran past its end is dropped.
        playback.time = std::max(playback.time + seconds * m_speed, 0.0);
        const std::uint64_t entry = playback.entry;
        ShowPose(playback);
        if (playback.entry == entry) {
            RaiseEvents(playback);
        }
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    m_parameters[std::string(name)] = value;
}

void Animator::SetInt(std::string_view name, int value) {
    m_parameters[std::string(name)] = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    m_parameters[std::string(name)] = value;
}

// A trigger is a true parameter whose name is also in m_triggers, which tells TakeCondition to
// reset it. Setting it twice before it is taken counts once.
void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
    std::erase(m_triggers, name);
    m_triggers.emplace_back(name);
}

void Animator::OnAnimate() {
    Advance(m_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::OnDisable() {
    if (!Object().IsActive()) {
        Rewind();
    }
}

// Cleared layers have entry 0, which no visit gets, so a pose or event loop still running on one
// stops. The new pose waits for ShowFirstPose or Advance.
void Animator::Rewind() {
    for (auto& [layer, playback] : m_layers) {
        playback = {};
    }
    for (std::size_t layer = 0; layer < m_defaults.size(); ++layer) {
        Enter(m_defaults[layer], static_cast<int>(layer), 0, 0);
    }
    m_awaitsFirstPose = true;
}

void Animator::ShowFirstPose() {
    if (std::exchange(m_awaitsFirstPose, false)) {
        for (const auto& [layer, playback] : m_layers) {
            ShowPose(playback);
        }
    }
}

Animator::Playback* Animator::Enter(std::string_view state, int layer, float normalisedTime, float fadeSeconds) {
    const AnimationState* target = m_states.Find(state);
    if (!target) {
        return nullptr;
    }
    const double length = target->Length();
    Playback playback{target, std::string(state), ++m_entries, std::max(0.0, normalisedTime * length)};
    if (Loops(*target)) {
        playback.eventLap = std::floor(playback.time / length);
    }
    // Events up to and including the entry time are skipped. Entering a loop of 2 seconds at 2.25
    // gives time 4.5, which is lap 2 and 0.5 into it, so the first event after 0.5 is next. Entry
    // at 0 skips none.
    if (playback.time > 0) {
        const auto skipped = static_cast<float>(playback.time - playback.eventLap * length);
        const auto next = std::ranges::upper_bound(target->events, skipped, {}, &AnimationEvent::time);
        playback.nextEvent = static_cast<std::size_t>(next - target->events.begin());
    }
    if (fadeSeconds > 0) {
        playback.fadeSeconds = fadeSeconds;
        for (const AnimationTrack& track : target->tracks) {
            playback.fadeFrom.push_back(track.Get());
        }
    }
    return &(m_layers[std::max(layer, 0)] = std::move(playback));
}

void Animator::MoveOn(int layer) {
    const Playback& playback = m_layers.at(layer);
    const AnimationState& state = *playback.state;
    // The time of a loop goes on past its length, so this stays true after the first turn. The
    // test for 0 lets a state without length last until time has moved.
    const bool hasEnded = playback.time > 0 && playback.time >= state.Length();
    for (const AnimationTransition& transition : state.transitions) {
        // The first match in the list wins. TakeCondition comes last because it uses up a trigger,
        // which a transition that is not open yet must not do.
        if (transition.to.IsScalar() && (hasEnded || !transition.atEnd) && TakeCondition(transition)) {
            Enter(transition.to.Text(), layer, 0, transition.fade);
            return;
        }
    }
    if (hasEnded && state.next.IsScalar()) {
        Enter(state.next.Text(), layer, 0, 0);
    }
}

bool Animator::TakeCondition(const AnimationTransition& transition) {
    if (transition.when.empty()) {
        return true;
    }
    const ParameterValue* parameter = m_parameters.Find(transition.when);
    const float value = parameter ? std::visit([](auto held) { return static_cast<float>(held); }, *parameter) : 0;
    if (!transition.Accepts(value)) {
        return false;
    }
    // Advance moves the layers in ascending order, so those after this one find the trigger at 0.
    if (std::erase(m_triggers, transition.when) > 0) {
        SetBool(transition.when, false);
    }
    return true;
}

void Animator::ShowPose(const Playback& playback) const {
    if (!playback.state) {
        return;
    }
    const AnimationState& state = *playback.state;
    const double length = state.Length();
    const auto time =
        static_cast<float>(Loops(state) ? std::fmod(playback.time, length) : std::min(playback.time, length));
    // Compares the unwrapped time, so a loop fades in once and not at every turn. Without a fade
    // this is false, and the empty fadeFrom is not indexed.
    const bool fades = playback.time < playback.fadeSeconds;

    // Switching an object on or off runs its components, and they may play another state.
    const std::uint64_t entry = playback.entry;
    for (std::size_t i = 0; i < state.tracks.size() && playback.entry == entry; ++i) {
        const AnimationTrack& track = state.tracks[i];
        Vector4 value = track.Keys().Evaluate(time);
        if (fades && track.Blends()) {
            value = Lerp(playback.fadeFrom[i], value, static_cast<float>(playback.time / playback.fadeSeconds));
        }
        track.Set(value);
    }
}

// Catches up with the clock, so a long step may raise several events. In a loop of 2 seconds with
// one event at 0.5, a step from 2.4 to 2.6 raises the one due at 2.5, then finds the next due at
// 4.5 and stops.
void Animator::RaiseEvents(Playback& playback) {
    const AnimationState& state = *playback.state;
    const std::uint64_t entry = playback.entry;
    const bool wasEnabled = IsEnabled();
    while (!state.events.empty() && IsAlive() && playback.entry == entry && IsEnabled() == wasEnabled) {
        if (playback.nextEvent == state.events.size()) {
            if (!Loops(state)) {
                return;
            }
            playback.nextEvent = 0;
            ++playback.eventLap;
        }
        const AnimationEvent& event = state.events[playback.nextEvent];
        if (playback.eventLap * state.Length() + event.time > playback.time) {
            return;
        }
        // Moves on before the call, because the handler may put another state into this Playback,
        // whose first event would then be passed over.
        ++playback.nextEvent;
        event.call();
    }
}

} // namespace Engine
