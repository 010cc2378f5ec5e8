/*
 * Works out where each active child with a rectangle belongs along one axis and moves it there.
 * Apply asks Arrange for the slots and writes positions only when they differ from the remembered
 * ones, so a child moved by other code keeps its place while the computed slots stay the same.
 */
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

const Registration<Layout> LAYOUT("Engine.Layout");

} // namespace

void Layout::Describe(Fields<Layout>& fields) {
    fields.Add("direction", &Layout::m_direction).Add("spacing", &Layout::m_spacing).Add("align", &Layout::m_align);
}

void Layout::Apply() {
    const RectTransform* rect = Object().GetRect();
    if (!rect) {
        return;
    }
    std::vector<Slot> slots = Arrange(rect->LocalRect());
    if (slots == m_slots) {
        return;
    }
    m_slots = std::move(slots);
    for (const Slot& slot : m_slots) {
        Vector2 position = slot.child->AnchoredPosition();
        position[Axis()] = slot.position;
        slot.child->SetAnchoredPosition(position);
    }
}

std::vector<Layout::Slot> Layout::Arrange(const Rect& room) const {
    const int axis = Axis();
    std::vector<Slot> slots;
    // Each child adds its size and one spacing, so starting one spacing below zero cancels the
    // extra. Two children of 20 with spacing 10 make 50; centred in 100, they begin at 25 and 55.
    float length = -m_spacing;
    for (const SceneObject* child : Object().Children()) {
        if (child->IsActiveSelf() && child->GetRect()) {
            slots.push_back({child->GetRect()});
            length += child->GetRect()->LocalRectIn(room).Size()[axis] + m_spacing;
        }
    }
    const float extent = room.Size()[axis];
    float used = (extent - length) * static_cast<float>(m_align) / 2;
    for (Slot& slot : slots) {
        const RectTransform& child = *slot.child;
        const float size = child.LocalRectIn(room).Size()[axis];
        const float lowEdge = m_direction == Direction::ROW ? used : extent - used - size;
        const float pivot = child.Pivot()[axis];
        const float anchor = LerpUnclamped(child.AnchorMin()[axis], child.AnchorMax()[axis], pivot);
        // The pivot's place less the anchor's, both measured from the low end.
        slot.position = lowEdge + size * pivot - extent * anchor;
        used += size + m_spacing;
    }
    return slots;
}

} // namespace Engine
