// Plays the real game offscreen and sets what it costs against the floor program, beside this one. Prints one
// "name: value" line for each figure. With the first-frame option it only starts the game as the player's program
// does and prints when its first frame was finished. With the on-display option it measures only a drawing round, in a
// real window on the display.

#include "Game.h"
#include "Measure.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "game/round/TimeManager.h"
#include "platform/DesktopServices.h"
#include "platform/files/ProgramFolder.h"
#include "platform/window/Window.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Bench::FrameCost;
using Engine::Vector2;

constexpr int STARTS = 5;
constexpr int LOOPS = 3;
constexpr int SHORT_STROKE = 60;
constexpr int LONG_STROKE = 3600;
constexpr int AROUND = 30; ///< Frames on either side of a stroke length whose median stands for it.
constexpr int GROWTH_FROM = 10;
constexpr int GROWTH_TO = 100;
constexpr float SETTLE_SECONDS = 6; ///< A little longer than an unused picture is kept.

/// Every opponent has begun to draw this many seconds into a round.
constexpr float OPPONENTS_BEGUN = 2.1f;

/// A round lasts 45 seconds; at 90 frames a second it holds, after the opponents have begun, a stroke of a minute's
/// points at 60.
constexpr float STROKE_FRAME = 1.0f / 90;

/// Loops over the board without lifting, each point a few pixels on from the last, as a scribbling finger.
Vector2 ScribbleShare(int point) {
    const float t = static_cast<float>(point) * 0.02f;
    return Vector2(0.5f + 0.4f * std::sin(t * 1.3f), 0.5f + 0.4f * std::sin(t * 1.7f + 0.6f));
}

struct Child {
    std::string output;
    double startedMs = 0;
};

/// Runs a program with these arguments and collects what it prints.
Child Run(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    Child child{.startedMs = Bench::NowMs()};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        child.output.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(pipe[0]);
    int status = 0;
    if (failed != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} failed", program.string()));
    }
    return child;
}

/// The value of a "name: value" line.
double ValueOf(const std::string& output, std::string_view name) {
    const std::size_t at = output.find(fmt::format("{}: ", name));
    if (at == std::string::npos) {
        throw std::runtime_error(fmt::format("no {} was printed", name));
    }
    return std::stod(output.substr(at + name.size() + 2));
}

/// Process start to first finished frame.
double StartMs(const std::filesystem::path& program) {
    const Child child = Run(program, {std::string(Bench::FIRST_FRAME_OPTION)});
    return std::stod(child.output) - child.startedMs;
}

/// Starts the game as its own program does, on a fresh data folder, and draws its first frame.
int FirstFrame() {
    const Testing::TemporaryFolder data;
    Engine::Runtime runtime({.assetFolders = {Platform::ProgramFolder() / "assets"}, .dataFolder = data.Path()});
    const std::shared_ptr<Platform::Window> window =
        Platform::OpenWindow({.size = Bench::SCREEN_SIZE, .title = "Pictoduel"});
    Platform::ProvideServices({});
    runtime.Start("Boot");
    runtime.Step(Testing::Harness::FRAME);
    window->Present();
    fmt::print("{:.3f}\n", Bench::NowMs());
    std::fflush(stdout);
    runtime.Quit();
    return EXIT_SUCCESS;
}

void ClaimAndGoHome(Bench::Game& game) {
    game.CloseUntil("Claim");
    game.Player().Claim();
    game.CloseUntil("StartScreen/Play");
}

/// One figure of each frame.
std::vector<double> Each(const std::vector<FrameCost>& frames, double FrameCost::*figure) {
    std::vector<double> values;
    std::ranges::transform(frames, std::back_inserter(values), figure);
    return values;
}

/// The player scribbles one stroke through the round while the three opponents replay theirs.
struct DrawingRound {
    std::vector<FrameCost> frames; ///< The frame at index i shows i + 1 points of the stroke.
    double peakMb = 0;
};

DrawingRound PlayDrawingRound(Bench::Game& game) {
    Bench::ResetPeakResident();
    game.Player().StartRound();
    // Otherwise the short stroke would be measured while some opponents have yet to begin.
    while (TimeManager::Instance()->GetElapsedTime() < OPPONENTS_BEGUN) {
        game.Step(STROKE_FRAME);
    }
    DrawingRound round;
    Engine::Input::ReportPress(0, game.OnBoard(ScribbleShare(0)));
    for (int point = 1; TimeManager::Instance()->HasStarted(); ++point) {
        round.frames.push_back(game.Step(STROKE_FRAME));
        Engine::Input::ReportMove(0, game.OnBoard(ScribbleShare(point)));
    }
    Engine::Input::ReportRelease(0, Engine::Input::PointerPosition());
    game.Player().Await("LevelCompleteScreen");
    round.peakMb = Bench::PeakResidentMb();
    ClaimAndGoHome(game);
    return round;
}

