/*
 * Runs one state's hooks at a time. SetState only records a request; Update carries it out as
 * exit, switch, enter, and then runs the update hook of whichever state is current.
 */
#include "kit/progress/StateMachine.h"

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace LmGameplay {

// A negative count becomes 0, since a vector cannot be given a negative size.
StateMachine::StateMachine(State nStates, bool debug) : m_debug(debug), m_hooks(std::max(nStates.number, 0)) {}

void StateMachine::RegisterState(State state, Function onEnter, Function onUpdate, Function onExit) {
    if (CheckExists(state)) {
        m_hooks[state.number] = {std::move(onEnter), std::move(onUpdate), std::move(onExit)};
    }
}

void StateMachine::SetState(State state) {
    if (!CheckExists(state)) {
        return;
    }
    m_nextState = state.number;
    if (m_debug) {
        Engine::Log::Info("SET From {} to {}", m_currentState, m_nextState);
    }
}

void StateMachine::Update() {
    m_time += Engine::Time::DeltaTime();
    if (m_nextState != m_currentState) {
        // Runs before the switch, so the old state is still current. If its exit hook calls
        // SetState, that request replaces the pending one: on the way from 1 to 2, a request for 3
        // leads straight to 3.
        RunHook(&Hooks::onExit);
        if (m_debug) {
            Engine::Log::Info("From {} to {}", m_currentState, m_nextState);
        }
        m_lastState = std::exchange(m_currentState, m_nextState);
        m_time = 0;
        RunHook(&Hooks::onEnter);
    }
    // A request made in the enter hook waits for the next update, so this still runs for the state
    // just entered.
    RunHook(&Hooks::onUpdate);
}

void StateMachine::Execute(const Function& function) {
    if (function) {
        function();
    }
}

bool StateMachine::CheckExists(State state) const {
    const bool exists = state.number >= 0 && state.number < std::ssize(m_hooks);
    if (!exists) {
        Engine::Log::Error("A machine of {} states has no state {}", m_hooks.size(), state.number);
    }
    return exists;
}

void StateMachine::RunHook(Function Hooks::*hook) const {
    if (m_currentState != NO_STATE) {
        // Run as a copy, because a hook may register its own replacement.
        Execute(Function(m_hooks[m_currentState].*hook));
    }
}

} // namespace LmGameplay
