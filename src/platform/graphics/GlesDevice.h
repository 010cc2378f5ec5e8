#pragma once

#include "engine/render/GraphicsDevice.h"

namespace Platform {

/// The context that a device draws with, and its screen.
struct GlesContext {
    /// Called before each piece of work; must leave the same context current each time.
    Engine::Action useContext;
    /// Whether the screen still holds what was drawn on it, from one frame to the next; false when unset.
    std::function<bool()> keepsPicture;
    /// Where the screen is drawn and read; the context's own, 0, when unset.
    std::function<unsigned()> framebuffer;
};

/// The GraphicsDevice on OpenGL ES 3.1. The device keeps the context, and leaves all that it made there to die with it.
std::shared_ptr<Engine::GraphicsDevice> CreateGlesDevice(GlesContext context);

} // namespace Platform
