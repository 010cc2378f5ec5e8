/*
 * Runs the engine one frame at a time and holds what the game and the platform ask of the
 * application. The Application functions mostly just write to or read from one shared state. Step
 * acts on the pause requests and posted actions at fixed points of the frame, while the quit flag,
 * frame rate and background setting are kept for callers to read. The order of the calls inside
 * Step, Update and Draw is what the game's components rely on.
 */
#include "engine/runtime/Runtime.h"

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/io/Device.h"
#include "engine/io/Preferences.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

namespace Engine {

namespace {

constexpr int MAX_FRAME_RATE = 60;

struct ApplicationState {
    std::filesystem::path dataFolder;
    std::vector<Action> posted;
    std::vector<bool> pauseRequests;
    bool quitRequested = false;
    bool runInBackground = false;
    int frameRate = MAX_FRAME_RATE;
};

RunStatic<ApplicationState> s_application;

void TakeAnswers() {
    // Taken first, so that what an answer posts waits for the next frame.
    const std::vector<Action> posted = std::exchange(s_application->posted, {});
    // Polling comes after the exchange and before the actions, so an action posted by a service's
    // answer runs in the next frame, not in this one.
    Services::PollAll();
    for (const Action& action : posted) {
        Guarded(action);
    }
    // Scene requests made by the answers and actions above are carried out before this frame's
    // updates.
    Scenes::ApplyRequests();
}

void Update(World& world) {
    world.StartNewComponents();
    Input::BeginFrame();
    Guarded(Pointer::Dispatch);
    // The loop has to go on until NextFixedStep returns false. That last call also switches
    // DeltaTime back from the fixed length to the frame's own, which the updates below read.
    while (Time::NextFixedStep()) {
        world.Run(World::Step::FIXED_UPDATE);
        Guarded(Physics::Step);
        world.Routines().Run(Scheduler::Phase::FIXED_STEP);
    }
    world.Run(World::Step::UPDATE);
    world.Routines().Run(Scheduler::Phase::UPDATE);
    world.StartNewComponents();
    world.Run(World::Step::ANIMATE);
    world.Run(World::Step::LATE_UPDATE);
    // Done before Draw, so that what the updates marked for destruction is neither laid out nor
    // drawn.
    world.DestroyDoomed();
}

void Draw(World& world, bool drawScreen) {
    world.StartNewComponents();
    world.Run(World::Step::LAYOUT);
    // Stands outside the condition, so the targets get the same content whether or not the screen
    // is drawn.
    Guarded(Renderer::RenderTargets);
    if (drawScreen) {
        Guarded(Renderer::DrawScreen);
    }
}

} // namespace

Runtime::Runtime(const Options& options) {
    for (const std::filesystem::path& folder : options.assetFolders) {
        Resources::AddFolder(folder);
    }
    s_application->dataFolder = options.dataFolder;
    Random::Seed(options.seed);
}

// Users go before what they use: while the scene is released, its components can still reach the
// statics and services, and the statics can still reach the services.
Runtime::~Runtime() {
    World::Get().Release();
    ResetRunStatics();
    Services::ReleaseAll();
}

void Runtime::Start(std::string_view scene) {
    if (!scene.empty() && !Scenes::Load(scene)) {
        throw std::runtime_error(fmt::format("The scene \"{}\" is missing from the assets", scene));
    }
    // Carries out the load now instead of in the first Step, so that the new scene receives the
    // resume below.
    Scenes::ApplyRequests();
    // Delivered directly, because `m_paused` is already false and SetPaused(false) would see no
    // change.
    World::Get().DeliverPause(false);
}

void Runtime::Step(float seconds, bool drawScreen) {
    // Comes first, so a requested resume lets this very frame run and a requested pause stops it
    // before time advances.
    ApplyPauseRequests();
    if (m_paused) {
        // Posted actions and the answers of other services stay waiting until the application
        // resumes.
        Services::Get<Display>().Poll();
        return;
    }
    World& world = World::Get();
    Time::BeginFrame(seconds);
    TakeAnswers();
    Update(world);
    Draw(world, drawScreen);
    world.Routines().Run(Scheduler::Phase::END_OF_FRAME);
    // A second pass, for what layout, drawing and the end-of-frame routines marked after Update
    // had finished.
    world.DestroyDoomed();
    world.Collect();
}

void Runtime::ApplyPauseRequests() {
    // Each request is applied in turn, not just the last: a pause and a resume between two frames
    // deliver both. The list is taken out first, so a request made during delivery waits for the
    // next Step.
    for (const bool paused : std::exchange(s_application->pauseRequests, {})) {
        SetPaused(paused);
    }
}

void Runtime::SetPaused(bool paused) {
    // The new value is stored before delivery, so IsPaused already gives it inside OnPause.
    if (std::exchange(m_paused, paused) != paused) {
        World::Get().DeliverPause(paused);
    }
}

bool Runtime::IsQuitRequested() const {
    return s_application->quitRequested;
}

// Saving comes last, so that preferences written during OnPause and OnQuit are included. If the
// run is already paused, only OnQuit is delivered.
void Runtime::Quit() {
    SetPaused(true);
    World::Get().DeliverQuit();
    // The store logs a failure, and the file from its last good save stands; nothing is left to try again later.
    std::ignore = Preferences::Save();
}

int Screen::Width() {
    return Services::Get<Display>().Size().x;
}

int Screen::Height() {
    return Services::Get<Display>().Size().y;
}

Vector2 Screen::Size() {
    return Services::Get<Display>().Size();
}

Rect Screen::SafeArea() {
    return Services::Get<Display>().SafeArea();
}

const std::filesystem::path& Application::DataFolder() {
    return s_application->dataFolder;
}

std::filesystem::path Application::CacheFolder() {
    return DataFolder() / "cache";
}

bool Application::IsNetworkReachable() {
    return Services::Get<Device>().IsNetworkReachable();
}

bool Application::OpenUrl(const std::string& url) {
    return Services::Get<Device>().OpenUrl(url);
}

void Application::Post(Action action) {
    s_application->posted.push_back(std::move(action));
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates select the maximum: 30 stays 30, while 120 and 0 both become 60.
    s_application->frameRate = framesPerSecond > 0 ? std::min(framesPerSecond, MAX_FRAME_RATE) : MAX_FRAME_RATE;
}

int Application::TargetFrameRate() {
    return s_application->frameRate;
}

void Application::SetRunInBackground(bool run) {
    s_application->runInBackground = run;
}

bool Application::RunsInBackground() {
    return s_application->runInBackground;
}

void Application::RequestPause(bool paused) {
    s_application->pauseRequests.push_back(paused);
}

void Application::RequestQuit() {
    s_application->quitRequested = true;
}

} // namespace Engine
