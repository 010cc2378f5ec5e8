#pragma once

#include "engine/physics/ConvexShape.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// What solid and flat colliders share. A collider stops nothing: it can be asked about, and can be or enter a trigger.
class ColliderBase : public Component {
public:
    static void Describe(Fields<ColliderBase>& fields);

    bool IsTrigger() const { return m_isTrigger; }

    /// The shape if the object stood so, at its present scale. Without points when it has no convex shape.
    ConvexShape ShapeAt(Vector3 position, const Quaternion& rotation) const;

protected:
    /// Round the object's origin and along its axes, in world units.
    virtual ConvexShape ScaledShape(Vector3 scale) const = 0;

private:
    void OnCreate() override;

    bool m_isTrigger = false;
};

/// Base of the solid colliders.
class Collider : public ColliderBase {
public:
    static void Describe(Fields<Collider>& fields);

protected:
    Vector3 Centre() const { return m_centre; }

private:
    Vector3 m_centre{0};
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

private:
    ConvexShape ScaledShape(Vector3 scale) const override;

    Vector3 m_size{1};
};

/// Stays round under an uneven scale, of which it takes the largest axis.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return m_radius; }

private:
    ConvexShape ScaledShape(Vector3 scale) const override;

    float m_radius = 0.5f;
};

/// The hull of its vertices. Unless it is marked `convex` it overlaps nothing.
class MeshCollider final : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    bool IsConvex() const { return m_convex; }

private:
    ConvexShape ScaledShape(Vector3 scale) const override;

    std::vector<Vector3> m_vertices;
    bool m_convex = false;
};

/// Base of the flat colliders, which meet only one another, in the x-y plane and whatever their depth.
class Collider2D : public ColliderBase {
public:
    static void Describe(Fields<Collider2D>& fields);

protected:
    Vector2 Offset() const { return m_offset; }

private:
    Vector2 m_offset{0};
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

private:
    ConvexShape ScaledShape(Vector3 scale) const override;

    float m_radius = 0.5f;
};

/// The eight corners of an upright box.
std::vector<Vector3> CornersOf(Vector3 min, Vector3 max);

} // namespace Engine
