/*
 * Drives coroutines across frames. Start runs a routine up to its first wait, and Run resumes it
 * in each phase where IsDue finds the wait over. Resume works on a stack of nested routines, the
 * innermost on top, and BeginWait records what the top one waits for. Ending a routine only sets a
 * flag; Collect frees its frames later, when none is running.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"

namespace Engine {

struct RunningRoutine {
    RunningRoutine(Component& owner, Routine routine) : host(&owner), outermost(std::move(routine)) {}

    bool IsRunning() const { return !ended && host; }

    Ref<Component> host;
    Routine outermost;
    // Points into this very struct, which therefore must not be copied or moved. It is held by
    // shared_ptr for that reason as well as for the weak handles.
    std::vector<Routine*> stack{&outermost}; ///< Each inner routine lives in the frame of the one before it.
    Wait wait;
    std::int64_t waitFrame = 0;
    double deadline = 0;
    bool ended = false;
};

bool RoutineHandle::IsRunning() const {
    const auto routine = m_routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = m_routine.lock()) {
        // Only marks it, since the caller may be the routine itself, whose frame must outlive this
        // call.
        routine->ended = true;
    }
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& awaited) {
    other = awaited;
    // The test gets the address of the promise's own copy, which lasts as long as the suspended
    // frame. Even a handle that has already ended is tested only from the next frame on.
    wait = Wait([](const void* handle) { return !static_cast<const RoutineHandle*>(handle)->IsRunning(); }, &other);
    return {};
}

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(host, std::move(routine));
    m_routines.push_back(running);
    running->ended |= !Guarded([&running] { Resume(*running); });
    return RoutineHandle(running);
}

void Scheduler::Run(Phase phase) {
    // The count is fixed beforehand, so routines appended by a resumed one are not run in this
    // pass. Indexing survives the reallocation they may cause.
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
        RunningRoutine& routine = *m_routines[i];
        const bool survived = Guarded([&routine, phase] {
            if (routine.IsRunning() && IsDue(routine, phase)) {
                Resume(routine);
            }
        });
        routine.ended |= !survived;
    }
}

void Scheduler::StopAllOf(const Component& host) {
    for (const auto& routine : m_routines) {
        routine->ended |= routine->host.Get() == &host;
    }
}

void Scheduler::Collect() {
    // Moved out first, because the destructors of a routine's locals may start other routines.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : m_routines) {
        if (!routine->IsRunning()) {
            ended.push_back(std::move(routine));
        }
    }
    // Moved-out entries are null. The list is whole again before `ended` is destroyed on return.
    std::erase(m_routines, nullptr);
}

bool Scheduler::IsDue(const RunningRoutine& routine, Phase phase) {
    const Wait& wait = routine.wait;
    // A wait begun in frame 10 is due in frame 11 at the earliest. The fixed step and end of frame
    // waits do not use this, so they can end within the same frame.
    const bool isLaterUpdate = phase == Phase::UPDATE && Time::FrameCount() > routine.waitFrame;
    switch (wait.m_kind) {
    case Wait::Kind::FIXED_STEP:
        return phase == Phase::FIXED_STEP;
    case Wait::Kind::END_OF_FRAME:
        return phase == Phase::END_OF_FRAME;
    case Wait::Kind::SECONDS:
        // Written as a negation so that a NaN deadline ends the wait instead of never being
        // reached.
        return isLaterUpdate && !(Time::Now() < routine.deadline);
    case Wait::Kind::REAL_SECONDS:
        return isLaterUpdate && !(Time::UnscaledNow() < routine.deadline);
    case Wait::Kind::CONDITION:
        return isLaterUpdate && wait.m_test(wait.m_context);
    case Wait::Kind::FRAME:
        break;
    }
    return isLaterUpdate;
}

void Scheduler::Resume(RunningRoutine& routine) {
    // Entering an inner routine and returning to the outer one both happen within this loop,
    // without a frame in between. It is left when a routine waits, fails, is stopped or when the
    // stack is empty.
    while (!routine.stack.empty() && routine.IsRunning()) {
        const Routine::Frame frame = routine.stack.back()->m_frame;
        if (!frame || frame.done()) {
            routine.stack.pop_back();
            continue;
        }
        frame.resume();
        Routine::promise_type& promise = frame.promise();
        if (promise.failure) {
            // Goes to the Guarded call in Start or Run and ends the whole stack; an awaiting outer
            // routine cannot catch it.
            std::rethrow_exception(promise.failure);
        }
        if (promise.inner) {
            routine.stack.push_back(std::exchange(promise.inner, nullptr));
        } else if (!frame.done()) {
            BeginWait(routine, promise.wait);
            return;
        }
    }
    routine.ended = true;
}

void Scheduler::BeginWait(RunningRoutine& routine, const Wait& wait) {
    routine.wait = wait;
    routine.waitFrame = Time::FrameCount();
    // Uses the clock that IsDue will compare with: 0.5 seconds begun at 12.0 end at 12.5. Other
    // kinds of wait ignore the deadline.
    routine.deadline = (wait.m_kind == Wait::Kind::REAL_SECONDS ? Time::UnscaledNow() : Time::Now()) + wait.m_seconds;
}

} // namespace Engine
