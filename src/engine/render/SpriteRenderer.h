#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Painter;

/// A picture in the world, or a plain rectangle when it has no sprite.
class SpriteRenderer final : public WorldRenderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const Asset<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<Sprite> sprite) { m_sprite = std::move(sprite); }
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }

    /// Paints in local space.
    void Draw(Painter& painter) const;

private:
    Asset<Sprite> m_sprite;
    Vector2 m_size{1}; ///< In local units.
};

} // namespace Engine
