#pragma once

#include "engine/render/GraphicsDevice.h"

namespace Platform {

/// The GraphicsDevice on OpenGL ES 3.1. `useContext` is called before each piece of work and must leave the same
/// context current each time. The device keeps it, and leaves all that it made there to die with that context.
/// `keepsScreen` tells whether the context's screen holds its pixels from one frame to the next.
std::shared_ptr<Engine::GraphicsDevice> CreateGlesDevice(Engine::Action useContext, std::function<bool()> keepsScreen);

} // namespace Platform
