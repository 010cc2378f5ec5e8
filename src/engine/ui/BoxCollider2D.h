#pragma once

#include "engine/physics/Colliders.h"

namespace Engine {

/// A flat box that point queries can find. It is the object's rectangle unless it is given a size.
class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    /// The enabled collider at a world point that comes last in scene order, leaving out the ignore-raycast layer.
    static Ref<BoxCollider2D> At(Vector2 worldPoint);

    /// The box in its object's space.
    Rect LocalBox() const;

    bool Contains(Vector2 worldPoint) const;

private:
    ConvexShape ScaledShape(Vector3 scale) const override;

    std::optional<Vector2> m_size;
};

} // namespace Engine
