/*
 * Draws a sprite, or a plain rectangle, around the object's origin in the drawn colour.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace Engine {

namespace {

const Registration<SpriteRenderer> SPRITE_RENDERER("Engine.SpriteRenderer");

} // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<WorldRenderer>().Add("sprite", &SpriteRenderer::m_sprite).Add("size", &SpriteRenderer::m_size);
}

void SpriteRenderer::Draw(Painter& painter) const {
    // The pivot is the fraction of the size that lies left of and below the origin. Size (2, 4)
    // with pivot (0.5, 0) spans (-1, 0) to (1, 4).
    const Vector2 min = -m_size * (m_sprite ? m_sprite->Pivot() : Vector2(0.5f));
    const Rect rect = Rect::Between(min, min + m_size);
    if (m_sprite) {
        painter.DrawSprite(rect, {.colour = DrawnColour()}, *m_sprite);
    } else {
        painter.DrawShape(rect, {.colour = DrawnColour()});
    }
}

} // namespace Engine
