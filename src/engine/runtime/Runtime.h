#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine {

/// One run of the engine. Only one exists at a time, and the platform's services are provided before Start.
///
/// A frame does this, in order:
///  1. services are polled, posted actions run and scenes are loaded;
///  2. input is read and pointer events go to the controls;
///  3. for each fixed step that is due: OnFixedUpdate, the physics, then the routines that wait for it;
///  4. OnUpdate, then the routines that are due;
///  5. OnAnimate, then OnLateUpdate;
///  6. what was marked for destruction is destroyed;
///  7. OnLayout, the cameras that have a target, then the screen;
///  8. the routines that wait for the end of the frame; then the memory of all that was destroyed is released.
/// New components get their OnStart before 2, 5 and 7. Within a step, components are called in order of creation.
class Runtime {
public:
    struct Options {
        std::vector<std::filesystem::path> assetFolders;
        std::filesystem::path dataFolder;
        std::uint64_t seed = 0;
    };

    explicit Runtime(const Options& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Releases the scene, the statics and the services. Without a Quit before it, the game sees this as being killed.
    ~Runtime();

    /// Loads the first scene, if one is named, and delivers the resume that a phone would.
    void Start(std::string_view scene);

    /// Runs one frame that lasted `seconds`. While paused it only polls the display. Skipping the screen changes
    /// nothing that the game can see.
    void Step(float seconds, bool drawScreen = true);

    /// Delivers OnPause, if that is a change.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }

    bool IsQuitRequested() const;

    /// Delivers a pause and then OnQuit, and flushes the preferences.
    void Quit();

private:
    void ApplyPauseRequests();

    bool m_paused = false;
};

} // namespace Engine
