/*
 * Paints sprites, plain shapes and textures into an object's rectangle. An image first fits its
 * shape to the sprite's proportions and cuts it to the fill amount, then lays down the shadow, the
 * sprite or plain shape, and the border in that order, so that each covers the one before. Drawing
 * only reads the component's fields and hands the result to the painter.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace Engine {

namespace {

const Registration<Image> IMAGE("Engine.Image");
const Registration<RawImage> RAW_IMAGE("Engine.RawImage");

/// The largest rectangle of the picture's proportions in the middle of `room`.
Rect FitInside(const Rect& room, Vector2 pictureSize) {
    // The tighter side decides. A picture of 200 by 100 in a room of 300 by 300 gets the factor
    // 1.5 and becomes 300 by 150.
    const Vector2 half =
        pictureSize * 0.5f * std::min(Ratio(room.width, pictureSize.x), Ratio(room.height, pictureSize.y));
    return Rect::Between(room.Centre() - half, room.Centre() + half);
}

} // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>()
        .Add("sprite", &Image::m_sprite)
        .Add("keepAspect", &Image::m_keepAspect)
        .Add("slice", &Image::m_slice)
        .Add("radius", &Image::m_radius)
        .Add("bottomColour", &Image::m_bottomColour)
        .Add("border", &Image::m_border)
        .Add("shadow", &Image::m_shadow)
        .Add("fill", &Image::m_fill)
        .Add("fillAmount", &Image::SetFillAmount);
}

void Image::Draw(Painter& painter, const Rect& rect) {
    // An empty fill also takes the shadow and the border with it.
    if (m_fill != Fill::NONE && m_fillAmount == 0) {
        return;
    }
    // Straight fills cut the picture and the shape by the same share, so nothing is squeezed: 0.25
    // of a shape 200 wide is 50 wide and shows the sprite's left quarter. A radial fill keeps the
    // whole shape and goes to the painter as a sweep.
    const Rect uv{0, 0, m_fill == Fill::HORIZONTAL ? m_fillAmount : 1, m_fill == Fill::VERTICAL ? m_fillAmount : 1};
    const float sweep = m_fill == Fill::RADIAL ? m_fillAmount : 1;
    Rect shape = m_sprite && m_keepAspect ? FitInside(rect, m_sprite->Size()) : rect;
    shape.width *= uv.width;
    shape.height *= uv.height;

    const Colour colour = GetColour();
    // The shadow fades with the image: at half alpha, a shadow of 0.5 is drawn with 0.25.
    if (const float alpha = m_shadow.colour.a * colour.a; alpha > 0) {
        painter.DrawShape(
            Rect::Between(shape.Min() + m_shadow.offset, shape.Max() + m_shadow.offset),
            {.colour = m_shadow.colour.WithAlpha(alpha), .radius = m_radius, .blur = m_shadow.blur, .sweep = sweep});
    }
    const Paint paint{.colour = colour, .bottomColour = m_bottomColour, .radius = m_radius, .sweep = sweep};
    if (m_sprite && m_slice != Vector4(0)) {
        // The pieces take the image's colour only; radius, bottom colour and sweep are not handed
        // on.
        DrawSliced(painter, shape);
    } else if (m_sprite) {
        painter.DrawSprite(shape, paint, *m_sprite, uv);
    } else if (colour.a > 0 || m_bottomColour) {
        // A clear colour is still drawn if there is a bottom colour, which may be visible by
        // itself.
        painter.DrawShape(shape, paint);
    }
    if (m_border.width > 0) {
        painter.DrawShape(shape,
                          {.colour = m_border.colour, .radius = m_radius, .outline = m_border.width, .sweep = sweep});
    }
}

void Image::DrawSliced(Painter& painter, const Rect& rect) const {
    // The y axis points up, so the low corner pairs left with bottom and the high one right with
    // top.
    const Vector2 low(m_slice.x, m_slice.w);
    const Vector2 high(m_slice.z, m_slice.y);
    // Margins that do not fit shrink together, on each axis by itself. Two of 30 in a width of 40
    // become 20 each, and the middle column, now without width, is skipped below. The lower bound
    // of 1 avoids dividing by zero.
    const Vector2 shrink = glm::min(rect.Size() / glm::max(low + high, Vector2(1)), Vector2(1));
    const std::array cuts{rect.Min(), rect.Min() + low * shrink, rect.Max() - high * shrink, rect.Max()};
    const std::array uvs{Vector2(0), low / m_sprite->Size(), 1.0f - high / m_sprite->Size(), Vector2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& grid) {
                return Rect::Between({grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y});
            };
            if (const Rect piece = cell(cuts); piece.width > 0 && piece.height > 0) {
                painter.DrawSprite(piece, {.colour = GetColour()}, *m_sprite, cell(uvs));
            }
        }
    }
}

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>().Add("keepAspect", &RawImage::m_keepAspect).Add("radius", &RawImage::m_radius);
}

void RawImage::Draw(Painter& painter, const Rect& rect) {
    if (m_texture) {
        // The proportions are read anew at each draw, so a texture of another size is fitted
        // without further calls.
        const Rect shape = m_keepAspect ? FitInside(rect, Vector2(m_texture->Width(), m_texture->Height())) : rect;
        painter.DrawTexture(shape, {.colour = GetColour(), .radius = m_radius}, m_texture);
    }
}

} // namespace Engine
