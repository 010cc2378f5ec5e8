#pragma once

#include <functional>
#include <type_traits>
#include <vector>

namespace LmGameplay {

/// Numbered states with hooks, updated by their owner once a frame. A change of state waits for the next update.
class StateMachine {
public:
    using Function = std::function<void()>;

    /// A state's number, or an enumerator that stands for it.
    struct State {
        template <class Value>
            requires std::is_enum_v<Value> || std::is_same_v<Value, int> State(Value value)
                : number(static_cast<int>(value)) {}

            int number;
    };

    static constexpr int NO_STATE = -1;

    /// The states are 0 to `nStates` - 1. With `debug` every request and change is logged.
    explicit StateMachine(State nStates, bool debug = false);

    /// Any hook may be empty. Here and in SetState a state out of range is an error, and is ignored.
    void RegisterState(State state, Function onEnter, Function onUpdate, Function onExit);

    /// The last request before an update counts. Asking for the current state does not enter it again.
    void SetState(State state);

    bool IsState(State state) const { return m_currentState == state.number; }
    int GetState() const { return m_currentState; }
    int GetLastState() const { return m_lastState; }

    /// Seconds in the current state; 0 during its enter hook and its first update hook.
    float GetStateTime() const { return m_time; }

    void Update();

    static void Execute(const Function& function);

private:
    struct Hooks {
        Function onEnter;
        Function onUpdate;
        Function onExit;
    };

    bool CheckExists(State state) const;
    void RunHook(Function Hooks::*hook) const;

    int m_currentState = NO_STATE;
    int m_nextState = NO_STATE;
    int m_lastState = NO_STATE;
    bool m_debug;
    std::vector<Hooks> m_hooks;
    float m_time = 0;
};

} // namespace LmGameplay
