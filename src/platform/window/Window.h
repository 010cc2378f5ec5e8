#pragma once

#include "engine/runtime/Application.h"

#include <optional>

namespace Platform {

struct WindowOptions {
    std::optional<glm::ivec2> size; ///< A portrait size that fits the screen when none is given.
    bool offscreen = false;         ///< Needs no display, and starts the graphics driver only when something is drawn.
    std::string title;
};

/// The game's window. Polling it hands the player's input, and requests to pause or quit, to the engine.
class Window : public Engine::Display {
public:
    /// Shows what has been drawn. Offscreen it waits until the drawing is finished.
    virtual void Present() = 0;
};

/// Opens the window and provides the Display, the GraphicsDevice and the ImageCodec. Only one may be in use at a time.
/// Throws std::runtime_error with a line for the player when there is no display or no OpenGL ES 3.1.
std::shared_ptr<Window> OpenWindow(const WindowOptions& options);

} // namespace Platform
