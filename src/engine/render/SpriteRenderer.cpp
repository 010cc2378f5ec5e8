#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace Engine {

namespace {

const Registration<SpriteRenderer> SPRITE_RENDERER("Engine.SpriteRenderer");

} // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Add("sprite", &SpriteRenderer::m_sprite)
        .Add("colour", &SpriteRenderer::m_colour)
        .Add("size", &SpriteRenderer::m_size)
        .Add("sortingLayer", &SpriteRenderer::m_sortingLayer)
        .Add("sortingOrder", &SpriteRenderer::m_sortingOrder);
}

void SpriteRenderer::Draw(Painter& painter) const {
    const Vector2 min = -m_size * (m_sprite ? m_sprite->Pivot() : Vector2(0.5f));
    const Rect rect = Rect::Between(min, min + m_size);
    if (m_sprite) {
        painter.DrawSprite(rect, {.colour = m_colour}, *m_sprite);
    } else {
        painter.DrawShape(rect, {.colour = m_colour});
    }
}

} // namespace Engine
