#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// A flat box that point queries can find. It is the object's rectangle unless it is given a size.
class BoxCollider2D final : public Component {
public:
    /// Fields: size, offset.
    static void Describe(Fields<BoxCollider2D>& fields);

    /// The enabled collider at a world point that comes last in scene order, leaving out the ignore-raycast layer.
    static Ref<BoxCollider2D> At(Vector2 worldPoint);

    /// The box in its object's space.
    Rect LocalBox() const;

    bool Contains(Vector2 worldPoint) const;

private:
    std::optional<Vector2> m_size;
    Vector2 m_offset{0};
};

} // namespace Engine
