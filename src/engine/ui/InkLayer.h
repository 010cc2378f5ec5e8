#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows lines as a part of the canvas, cut to its rectangle: those on its descendants, and the world-space lines of
/// the object layers that it `collects`. Cameras with a target still see them as lines.
///
/// Settled ink is kept in a texture. While lines only grow at their ends a frame costs the same however long they are,
/// and moving, scaling or fading an ancestor costs nothing.
class InkLayer final : public Graphic {
public:
    /// Fields: collects, radius.
    static void Describe(Fields<InkLayer>& fields);

    void Draw(Painter& painter, const Rect& rect) override;
};

} // namespace Engine
