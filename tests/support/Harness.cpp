/*
 * Runs the game inside a test, frame by frame, with a clock and a device that the test controls.
 * Start builds a runtime and its services and opens the scene; Step is the one place where frames
 * pass, and the waits and the simulated finger are built on it. Clock and device belong to the
 * harness and not to the runtime, so the time and the opened addresses carry over a restart.
 * Objects are looked up by name at each call, since a restart replaces them.
 */
#include "support/Harness.h"

#include "core/behaviours/WaitForThreadedTask.h"
#include "engine/io/Device.h"
#include "engine/io/WebClient.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Setting.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/DesktopServices.h"
#include "platform/files/ProgramFolder.h"
#include "platform/standin/StandInAdNetwork.h"
#include "platform/window/Window.h"

#include <fmt/format.h>
#include <fstream>
#include <thread>

namespace Testing {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

constexpr int FINGER = 0;
constexpr auto TRANSFER_PAUSE = std::chrono::milliseconds(4);

} // namespace

/// Starts at noon on 1 June 2026.
class Harness::SteppedClock : public Engine::Clock {
public:
    std::int64_t EpochMilliseconds() const override { return 1'780'315'200'000 + std::llround(elapsedMilliseconds); }
    int UtcOffsetMinutes() const override { return 0; }

    // Holds fractions, so that frames of uneven length do not gather rounding errors. Only the
    // reading is rounded.
    double elapsedMilliseconds = 0;
};

// Refers to the harness's options instead of copying them, so a change of online is seen at once.
class Harness::ScriptedDevice : public Engine::Device {
public:
    explicit ScriptedDevice(const HarnessOptions& options) : m_options(options) {}

    const Engine::DeviceFacts& Facts() const override { return facts; }
    bool IsNetworkReachable() const override { return m_options.online; }

    bool OpenUrl(const std::string& url) override {
        if (urlsOpen) {
            openedUrls.push_back(url);
            // Opening an address sends the player to another app and back, so the game goes
            // through a pause and a return.
            Engine::Application::RequestPause(true);
            Engine::Application::RequestPause(false);
        }
        return urlsOpen;
    }

    Engine::DeviceFacts facts;
    std::vector<std::string> openedUrls;
    bool urlsOpen = true;

private:
    const HarnessOptions& m_options;
};

// The device must get the member m_options. The parameter has been moved from by then and ends
// with the constructor.
Harness::Harness(HarnessOptions options)
    : m_options(std::move(options)), m_clock(std::make_shared<SteppedClock>()),
      m_device(std::make_shared<ScriptedDevice>(m_options)) {
    Start();
}

Harness::~Harness() = default;

// The order matters: the runtime comes first, then the desktop services, then the test's clock and
// device in place of theirs. beforeStart runs last before the scene opens, so it can still change
// what was set up here.
void Harness::Start() {
    const std::filesystem::path programFolder = Platform::ProgramFolder();
    m_runtime = std::make_unique<Engine::Runtime>(Engine::Runtime::Options{
        .assetFolders = {programFolder / "assets", programFolder / "test-assets"},
        .dataFolder = DataFolder(),
        .seed = m_options.seed + 1000 * m_starts++,
    });
    Engine::Configuration::Apply(m_options.configuration, "<configuration>");
    Platform::OpenWindow({.size = m_options.screenSize, .offscreen = !m_options.onDisplay});
    Platform::ProvideServices({.sound = false});

    m_device->facts = {"test-device", "Test phone",       "Test OS",        "Test CPU",
                       "Linux",       m_options.language, m_options.region, m_options.memoryMegabytes};
    Engine::Services::Provide<Engine::Clock>(m_clock);
    Engine::Services::Provide<Engine::Device>(m_device);
    AdNetwork().interstitial.fill = m_options.ads;
    AdNetwork().banner.fill = m_options.ads;
    Engine::CallIfSet(m_options.beforeStart);
    m_runtime->Start(m_options.scene);
}

Platform::StandInAdNetwork& Harness::AdNetwork() {
    return *Engine::Services::Find<Engine::AdNetwork>().As<Platform::StandInAdNetwork>();
}

// Lets the runtime end in an orderly way before it is destroyed. Kill leaves that step out, as a
// crash would, so whatever is saved only on quitting is lost.
void Harness::Quit() {
    m_runtime->Quit();
    Kill();
}

void Harness::Kill() {
    // Must happen before Start makes the next runtime; the assignment there would build the new
    // one while the old one still lived.
    m_runtime.reset();
}

void Harness::Restart() {
    Quit();
    Start();
}

void Harness::KillAndRestart() {
    Kill();
    Start();
}

void Harness::Step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) {
        // Transfers and threads need real time, while the frames here take almost none. Without
        // the pause, the simulated seconds of a wait could run out before an answer arrives.
        if (Engine::Services::Get<Engine::WebClient>().IsBusy() || WaitForThreadedTask::AnyExists()) {
            std::this_thread::sleep_for(TRANSFER_PAUSE);
        }
        // Moved on before the frame runs, so that the frame already sees its own time.
        m_clock->elapsedMilliseconds += 1000.0 * secondsEach;
        m_runtime->Step(secondsEach, m_options.drawEveryFrame);
        if (m_options.drawEveryFrame) {
            // As the game's own loop does, so that the driver never holds several frames' work at once. A restart
            // opens another window, so it is looked up each time.
            Engine::Services::Find<Engine::Display>().As<Platform::Window>()->Present();
        }
    }
}

void Harness::Run(float seconds) {
    Step(Engine::RoundToInt(seconds / FRAME));
}

