#pragma once

#include <string>

/// Compiles OpenGL ES programs in the current context. A failure is logged and gives 0.
namespace Platform::Programs {

/// The location of the drawing programs' uniform that holds the target's size.
constexpr int TARGET_SIZE = 0;

/// For Engine::Vertex, with attributes in the order of its members, and a set of Engine::Shading flags.
unsigned ForDrawing(unsigned shading);

unsigned ForCompute(const std::string& text);

} // namespace Platform::Programs
