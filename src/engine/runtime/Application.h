#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/Service.h"

#include <filesystem>
#include <string>

namespace Engine {

/// The surface that the game is shown on.
class Display : public Service {
public:
    /// In pixels.
    virtual glm::ivec2 Size() const = 0;

    /// The part that notches and system bars leave free, in pixels from the lower-left corner.
    virtual Rect SafeArea() const = 0;
    virtual float Dpi() const = 0;
    virtual void SetCursorVisible(bool visible) = 0;

    /// Text is being typed: a phone shows its keyboard.
    virtual void SetTextInputActive(bool active) = 0;
};

/// Short forms of the Display's answers.
namespace Screen {

int Width();
int Height();
Vector2 Size();
Rect SafeArea();

} // namespace Screen

namespace Application {

/// Where everything that lasts is kept. It exists and is private to the user.
const std::filesystem::path& DataFolder();

/// For files that can be fetched again.
std::filesystem::path CacheFolder();

/// Short for the Device's operations of the same names.
bool IsNetworkReachable();
bool OpenUrl(const std::string& url);

/// Runs `action` at the start of the next frame.
void Post(Action action);

/// The window runs at no more than this, and never above 60. Zero or less means 60.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// Whether the game goes on while its window is in the background. Off, losing the focus pauses it as minimising
/// does, until the window has the focus again.
void SetRunInBackground(bool run);
bool RunsInBackground();

// A request is carried out between frames.
void RequestPause(bool paused);
void RequestQuit();

} // namespace Application

} // namespace Engine
