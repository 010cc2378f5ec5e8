#pragma once

#include "engine/render/Bitmap.h"

/// Draws the scene. For the runtime, tests and benchmarks.
namespace Engine::Renderer {

/// Renders every camera that has a target and raises its Rendered event.
void RenderTargets();

/// Draws what the main camera sees, in sorting order, and then the overlay canvases.
void DrawScreen();

/// Draws the screen and copies it back.
Bitmap CaptureScreen();

/// How many draw calls have been made in this run.
std::int64_t DrawCallCount();

} // namespace Engine::Renderer
