/*
 * Advances the game one frame at a time and prices each step by reading the clocks and the
 * draw-call counter before and after it. Waiting and tapping are built on that step and return the
 * frames they used, so a caller can join them into one run. Clearing pop-ups drives the harness
 * directly, and its frames appear in no result.
 */
#include "Game.h"

#include "Measure.h"
#include "core/behaviours/WaitForThreadedTask.h"
#include "engine/io/WebClient.h"
#include "engine/render/Renderer.h"

namespace Bench {

namespace {

/// The harness sleeps this long in a frame while a transfer or a job is under way, which the game itself never does.
constexpr double HARNESS_PAUSE_MS = 4;

// Counted in game seconds, one frame's length per pass, so a slow machine does not reach the limit
// sooner.
constexpr float MINUTE = 60;

/// What may come up between the rounds, each with its way out.
constexpr std::array<std::string_view, 4> IN_THE_WAY{"NotNow", "NoThanks", "Close", "Continue"};

bool HarnessPauses() {
    return Engine::Services::Get<Engine::WebClient>().IsBusy() || WaitForThreadedTask::AnyExists();
}

} // namespace

Game::Game(bool onDisplay)
    : m_game({.scene = "Boot", .screenSize = SCREEN_SIZE, .drawEveryFrame = true, .onDisplay = onDisplay}) {}

FrameCost Game::Step(float seconds) {
    // Asked before the step, since the transfer or job may end during it and the pause would then
    // go unnoticed.
    const bool pauses = HarnessPauses();
    const std::int64_t calls = Engine::Renderer::DrawCallCount();
    const double start = NowMs();
    const double cpuStart = ThreadCpuMs();
    const double processStart = ProcessCpuMs();
    m_game.Step(1, seconds);
    const double cpu = ThreadCpuMs() - cpuStart;
    // Only the wall time needs the correction, as a sleeping thread uses no processor time: 20 ms
    // with a pause counts as 16.
    const double wall = NowMs() - start - (pauses ? HARNESS_PAUSE_MS : 0);
    return {.wallMs = wall,
            .cpuMs = cpu,
            .processCpuMs = ProcessCpuMs() - processStart,
            .drawCalls = Engine::Renderer::DrawCallCount() - calls};
}

std::vector<FrameCost> Game::RunUntil(std::string_view what, const std::function<bool()>& condition) {
    std::vector<FrameCost> frames;
    // The condition is tested before each frame, so one that already holds gives an empty list.
    for (float waited = 0; !condition(); waited += Testing::Harness::FRAME) {
        if (waited > MINUTE) {
            throw std::runtime_error(fmt::format("the game never got to {}", what));
        }
        frames.push_back(Step());
    }
    return frames;
}

std::vector<FrameCost> Game::Tap(std::string_view name) {
    std::optional<Engine::Vector2> last;
    std::vector<FrameCost> frames = RunUntil(name, [&] {
        // Two sightings in a row must lie less than 2 apart, and losing reach starts the wait
        // over. Heights of 100, 140 and 141 pass at the third look, after two frames; press and
        // release make four.
        const auto before =
            std::exchange(last, m_game.CanReach(name) ? std::optional(m_game.PointOn(name)) : std::nullopt);
        return before && last && glm::distance(*before, *last) < 2;
    });
    // There is a point here, because RunUntil returns only once the condition has held and throws
    // otherwise.
    Engine::Input::ReportPress(0, *last);
    frames.push_back(Step());
    Engine::Input::ReportRelease(0, *last);
    frames.push_back(Step());
    return frames;
}

void Game::CloseUntil(std::string_view control) {
    for (float waited = 0; !m_game.CanReach(control); waited += Testing::Harness::FRAME) {
        if (waited > MINUTE) {
            throw std::runtime_error(fmt::format("the pop-ups never let the player reach \"{}\"", control));
        }
        // When several can be reached, the earliest in the list is tapped.
        const auto closer =
            std::ranges::find_if(IN_THE_WAY, [&](std::string_view name) { return m_game.CanReach(name); });
        if (closer != IN_THE_WAY.end()) {
            // A tap adds a single frame to the waited time, however long it takes.
            m_game.Tap(*closer);
        } else {
            // With nothing to close, the game must still move on for the control to appear.
            m_game.Step();
        }
    }
}

Engine::Vector2 Game::OnBoard(Engine::Vector2 share) const {
    return m_game.PointOn("Board", share);
}

} // namespace Bench
