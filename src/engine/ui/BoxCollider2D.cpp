/*
 * Gives a scene object a flat box and tells which box lies under a world point. The point test and
 * the collision outline both start from the box in local space, so a change to how that is worked
 * out moves both.
 */
#include "engine/ui/BoxCollider2D.h"

#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

const Registration<BoxCollider2D> BOX_COLLIDER_2D("Engine.BoxCollider2D");

} // namespace

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Inherit<Collider2D>().Add("size", &BoxCollider2D::m_size);
}

Ref<BoxCollider2D> BoxCollider2D::At(Vector2 worldPoint) {
    const auto colliders = Scenes::FindComponents<BoxCollider2D>();
    // The list is walked backwards, so the first match is the one latest in scene order.
    const auto last = std::find_if(colliders.rbegin(), colliders.rend(), [&](const Ref<BoxCollider2D>& collider) {
        return collider->IsEnabled() && collider->Object().GetLayer() != Layer::IGNORE_RAYCAST &&
               collider->Contains(worldPoint);
    });
    return last == colliders.rend() ? nullptr : *last;
}

Rect BoxCollider2D::LocalBox() const {
    const RectTransform* rect = Object().GetRect();
    // Without a size and without a rectangle the box is one unit square, from -0.5 to 0.5 before
    // the offset.
    const Vector2 half = m_size.value_or(Vector2(1)) * 0.5f;
    const Rect box = rect && !m_size ? rect->LocalRect() : Rect::Between(-half, half);
    return {box.x + Offset().x, box.y + Offset().y, box.width, box.height};
}

bool BoxCollider2D::Contains(Vector2 worldPoint) const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.WorldScale();
    // A scale of zero cannot be inverted, so such a box contains nothing.
    if (scale.x == 0 || scale.y == 0) {
        return false;
    }
    // The point takes on the object's own depth, so that a box at another z can still be hit.
    return LocalBox().Contains(Vector2(transform.InverseTransformPoint({worldPoint, transform.Position().z})));
}

ConvexShape BoxCollider2D::ScaledShape(Vector3 scale) const {
    const Rect box = LocalBox();
    return {CornersOf(Vector3(box.Min(), 0) * scale, Vector3(box.Max(), 0) * scale)};
}

} // namespace Engine