bool Harness::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: with 3 frames
    // allowed it is asked up to 4 times. It may have effects, such as opening a pop-up, since it
    // is not asked again once true.
    for (int framesLeft = Engine::RoundToInt(seconds / FRAME); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

bool Harness::WaitFor(std::string_view name, float seconds) {
    return RunUntil([&] { return IsShown(name); }, seconds);
}

bool Harness::WaitUntilGone(std::string_view name, float seconds) {
    return RunUntil([&] { return !IsShown(name); }, seconds);
}

SceneObject& Harness::Object(std::string_view name) const {
    const Ref<SceneObject> object = Engine::Scenes::Find(name);
    // Throwing names the missing object in the test's output and spares the callers a check for
    // null. Inactive objects count as missing.
    if (!object) {
        throw std::runtime_error(fmt::format("No active object is named \"{}\"", name));
    }
    return *object;
}

std::string Harness::TextOf(std::string_view name) const {
    return Object(name).GetComponentInChildren<Engine::Text>()->GetText();
}

Ref<SceneObject> Harness::Build(const std::string& yaml, const Ref<SceneObject>& parent) {
    return Engine::Template::Parse(yaml)->Instantiate(parent);
}

Ref<SceneObject> Harness::Spawn(std::string_view path, const Ref<SceneObject>& parent) {
    const auto found = Engine::Resources::Load<Engine::Template>(path);
    if (!found) {
        throw std::runtime_error(fmt::format("There is no template \"{}\"", path));
    }
    return found->Instantiate(parent);
}

Vector2 Harness::PointOn(std::string_view name, Vector2 share) const {
    const Engine::RectTransform& rect = Get<Engine::RectTransform>(name);
    // The share runs from 0 to 1 across each side. A rect from (-50, -20) with size (100, 40) and
    // share (0.5, 0.5) gives (0, 0), its middle.
    return Engine::LocalToScreenPoint(rect, rect.LocalRect().Min() + rect.Size() * share);
}

bool Harness::CanReach(std::string_view name) const {
    const Ref<SceneObject> control = Engine::Scenes::Find(name);
    if (!control) {
        return false;
    }
    const auto selectable = control->GetComponent<Engine::Selectable>();
    const Ref<SceneObject> hit = Engine::Pointer::HitTest(PointOn(name));
    // A hit on a child, such as a button's label, counts as well. Something lying on top fails the
    // test, and so does a control that is not interactable; one without a Selectable needs only
    // the hit.
    return hit && hit->IsWithin(*control) && (!selectable || selectable->IsInteractable());
}

void Harness::Tap(std::string_view name) {
    // A control that is still sliding in would be gone from under the finger.
    std::optional<Vector2> last;
    // Compares the point with that of the frame before, so the first call is always false.
    // Positions 100, 140 and 141 pass at the third. A frame in which the control cannot be reached
    // clears the memory and starts the comparison again.
    const auto isAtRest = [&] {
        const auto before = std::exchange(last, CanReach(name) ? std::optional(PointOn(name)) : std::nullopt);
        return before && last && glm::distance(*before, *last) < 2;
    };
    if (!RunUntil(isAtRest)) {
        throw std::runtime_error(fmt::format("The pointer cannot reach \"{}\"", name));
    }
    TapAt(PointOn(name));
}

void Harness::TapAt(Vector2 point) {
    // A drag with a single point is a press in one frame and a release in the next.
    Drag({point});
}

void Harness::Press(Vector2 point) {
    // A frame follows each report, so that the game handles press, move and release one after
    // another.
    Engine::Input::ReportPress(FINGER, point);
    Step();
}

void Harness::MoveTo(Vector2 point) {
    Engine::Input::ReportMove(FINGER, point);
    Step();
}

void Harness::Release() {
    Engine::Input::ReportRelease(FINGER, Engine::Input::PointerPosition());
    Step();
}

void Harness::Drag(const std::vector<Vector2>& points) {
    // An empty list throws here, before the finger is down.
    Press(points.at(0));
    for (const Vector2& point : std::span(points).subspan(1)) {
        MoveTo(point);
    }
    Release();
}

void Harness::Type(const std::string& text) {
    Engine::Input::ReportText(text);
    Step();
}

void Harness::PressKey(Engine::Key key) {
    Engine::Input::ReportKey(key);
    Step();
}

void Harness::Pause() {
    m_runtime->SetPaused(true);
}

void Harness::Resume() {
    m_runtime->SetPaused(false);
}

void Harness::SkipTime(std::int64_t milliseconds) {
    // Only the clock moves and no frame runs, so the game notices the jump at the next Step, whose
    // own length stays ordinary.
    m_clock->elapsedMilliseconds += static_cast<double>(milliseconds);
}

const std::vector<std::string>& Harness::OpenedUrls() const {
    return m_device->openedUrls;
}

void Harness::SetUrlsOpen(bool succeed) {
    m_device->urlsOpen = succeed;
}

Engine::Bitmap Harness::Screenshot() {
    return Engine::Renderer::CaptureScreen();
}

void Harness::SavePng(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << Engine::Services::Get<Engine::ImageCodec>().EncodePng(Screenshot());
}

int GreatestDifference(const Engine::Bitmap& a, const Engine::Bitmap& b) {
    int greatest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        // The second picture must hold at least as many values as the first, or at throws. Equal
        // pictures give 0.
        greatest = std::max(greatest, std::abs(a.pixels[i] - b.pixels.at(i)));
    }
    return greatest;
}

} // namespace Testing
