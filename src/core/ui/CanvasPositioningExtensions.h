#pragma once

#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Canvas.h"

/// Conversions to positions measured from the middle of a canvas.
namespace CanvasPositioningExtensions {

inline Engine::Vector3 ViewportToCanvasPosition(const Engine::Canvas& canvas, Engine::Vector2 viewportPosition) {
    return {(viewportPosition - 0.5f) * canvas.GetRect().Size(), 0};
}

inline Engine::Vector3 ScreenToCanvasPosition(const Engine::Canvas& canvas, Engine::Vector2 screenPosition) {
    return ViewportToCanvasPosition(canvas, screenPosition / Engine::Screen::Size());
}

/// Without a camera it takes the main one.
inline Engine::Vector3 WorldToCanvasPosition(const Engine::Canvas& canvas, Engine::Vector3 worldPosition,
                                             const Engine::Ref<Engine::Camera>& camera = nullptr) {
    const Engine::Ref<Engine::Camera> viewer = camera ? camera : Engine::Camera::Main();
    return ViewportToCanvasPosition(canvas, viewer->WorldToViewportPoint(worldPosition));
}

/// A random point that the main camera sees, `zPos` in front of it.
inline Engine::Vector3 GetRandomVisableWorldPoint(float zPos) {
    const float x = Engine::Random::Value();
    const float y = Engine::Random::Value();
    return Engine::Camera::Main()->ViewportToWorldPoint({x, y, zPos});
}

} // namespace CanvasPositioningExtensions
