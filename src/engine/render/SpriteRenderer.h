#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Painter;

/// A picture in the world, or a plain rectangle when it has no sprite.
class SpriteRenderer final : public Component {
public:
    /// Fields: sprite, colour, size (in local units), sortingLayer, sortingOrder.
    static void Describe(Fields<SpriteRenderer>& fields);

    const Asset<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<Sprite> sprite) { m_sprite = std::move(sprite); }
    Colour GetColour() const { return m_colour; }
    void SetColour(Colour colour) { m_colour = colour; }
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }
    Sorting GetSorting() const { return {m_sortingLayer, m_sortingOrder}; }

    /// Paints in local space.
    void Draw(Painter& painter) const;

private:
    Asset<Sprite> m_sprite;
    Colour m_colour = Colour::White();
    Vector2 m_size{1};
    SortingLayer m_sortingLayer = SortingLayer::DEFAULT;
    int m_sortingOrder = 0;
};

} // namespace Engine
