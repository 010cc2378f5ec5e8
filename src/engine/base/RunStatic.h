#pragma once

#include <functional>
#include <utility>

namespace Engine {

/// Calls `reset` each time a run of the engine ends.
void AtEndOfEachRun(std::function<void()> reset);

/// Called by the runtime once the scene is gone.
void ResetRunStatics();

/// A static variable that goes back to its first value when the run ends, so that a test can restart the game in the
/// same process. Every mutable static is one of these, unless it is an Event or a Ref: those empty themselves.
///
///     static inline Engine::RunStatic<int> s_popupsActive;
///     ++*s_popupsActive;
template <class T>
class RunStatic {
public:
    RunStatic() {
        AtEndOfEachRun([this] { m_value = T(); });
    }
    explicit RunStatic(const T& first) : m_value(first) {
        AtEndOfEachRun([this, first] { m_value = first; });
    }
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    T m_value{};
};

} // namespace Engine
