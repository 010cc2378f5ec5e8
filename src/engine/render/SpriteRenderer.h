#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A picture in the world, or a plain rectangle when it has no sprite.
class SpriteRenderer final : public Component {
public:
    /// Fields: sprite, colour, size (in local units), sortingLayer, sortingOrder.
    static void Describe(Fields<SpriteRenderer>& fields);

    const Asset<Sprite>& GetSprite() const;
    void SetSprite(Asset<Sprite> sprite);
    Colour GetColour() const;
    void SetColour(Colour colour);
    Vector2 Size() const;
    void SetSize(Vector2 size);
};

} // namespace Engine
