#pragma once

#include <chrono>

namespace Platform {

/// Holds the frame loop to the engine's target frame rate, which is never above 60.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Due times follow one another, so that oversleeping does not add up; after a
    /// late frame the next is due a whole frame later, so a stall is not made up for with a burst of frames.
    void WaitForNextFrame();

private:
    std::chrono::steady_clock::time_point m_due = std::chrono::steady_clock::now();
};

} // namespace Platform
