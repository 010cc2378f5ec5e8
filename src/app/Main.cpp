/*
 * Starts the game and steps it frame by frame until a signal or the runtime asks for the end. The
 * options are parsed first; then the assets, the data folder's lock, the runtime, the
 * configuration, the window and the services are set up in that order before the first scene
 * starts. A failure in any of these steps travels as an exception to main, which prints it and
 * returns a failure code.
 */
#include "app/Options.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Setting.h"
#include "platform/DesktopServices.h"
#include "platform/files/DiskFileSystem.h"
#include "platform/files/ProgramFolder.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>

namespace {

constexpr std::string_view FIRST_SCENE = "Boot";

// Little is allowed inside a signal handler, so it just sets this flag and the frame loop does the
// rest. A signal that comes during the setup is kept, and the loop then ends before its first
// frame.
std::atomic<bool> s_signalled;

/// Turns the requests to end the program into an orderly quit.
void CatchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { s_signalled = true; });
    }
    // By default, writing to a closed pipe or socket ends the process; ignored, the write fails
    // with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
}

std::filesystem::path FindAssets() {
    if (std::optional<std::filesystem::path> assets = Platform::FindProgramFile("assets", Platform::INSTALLED_DATA)) {
        return *std::move(assets);
    }
    throw std::runtime_error(
        fmt::format("the assets are neither beside {} nor in {}", Platform::ProgramFolder().string(),
                    (Platform::ProgramFolder().parent_path() / Platform::INSTALLED_DATA).string()));
}

void ApplyConfiguration(const std::filesystem::path& file) {
    const std::optional<std::string> text = Platform::DiskFileSystem().Read(file);
    if (!text) {
        throw std::runtime_error(fmt::format("cannot read the configuration file {}", file.string()));
    }
    Engine::Configuration::Apply(*text, file.string());
}

void RunFrames(Engine::Runtime& runtime, Platform::Window& window) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point previous = Clock::now();
    Platform::FramePacer pacer;
    while (!s_signalled && !runtime.IsQuitRequested()) {
        const Clock::time_point now = Clock::now();
        // Passes the seconds since the last frame and moves `previous` on in one go: 16 ms apart
        // gives 0.016. The steady clock keeps a change of the system time out of this.
        runtime.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        if (!runtime.IsPaused()) {
            window.Present();
        }
        // Paused frames wait as well; they still step the runtime, and without the wait the loop
        // would spin.
        pacer.WaitForNextFrame();
    }
}

void Play(const App::Options& options) {
    CatchSignals();
    const std::filesystem::path assets = FindAssets();
    // Taken before the runtime gets the folder. Being declared earlier, it is also released after
    // the runtime has been destroyed.
    const Platform::DataFolderLock lock(options.dataFolder);
    Engine::Runtime runtime(
        {.assetFolders = {assets}, .dataFolder = options.dataFolder, .seed = std::random_device()()});
    std::ranges::for_each(options.configurationFiles, ApplyConfiguration);
    const std::shared_ptr<Platform::Window> window = Platform::OpenWindow({.title = "Pictoduel"});
    Platform::ProvideServices({});

    runtime.Start(FIRST_SCENE);
    RunFrames(runtime, *window);
    runtime.Quit();
}

} // namespace

// The try covers the whole body, so when the handler prints, the objects in Play are already
// destroyed and the lock is released.
int main(int argc, char** argv) try {
    if (const std::optional<App::Options> options = App::ParseOptions(argc, argv)) {
        Play(*options);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "pictoduel: %s\n", error.what());
    return EXIT_FAILURE;
}
