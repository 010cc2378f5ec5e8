/*
 * Starts routines on the one shared host component, and returns an empty handle when there is
 * none.
 */
#include "core/behaviours/CoroutineHelper.h"

namespace {

const Engine::Registration<CoroutineHelper> COROUTINE_HELPER("LmCore.Utils.CoroutineHelper");

} // namespace

Engine::RoutineHandle CoroutineHelper::Run(Engine::Routine routine) {
    const Engine::Ref<CoroutineHelper> host = Instance();
    return host ? host->StartRoutine(std::move(routine)) : Engine::RoutineHandle();
}