/// The frames while the stroke grows up to its long length.
std::vector<FrameCost> WhileDrawing(const DrawingRound& round) {
    return {round.frames.begin(), round.frames.begin() + std::min<std::size_t>(LONG_STROKE, round.frames.size())};
}

double MostDrawCalls(const std::vector<FrameCost>& frames) {
    return static_cast<double>(std::ranges::max_element(frames, {}, &FrameCost::drawCalls)->drawCalls);
}

/// The median frame, and apart from it the median of the main thread's work, around that length of the stroke.
std::pair<double, double> MedianAround(const std::vector<FrameCost>& frames, int points) {
    const auto from = std::clamp(points - AROUND, 0, static_cast<int>(frames.size()));
    const auto to = std::clamp(points + AROUND, from, static_cast<int>(frames.size()));
    if (to - from < AROUND) {
        throw std::runtime_error(fmt::format("the round ended before the stroke had {} points", points));
    }
    const std::vector<FrameCost> around(frames.begin() + from, frames.begin() + to);
    const std::pair medians(Bench::Median(Each(around, &FrameCost::wallMs)),
                            Bench::Median(Each(around, &FrameCost::cpuMs)));
    fmt::print(stderr, "stroke of {} points: frame {:.2f} ms, main thread {:.2f} ms\n", points, medians.first,
               medians.second);
    return medians;
}

/// From the home screen through a short round, time-up, the results and the claim back to the home screen.
double WorstFrameOfLoop(Bench::Game& game) {
    std::vector<FrameCost> frames = game.Tap("StartScreen/Play");
    const auto append = [&frames](const std::vector<FrameCost>& more) {
        frames.insert(frames.end(), more.begin(), more.end());
    };
    append(game.RunUntil("the clock", [] { return TimeManager::Instance()->HasStarted(); }));
    const std::size_t roundStart = frames.size();
    Engine::Input::ReportPress(0, game.OnBoard(ScribbleShare(0)));
    for (int point = 1; point < SHORT_STROKE * 3; ++point) {
        frames.push_back(game.Step());
        Engine::Input::ReportMove(0, game.OnBoard(ScribbleShare(point)));
    }
    Engine::Input::ReportRelease(0, Engine::Input::PointerPosition());
    append(game.RunUntil("the time-up", [] { return !TimeManager::Instance()->HasStarted(); }));
    const std::size_t timeUp = frames.size();
    append(game.RunUntil("the results", [&] { return game.Harness().IsShown("LevelCompleteScreen"); }));
    const std::size_t results = frames.size();
    game.CloseUntil("Claim");
    const std::size_t claim = frames.size();
    append(game.Tap("Claim"));
    append(game.RunUntil("the results to close", [&] { return !game.Harness().IsShown("LevelCompleteScreen"); }));
    const auto worst = std::ranges::max_element(frames, {}, &FrameCost::wallMs);
    fmt::print(stderr,
               "worst frame of a loop: {:.1f} ms, frame {} of {} (round from {}, time-up {}, results {}, claim {})\n",
               worst->wallMs, worst - frames.begin(), frames.size(), roundStart, timeUp, results, claim);
    game.CloseUntil("StartScreen/Play");
    return worst->wallMs;
}

/// A round as quickly as the game allows: a short stroke and the rest of the clock in long frames.
void PlayQuickRound(Bench::Game& game) {
    game.Player().StartRound();
    std::vector<Vector2> shares;
    shares.reserve(SHORT_STROKE);
    for (int point = 0; point < SHORT_STROKE; ++point) {
        shares.push_back(ScribbleShare(point * 4));
    }
    game.Player().Stroke(shares);
    game.Player().RunOutClock();
    game.Player().Await("LevelCompleteScreen");
    ClaimAndGoHome(game);
}

struct Settled {
    double residentMb = 0;
    double anonymousMb = 0;
};

/// What stays in memory on the home screen, once the pictures that it no longer shows have been let go and the
/// allocator has handed back what is free. Without this, what a round leaves to be released swamps any leak.
Settled SettledMemory(Bench::Game& game) {
    game.Harness().Run(SETTLE_SECONDS);
    malloc_trim(0);
    return {.residentMb = Bench::ResidentMb(), .anonymousMb = Bench::AnonymousMb()};
}

