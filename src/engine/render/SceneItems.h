#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// What a component is to the renderer.
enum class RenderRole { NONE, CANVAS, GROUP, CLIP, GRAPHIC, INK_LAYER, LINE, SPRITE };

/// NONE for a disabled component. Cheap enough to ask of every component in each frame.
RenderRole RoleOf(const Component& component);

/// A canvas, line or sprite: something that has its own place in the sorting order. Good for this frame only.
struct SceneItem {
    RenderRole role = RenderRole::NONE;
    const Component* component = nullptr;
    const Component* inkLayer = nullptr; ///< The one that shows this line on the screen, if any does.
    bool overlay = false;
    Sorting sorting;
    std::size_t sceneOrder = 0;
};

/// Lists the items that are active now, back to front. It is called at the start of each picture.
std::span<const SceneItem> GatherSceneItems();

/// The list that was gathered last.
std::span<const SceneItem> SceneItems();

} // namespace Engine
