#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// Lines up its active children, in sibling order, from left to right or from top to bottom. They keep their sizes and
/// their places across the line. It moves them only when the line-up changes, so they can be animated in between.
class Layout final : public Component {
public:
    enum class Direction { ROW, COLUMN };
    enum class Align { START, CENTRE, END };

    static void Describe(Fields<Layout>& fields);

    /// Places the children now, for a caller that cannot wait for the end of the frame.
    void Apply();

private:
    struct Slot {
        Ref<RectTransform> child;
        float position = 0; ///< Anchored, along the line.

        bool operator==(const Slot&) const = default;
    };

    void OnAttach() override { Apply(); }
    void OnEnable() override { Apply(); }
    void OnLayout() override { Apply(); }
    void OnDisable() override { m_slots.clear(); }

    int Axis() const { return m_direction == Direction::ROW ? 0 : 1; }
    std::vector<Slot> Arrange(const Rect& room) const;

    Direction m_direction = Direction::COLUMN;
    float m_spacing = 0;
    Align m_align = Align::CENTRE;
    std::vector<Slot> m_slots;
};

constexpr std::string_view NamesOf(Layout::Direction) {
    return "row column";
}

constexpr std::string_view NamesOf(Layout::Align) {
    return "start centre end";
}

} // namespace Engine
