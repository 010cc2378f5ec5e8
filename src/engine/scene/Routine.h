#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {

struct RunningRoutine;

/// What a routine is waiting for. Made by the functions below.
class Wait {
public:
    enum class Kind { FRAME, END_OF_FRAME, FIXED_STEP, SECONDS, REAL_SECONDS, CONDITION };
    using Test = bool (*)(const void* context);

    /// Throws std::invalid_argument for CONDITION, which needs the other constructor.
    explicit Wait(Kind kind = Kind::FRAME, float seconds = 0) : m_kind(kind), m_seconds(seconds) {
        RefuseIf(kind == Kind::CONDITION);
    }

    /// Throws std::invalid_argument when `test` is null.
    Wait(Test test, const void* context) : m_kind(Kind::CONDITION), m_test(test), m_context(context) {
        RefuseIf(!test);
    }

private:
    friend class Scheduler;

    static void RefuseIf(bool hasNoCondition) {
        if (hasNoCondition) {
            throw std::invalid_argument("A wait for a condition needs the condition");
        }
    }

    Kind m_kind;
    float m_seconds = 0;
    Test m_test = nullptr;
    const void* m_context = nullptr;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::FRAME);
}

/// Until this frame has been rendered.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::END_OF_FRAME);
}

inline Wait FixedStep() {
    return Wait(Wait::Kind::FIXED_STEP);
}

/// On scaled time. Lasts until the next frame at least, also for 0 seconds.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::SECONDS, seconds);
}

/// Like Seconds, whatever the time scale.
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::REAL_SECONDS, seconds);
}

/// Until `condition()` is true; it is tested once a frame, from the next frame on. The condition has to be a named
/// local, because g++ 12 miscompiles a capturing lambda written inside a co_await expression.
template <std::predicate Condition>
Wait Until(Condition& condition) {
    return {[](const void* context) -> bool { return (*static_cast<const Condition*>(context))(); }, &condition};
}

/// Names a started routine. It stays safe to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : m_routine(std::move(routine)) {}

    bool IsRunning() const;

    /// Ends the routine, if it is running. A routine that stops itself goes on up to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> m_routine;
};

/// A coroutine that a component runs across frames. Nothing happens until it is started or awaited.
///
/// A routine takes its parameters by value and is never a capturing lambda. It can await a Wait, a RoutineHandle, or
/// another Routine, which then runs as a part of it. For the reason given at Until, the last two must be named:
///
///     Engine::Routine fade = FadeOut(0.3f);
///     co_await fade;
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait awaited) {
            wait = awaited;
            return {};
        }
        std::suspend_always await_transform(Routine& awaited) {
            inner = &awaited;
            return {};
        }
        std::suspend_always await_transform(const RoutineHandle& awaited);
        void await_transform(RoutineHandle&&) = delete;

        Wait wait;
        Routine* inner = nullptr;
        RoutineHandle other;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) {
            m_frame.destroy();
        }
    }

private:
    friend class Scheduler;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

} // namespace Engine
