#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Routine.h"

#include <atomic>
#include <thread>

/// Runs one job on a thread of its own and lets a routine wait for it:
///
///     Json::Value reply;
///     const WaitForThreadedTask parsing([&] { reply = JsonSerializer::JsonDecode(text); });
///     co_await parsing.Finished();
///
/// Destroying it waits for the job, so the job may use the parameters and earlier locals of its routine even if that
/// is stopped. It must not touch the scene or a Ref. An exception that escapes the job is logged and ends it.
class WaitForThreadedTask {
public:
    explicit WaitForThreadedTask(std::function<void()> task)
        : m_thread([this, task = std::move(task)] {
              Engine::Guarded(task);
              m_isRunning = false;
          }) {
        ++s_count;
    }
    ~WaitForThreadedTask() {
        m_thread.join();
        --s_count;
    }

    /// For a loop that runs frames faster than real time, and has to give the jobs a chance.
    static bool AnyExists() { return s_count > 0; }

    bool KeepWaiting() const { return m_isRunning; }

    /// Until the first later frame in which the job has ended.
    Engine::Wait Finished() const {
        return {[](const void* self) { return !static_cast<const WaitForThreadedTask*>(self)->KeepWaiting(); }, this};
    }

private:
    static inline int s_count = 0;

    std::atomic<bool> m_isRunning = true;
    std::thread m_thread;
};
