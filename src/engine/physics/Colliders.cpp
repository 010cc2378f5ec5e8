/*
 * Turns the settings of colliders into convex shapes for the overlap tests. Each kind builds its
 * ScaledShape round the object's origin, and ShapeAt then rotates and moves the points, so scale
 * comes first, along the object's own axes. Colliders hand themselves to Physics as they are
 * created.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/Physics.h"

namespace Engine {

namespace {

const Registration<BoxCollider> BOX_COLLIDER("Engine.BoxCollider");
const Registration<SphereCollider> SPHERE_COLLIDER("Engine.SphereCollider");
const Registration<MeshCollider> MESH_COLLIDER("Engine.MeshCollider");
const Registration<CircleCollider2D> CIRCLE_COLLIDER_2D("Engine.CircleCollider2D");

ConvexShape Ball(Vector3 centre, float radius, Vector3 scale) {
    // A radius of 0.5 under the scale (1, -3, 2) becomes 1.5; abs keeps mirrored objects from
    // getting a negative radius.
    return {{centre * scale}, radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)})};
}

} // namespace

std::vector<Vector3> CornersOf(Vector3 min, Vector3 max) {
    std::vector<Vector3> corners;
    corners.reserve(8);
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks min or max for one axis: corner 5, binary 101, takes max x,
        // min y and max z.
        corners.push_back(glm::mix(min, max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
    }
    return corners;
}

void ColliderBase::Describe(Fields<ColliderBase>& fields) {
    fields.Add("isTrigger", &ColliderBase::m_isTrigger);
}

void ColliderBase::OnCreate() {
    Physics::Add(*this);
}

ConvexShape ColliderBase::ShapeAt(Vector3 position, const Quaternion& rotation) const {
    ConvexShape shape = ScaledShape(GetTransform().WorldScale());
    for (Vector3& point : shape.points) {
        point = position + rotation * point;
    }
    return shape;
}

void Collider::Describe(Fields<Collider>& fields) {
    fields.Inherit<ColliderBase>().Add("centre", &Collider::m_centre);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>().Add("size", &BoxCollider::m_size);
}

ConvexShape BoxCollider::ScaledShape(Vector3 scale) const {
    // A negative scale swaps the two ends of an axis, which still yields the same set of corners.
    return {CornersOf((Centre() - m_size / 2.0f) * scale, (Centre() + m_size / 2.0f) * scale)};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>().Add("radius", &SphereCollider::m_radius);
}

ConvexShape SphereCollider::ScaledShape(Vector3 scale) const {
    return Ball(Centre(), m_radius, scale);
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Inherit<Collider>().Add("vertices", &MeshCollider::m_vertices).Add("convex", &MeshCollider::m_convex);
}

ConvexShape MeshCollider::ScaledShape(Vector3 scale) const {
    ConvexShape shape;
    // A shape without points keeps the inverted bounds of BoundedShape and so fails every overlap
    // test.
    if (m_convex) {
        for (const Vector3& vertex : m_vertices) {
            shape.points.push_back((Centre() + vertex) * scale);
        }
    }
    return shape;
}

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Inherit<ColliderBase>().Add("offset", &Collider2D::m_offset);
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Inherit<Collider2D>().Add("radius", &CircleCollider2D::m_radius);
}

ConvexShape CircleCollider2D::ScaledShape(Vector3 scale) const {
    // The zero keeps the depth scale out of the radius: 0.5 under (2, 3, 10) gives 1.5, not 5.
    return Ball({Offset(), 0}, m_radius, {scale.x, scale.y, 0});
}

} // namespace Engine
