#include "engine/ui/BoxCollider2D.h"

#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

const Registration<BoxCollider2D> BOX_COLLIDER_2D("Engine.BoxCollider2D");

} // namespace

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Add("size", &BoxCollider2D::m_size).Add("offset", &BoxCollider2D::m_offset);
}

Ref<BoxCollider2D> BoxCollider2D::At(Vector2 worldPoint) {
    const auto colliders = Scenes::FindComponents<BoxCollider2D>();
    const auto last = std::find_if(colliders.rbegin(), colliders.rend(), [&](const Ref<BoxCollider2D>& collider) {
        return collider->IsEnabled() && collider->Object().GetLayer() != Layer::IGNORE_RAYCAST &&
               collider->Contains(worldPoint);
    });
    return last == colliders.rend() ? nullptr : *last;
}

Rect BoxCollider2D::LocalBox() const {
    const RectTransform* rect = Object().GetRect();
    const Vector2 half = m_size.value_or(Vector2(1)) * 0.5f;
    const Rect box = rect && !m_size ? rect->LocalRect() : Rect::Between(-half, half);
    return {box.x + m_offset.x, box.y + m_offset.y, box.width, box.height};
}

bool BoxCollider2D::Contains(Vector2 worldPoint) const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.WorldScale();
    if (scale.x == 0 || scale.y == 0) {
        return false;
    }
    return LocalBox().Contains(Vector2(transform.InverseTransformPoint({worldPoint, transform.Position().z})));
}

} // namespace Engine
