#pragma once

#include "core/facade/CoreAccess.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"

/// The fingers, as the input gate lets game code see them.
namespace LmInput {

inline bool GetMouseButton(int fingerIndex = 0) {
    return Vovaduva::Core()->GetMouseButton(fingerIndex);
}

inline bool GetMouseButtonDown(int fingerIndex = 0) {
    return Vovaduva::Core()->GetMouseButtonDown(fingerIndex);
}

inline bool GetMouseButtonUp(int fingerIndex = 0) {
    return Vovaduva::Core()->GetMouseButtonUp(fingerIndex);
}

} // namespace LmInput

namespace InputExtension {

/// The pointer's position in screen widths, on both axes.
inline Engine::Vector2 UnescaledMousePosition() {
    return Engine::Input::PointerPosition() * Engine::Ratio(1, Engine::Screen::Size().x);
}

} // namespace InputExtension
