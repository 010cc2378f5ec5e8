/*
 * Paces the frame loop by sleeping until a due time that moves on one frame per call.
 */
#include "platform/window/FramePacer.h"

#include "engine/runtime/Application.h"

#include <thread>

namespace Platform {

void FramePacer::WaitForNextFrame() {
    using Clock = std::chrono::steady_clock;
    m_due += Clock::duration(std::chrono::seconds(1)) / Engine::Application::TargetFrameRate();
    // A due time already past becomes now, so the sleep returns at once.
    m_due = std::max(m_due, Clock::now());
    std::this_thread::sleep_until(m_due);
}

} // namespace Platform
