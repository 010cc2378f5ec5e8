#pragma once

#include "support/Player.h"

namespace Bench {

/// What one frame cost.
struct FrameCost {
    double wallMs = 0;       ///< From the start of the frame until the driver has finished drawing it.
    double cpuMs = 0;        ///< The main thread's own work in it, without the driver's rasterising threads.
    double processCpuMs = 0; ///< The work of all the process's threads in it.
    std::int64_t drawCalls = 0;
};

/// The real game on a stepped clock, with every frame drawn and finished as on a screen; offscreen unless it is to be
/// shown on the display.
class Game {
public:
    explicit Game(bool onDisplay = false);

    Testing::Harness& Harness() { return m_game; }
    Testing::Player& Player() { return m_player; }

    /// Runs one drawn frame of that many seconds and measures it.
    FrameCost Step(float seconds = Testing::Harness::FRAME);

    /// Measured frames until `condition` holds; throws when it still does not after a minute of game time.
    std::vector<FrameCost> RunUntil(std::string_view what, const std::function<bool()>& condition);

    /// Waits, in measured frames, until the control is at rest within reach, and taps it.
    std::vector<FrameCost> Tap(std::string_view name);

    /// Closes whatever comes up, in unmeasured frames, until the control can be reached.
    void CloseUntil(std::string_view control);

    /// The place on the board at that share of it, from its lower-left corner.
    Engine::Vector2 OnBoard(Engine::Vector2 share) const;

private:
    Testing::Harness m_game;
    Testing::Player m_player{m_game};
};

} // namespace Bench
