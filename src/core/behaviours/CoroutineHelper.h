#pragma once

#include "core/behaviours/MonoSingleton.h"

/// The component on which plain objects run their routines. These outlive whoever started them, so a routine whose
/// owner can go away before the run ends holds it by Ref.
class CoroutineHelper final : public MonoSingleton<CoroutineHelper> {
public:
    /// Runs the routine up to its first wait. Nothing runs when there is no host because the application is quitting.
    static Engine::RoutineHandle Run(Engine::Routine routine);
    static void Stop(const Engine::RoutineHandle& routine) { routine.Stop(); }
};
