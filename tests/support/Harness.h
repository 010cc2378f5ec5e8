#pragma once

#include "engine/render/Bitmap.h"
#include "engine/runtime/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Engine {
class Runtime;
}

namespace Platform {
class StandInAdNetwork;
}

namespace Testing {

/// The most that any channel of any pixel differs by between two pictures of one size.
int GreatestDifference(const Engine::Bitmap& a, const Engine::Bitmap& b);

struct HarnessOptions {
    std::string scene;         ///< The first scene; "Boot" is the game. Empty starts with nothing loaded.
    std::string configuration; ///< The text of a configuration file.
    glm::ivec2 screenSize{540, 960};
    std::uint64_t seed = 1;
    bool online = false;
    bool ads =
        false; ///< The network has interstitials and banners while online. Videos, being asked for, it always has.
    std::string language = "en_US";
    std::string region = "US";
    int memoryMegabytes = 4096;
    /// Each frame is drawn and finished as on a screen. Otherwise the screen is only drawn for a screenshot, which is
    /// far quicker.
    bool drawEveryFrame = false;
    bool onDisplay = false;           ///< Draws in a real window on the display instead of offscreen.
    std::filesystem::path dataFolder; ///< One that outlives the harness; empty gives a fresh one of its own.

    /// Runs at each start, once the services exist and before the first scene is loaded.
    Engine::Action beforeStart;
};

/// Runs the real engine and renderer, offscreen unless asked otherwise, in a fresh data folder, on a clock that only
/// moves when it is told to. Objects are named as for Scenes::Find: "Play", or "StartScreen/Play" where that is
/// ambiguous.
class Harness {
public:
    static constexpr float FRAME = 1.0f / 60;

    explicit Harness(HarnessOptions options = {});
    ~Harness();

    /// Changes apply from the next restart.
    HarnessOptions& Options() { return m_options; }
    const std::filesystem::path& DataFolder() const {
        return m_options.dataFolder.empty() ? m_dataFolder.Path() : m_options.dataFolder;
    }

    /// Runs frames. While a web transfer or a job is under way each also takes a little real time, so that a peer on
    /// this machine answers well within the game's time-outs.
    void Step(int frames = 1, float secondsEach = FRAME);
    void Run(float seconds);

    /// Runs frames until `condition` holds; false when it still does not after that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Until an active object of that name exists, or until none does.
    [[nodiscard]] bool WaitFor(std::string_view name, float seconds = 30);
    [[nodiscard]] bool WaitUntilGone(std::string_view name, float seconds = 30);

    bool IsShown(std::string_view name) const { return bool(Engine::Scenes::Find(name)); }

    /// The active object of that name, or its component. Both throw, which fails the test, when there is none.
    Engine::SceneObject& Object(std::string_view name) const;
    template <class T>
    T& Get(std::string_view name) const {
        return *Object(name).GetComponent<T>();
    }

    /// What the first Text on or below the object shows.
    std::string TextOf(std::string_view name) const;

    /// Instantiates a template given as YAML text, or by its path.
    Engine::Ref<Engine::SceneObject> Build(const std::string& yaml,
                                           const Engine::Ref<Engine::SceneObject>& parent = {});
    Engine::Ref<Engine::SceneObject> Spawn(std::string_view path, const Engine::Ref<Engine::SceneObject>& parent = {});

    /// The screen point at `share` of the object's rectangle, from its lower-left corner.
    Engine::Vector2 PointOn(std::string_view name, Engine::Vector2 share = Engine::Vector2(0.5f)) const;

    /// Whether a press on the middle of the control would land on it now.
    bool CanReach(std::string_view name) const;

    /// Waits until the pointer can reach the control, as a player would, and taps it. Throws when it never can.
    void Tap(std::string_view name);
    void TapAt(Engine::Vector2 point);

    // Each of these takes one frame.
    void Press(Engine::Vector2 point);
    void MoveTo(Engine::Vector2 point);
    void Release();
    void Type(const std::string& text);
    void PressKey(Engine::Key key);

    /// Presses at the first point, moves through the others a frame apart, and releases.
    void Drag(const std::vector<Engine::Vector2>& points);

    void Pause();
    void Resume();

    /// Moves the calendar clock without running a frame.
    void SkipTime(std::int64_t milliseconds);

    void SetOnline(bool online) { m_options.online = online; }
    const std::vector<std::string>& OpenedUrls() const;
    void SetUrlsOpen(bool succeed);

    /// This run's ad network.
    static Platform::StandInAdNetwork& AdNetwork();

    // Ends the run, in good order or as a crash would, and starts another on the same data folder.
    void Restart();
    void KillAndRestart();

    // The halves of a restart, for tests that tamper with the data folder in between.
    void Quit();
    void Kill();
    void Start();

    Engine::Bitmap Screenshot();
    void SavePng(const std::filesystem::path& file);

private:
    class SteppedClock;
    class ScriptedDevice;

    HarnessOptions m_options;
    TemporaryFolder m_dataFolder;
    std::shared_ptr<SteppedClock> m_clock;
    std::shared_ptr<ScriptedDevice> m_device;
    std::unique_ptr<Engine::Runtime> m_runtime;
    std::uint64_t m_starts = 0;
};

} // namespace Testing
