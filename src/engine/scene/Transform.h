#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The pose of a scene object. Local values are relative to the parent; the others are in world space and are worked
/// out on each call, so they are never stale.
class Transform : public Component {
public:
    virtual Vector3 LocalPosition() const { return m_position; }
    virtual void SetLocalPosition(Vector3 position) { m_position = position; }
    const Quaternion& LocalRotation() const { return m_rotation; }
    void SetLocalRotation(const Quaternion& rotation) { m_rotation = rotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(m_rotation); }
    void SetLocalEulerAngles(Vector3 degrees) { m_rotation = FromEuler(degrees); }
    Vector3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vector3 scale) { m_scale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    /// The product of the scales up to the root; it leaves out the skew that a rotated child can have.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

    Matrix LocalToParent() const { return LocalToParentAt(LocalPosition()); }
    Matrix LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;

    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// LocalToParent for a caller that already knows the local position.
    Matrix LocalToParentAt(Vector3 localPosition) const;

private:
    const Transform* ParentTransform() const;

    Vector3 m_position{0};
    Quaternion m_rotation;
    Vector3 m_scale{1};
};

/// A rectangle that is anchored in its parent's rectangle. Anchors and pivot are shares: (0, 0) is lower left.
/// The local origin is the pivot, around which the object scales and turns.
class RectTransform final : public Transform {
public:
    static void Describe(Fields<RectTransform>& fields);

    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor) { m_anchorMin = anchor; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor) { m_anchorMax = anchor; }
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot) { m_pivot = pivot; }

    /// The pivot's offset from its place between the anchors.
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { m_anchoredPosition = position; }

    /// The size beyond the distance between the anchors; with both anchors at one point, the size itself.
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size) { m_sizeDelta = size; }

    /// The lower-left corner's offset from the lower anchor. Setting it leaves the opposite corner in place.
    Vector2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    /// The rectangle in local space.
    Rect LocalRect() const { return LocalRectIn(ParentRect()); }
    Vector2 Size() const { return LocalRect().Size(); }
    void SetSize(Vector2 size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    Vector3 LocalPosition() const override { return LocalPositionIn(ParentRect()); }
    void SetLocalPosition(Vector3 position) override;

    // For walks down the hierarchy, which already know the parent's local rectangle.
    Rect LocalRectIn(const Rect& parent) const;
    Vector3 LocalPositionIn(const Rect& parent) const;

private:
    Rect ParentRect() const;
    void SetOffsets(Vector2 min, Vector2 max);
    void SetCentredSize(Vector2 size);
    void SetAnchorPreset(const Node& name);
    void SetMargin(Vector4 leftTopRightBottom);

    Vector2 m_anchorMin{0};
    Vector2 m_anchorMax{1};
    Vector2 m_pivot{0.5f};
    Vector2 m_anchoredPosition{0};
    Vector2 m_sizeDelta{0};
};

} // namespace Engine
