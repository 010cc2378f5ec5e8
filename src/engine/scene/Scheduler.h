#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Runs the routines of all components, in the order they were started.
class Scheduler {
public:
    enum class Phase { FIXED_STEP, UPDATE, END_OF_FRAME };

    RoutineHandle Start(Component& host, Routine routine);

    /// Resumes those whose wait ends in this phase. Routines started meanwhile are left for the next time.
    void Run(Phase phase);

    void StopAllOf(const Component& host);

    /// Frees the routines that have ended. Never called while one is running.
    void Collect();

private:
    static bool IsDue(const RunningRoutine& routine, Phase phase);
    static void Resume(RunningRoutine& routine);
    static void BeginWait(RunningRoutine& routine, const Wait& wait);

    std::vector<std::shared_ptr<RunningRoutine>> m_routines;
};

} // namespace Engine
