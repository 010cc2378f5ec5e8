/*
 * Times runs of paced frames against the shortest time they may take, both for several target
 * rates and after a frame that came late.
 */
#include "platform/window/FramePacer.h"
#include "engine/runtime/Application.h"
#include "support/Harness.h"

#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// How long `frames` paced frames take.
Clock::duration TimeFrames(Platform::FramePacer& pacer, int frames) {
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        pacer.WaitForNextFrame();
    }
    return Clock::now() - start;
}

// Only lower bounds are checked: a busy machine may always be slower.
TEST(FramePacer, HoldsTheTargetRateAndNeverGoesAbove60) {
    const Testing::Harness game;
    // Each pair is the target and the rate expected from it: no target (0) and one above the limit
    // (240) both end at 60.
    const std::vector<std::pair<int, int>> cases{{0, 60}, {240, 60}, {60, 60}, {30, 30}};
    for (const auto& [target, expected] : cases) {
        SCOPED_TRACE(target);
        Engine::Application::SetTargetFrameRate(target);
        Platform::FramePacer pacer;
        // Converting 1s to the clock's finer ticks comes first, because 6 whole seconds divided by
        // 60 would round down to zero. At 30 frames a second the bound is 200 ms less 1 ms.
        EXPECT_GE(TimeFrames(pacer, 6), 6 * Clock::duration(1s) / expected - 1ms);
    }
}

TEST(FramePacer, DoesNotMakeUpForALateFrameWithABurst) {
    const Testing::Harness game;
    Platform::FramePacer pacer;
    pacer.WaitForNextFrame();
    // The sleep covers six frames at 60 a second. A pacer that caught up would let the next frames
    // through at once instead of taking about 50 ms for three.
    std::this_thread::sleep_for(100ms);
    pacer.WaitForNextFrame();
    EXPECT_GE(TimeFrames(pacer, 3), 3 * Clock::duration(1s) / 60 - 1ms);
}

} // namespace