int Measure() {
    const std::filesystem::path floor = Platform::ProgramFolder() / "pictoduel-floor";
    const std::filesystem::path self = Platform::ProgramFolder() / "pictoduel-bench";
    std::vector<double> floorStarts;
    std::vector<double> gameStarts;
    for (int start = 0; start < STARTS; ++start) {
        floorStarts.push_back(StartMs(floor));
        gameStarts.push_back(StartMs(self));
    }
    const std::string floorRun = Run(floor, {}).output;
    const double floorFrame = ValueOf(floorRun, "frame_ms");
    const double floorPeak = ValueOf(floorRun, "peak_mb");
    fmt::print(stderr, "floor: start {:.1f} ms, frame {:.2f} ms, peak {:.1f} MB; game start {:.1f} ms\n",
               Bench::Median(floorStarts), floorFrame, floorPeak, Bench::Median(gameStarts));

    Bench::Game game;
    game.Player().SkipTutorial();
    const DrawingRound round = PlayDrawingRound(game);
    const std::vector<FrameCost> drawing = WhileDrawing(round);
    const double frame = Bench::Median(Each(drawing, &FrameCost::wallMs));
    fmt::print(stderr, "game: frame {:.2f} ms while drawing, peak {:.1f} MB\n", frame, round.peakMb);

    std::vector<double> worst;
    worst.reserve(LOOPS);
    for (int loop = 0; loop < LOOPS; ++loop) {
        worst.push_back(WorstFrameOfLoop(game));
    }

    Settled growthStart;
    for (int played = 2 + LOOPS; played <= GROWTH_TO; ++played) {
        PlayQuickRound(game);
        if (played == GROWTH_FROM) {
            growthStart = SettledMemory(game);
        }
    }
    const Settled growthEnd = SettledMemory(game);
    fmt::print(stderr,
               "game: {:.1f} MB ({:.1f} anonymous) after round {}, {:.1f} MB ({:.1f} anonymous) after round {}\n",
               growthStart.residentMb, growthStart.anonymousMb, GROWTH_FROM, growthEnd.residentMb,
               growthEnd.anonymousMb, GROWTH_TO);

    Bench::Report("start_vs_floor", Bench::Median(gameStarts) / Bench::Median(floorStarts));
    Bench::Report("frame_vs_floor", frame / floorFrame);
    Bench::Report("frame_cpu_p99_ms", Bench::Percentile(Each(drawing, &FrameCost::cpuMs), 0.99));
    Bench::Report("draw_calls", MostDrawCalls(drawing));
    Bench::Report("long_stroke_ratio",
                  MedianAround(round.frames, LONG_STROKE).first / MedianAround(round.frames, SHORT_STROKE).first);
    Bench::Report("worst_frame_ms", Bench::Median(worst));
    Bench::Report("rss_over_floor_mb", round.peakMb - floorPeak);
    Bench::Report("rss_growth_mb", growthEnd.residentMb - growthStart.residentMb);
    Bench::Report("heap_growth_mb", growthEnd.anonymousMb - growthStart.anonymousMb);
    return EXIT_SUCCESS;
}

/// A drawing round in a real window, whose screen may not keep its pixels as the offscreen one does. The process's time
/// counts the driver's rasterising threads too, but not the display server's work in showing the frames.
int MeasureOnDisplay() {
    Bench::Game game(true);
    game.Player().SkipTutorial();
    const std::vector<FrameCost> drawing = WhileDrawing(PlayDrawingRound(game));
    Bench::Report("display_frame_ms", Bench::Median(Each(drawing, &FrameCost::wallMs)));
    Bench::Report("display_frame_cpu_ms", Bench::Median(Each(drawing, &FrameCost::cpuMs)));
    Bench::Report("display_frame_process_cpu_ms", Bench::Median(Each(drawing, &FrameCost::processCpuMs)));
    Bench::Report("display_draw_calls", MostDrawCalls(drawing));
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc > 1 && argv[1] == Bench::FIRST_FRAME_OPTION) {
        return FirstFrame();
    }
    if (argc > 1 && argv[1] == Bench::ON_DISPLAY_OPTION) {
        return MeasureOnDisplay();
    }
    return Measure();
} catch (const std::exception& error) {
    std::fprintf(stderr, "pictoduel-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
