/*
 * Converts poses between parent and world space by walking up the parent chain, and lays out
 * rectangles from anchors, pivot and offsets. Nothing is cached: a world query recurses to the
 * root, so its cost grows with depth. A rectangle works out its local position from its parent's
 * rectangle, and the shared point and matrix code picks that up through the virtual LocalPosition.
 */
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

/// In the order of ANCHOR_NAMES: the lower anchor, then the upper.
constexpr std::string_view ANCHOR_NAMES = "fill centre top bottom left right topLeft topRight bottomLeft bottomRight "
                                          "fillTop fillRow fillBottom fillLeft fillColumn fillRight";
// Each row holds lower x, lower y, upper x, upper y, and its index must match the name's place in
// ANCHOR_NAMES. For example, "fillTop" is row 10, {0, 1, 1, 1}: full width, held to the top edge.
constexpr std::array<std::array<float, 4>, 16> ANCHORS = {{
    {0, 0, 1, 1},
    {0.5f, 0.5f, 0.5f, 0.5f},
    {0.5f, 1, 0.5f, 1},
    {0.5f, 0, 0.5f, 0},
    {0, 0.5f, 0, 0.5f},
    {1, 0.5f, 1, 0.5f},
    {0, 1, 0, 1},
    {1, 1, 1, 1},
    {0, 0, 0, 0},
    {1, 0, 1, 0},
    {0, 1, 1, 1},
    {0, 0.5f, 1, 0.5f},
    {0, 0, 1, 0},
    {0, 0, 0, 1},
    {0.5f, 0, 0.5f, 1},
    {1, 0, 1, 1},
}};

} // namespace

const Transform* Transform::ParentTransform() const {
    return Object().Parent() ? &Object().Parent()->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * m_rotation : m_rotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = ParentTransform();
    // The conjugate equals the inverse only for a unit quaternion, so the stored rotations must
    // stay normalised.
    m_rotation = parent ? glm::conjugate(parent->Rotation()) * rotation : rotation;
}

Vector3 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldScale() * m_scale : m_scale;
}

Matrix Transform::LocalToParentAt(Vector3 localPosition) const {
    const glm::mat3 axes = glm::mat3_cast(m_rotation);
    // Scaling the columns applies the scale before the rotation, the same order as in
    // TransformPoint.
    return {Vector4(axes[0] * m_scale.x, 0), Vector4(axes[1] * m_scale.y, 0), Vector4(axes[2] * m_scale.z, 0),
            Vector4(localPosition, 1)};
}

Matrix Transform::LocalToWorld() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = LocalPosition() + m_rotation * (local * m_scale);
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentTransform();
    // The recursion undoes the root's transform first and this one last. With no parent or
    // rotation, position x 10 and scale 2, a world x of 14 gives 2.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 scaled = glm::conjugate(m_rotation) * (inParent - LocalPosition());
    return {Ratio(scaled.x, m_scale.x), Ratio(scaled.y, m_scale.y), Ratio(scaled.z, m_scale.z)};
}

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("size", &RectTransform::SetCentredSize)
        .Add("anchor", &RectTransform::SetAnchorPreset)
        .Add("anchorMin", &RectTransform::m_anchorMin)
        .Add("anchorMax", &RectTransform::m_anchorMax)
        .Add("pivot", &RectTransform::m_pivot)
        .Add("at", &RectTransform::m_anchoredPosition)
        .Add("margin", &RectTransform::SetMargin);
}

void RectTransform::SetCentredSize(Vector2 size) {
    m_anchorMin = Vector2(0.5f);
    m_anchorMax = Vector2(0.5f);
    m_sizeDelta = size;
}

void RectTransform::SetAnchorPreset(const Node& name) {
    const auto& anchors = ANCHORS.at(ReadEnumerator(name, ANCHOR_NAMES));
    m_anchorMin = {anchors[0], anchors[1]};
    m_anchorMax = {anchors[2], anchors[3]};
}

void RectTransform::SetMargin(Vector4 leftTopRightBottom) {
    // This is 1 on an axis whose anchors differ and 0 elsewhere, so after "fillTop" only the left
    // and right margins count. The anchors must therefore be set before the margin, which is added
    // to the offsets already there.
    const Vector2 stretched(glm::notEqual(m_anchorMin, m_anchorMax));
    SetOffsets(OffsetMin() + Vector2(leftTopRightBottom.x, leftTopRightBottom.w) * stretched,
               OffsetMax() - Vector2(leftTopRightBottom.z, leftTopRightBottom.y) * stretched);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    m_sizeDelta = max - min;
    // Keeps OffsetMin equal to min for the current pivot: min x 10, max x 110 and pivot 0.5 store
    // size 100 and position 60.
    m_anchoredPosition = min + m_sizeDelta * m_pivot;
}

void RectTransform::SetSize(Vector2 size) {
    // Solves the size formula of LocalRectIn for the delta: 300 wide in a 400 wide parent with
    // anchors 0 and 1 stores -100.
    m_sizeDelta = size - ParentRect().Size() * (m_anchorMax - m_anchorMin);
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Object().Parent() ? Object().Parent()->GetRect() : nullptr;
    return parent ? parent->LocalRect() : Rect();
}

Rect RectTransform::LocalRectIn(const Rect& parent) const {
    const Vector2 size = parent.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    // Puts the pivot at the local origin: a width of 100 with pivot 0.25 starts at x -25.
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

Vector3 RectTransform::LocalPositionIn(const Rect& parent) const {
    const Vector2 anchor = parent.Min() + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
    return {anchor + m_anchoredPosition, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // With the offset cleared, LocalPosition gives the bare anchor point, and the difference from
    // it is the new offset.
    m_anchoredPosition = Vector2(0);
    m_anchoredPosition = Vector2(position - LocalPosition());
    // Only z is read back from the base class; x and y come from the anchors.
    Transform::SetLocalPosition({0, 0, position.z});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = LocalRect().Min();
    const Vector2 max = LocalRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

} // namespace Engine
