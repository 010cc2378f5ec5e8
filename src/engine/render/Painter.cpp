/*
 * Turns rectangles, sprites, stamps and line segments into figures, which hold geometry and
 * colour, and pieces, which are the pixel boxes to shade and how. Begin must come first, as it
 * sets the outermost clip and resets the space; SetSpace then governs the calls after it, until
 * End hands over the list. Draw splits large upright shapes, so that costly edge shading stays out
 * of their middle.
 */
#include "engine/render/Painter.h"

#include "engine/render/PictureCache.h"

#include <numbers>

namespace Engine {

namespace {

constexpr float SHARP = 0.5f;       ///< The softness that just anti-aliases an edge.
constexpr float UNLIMITED = 30000;  ///< An outline or extent that no pixel reaches the end of.
constexpr float SMALLEST = 1e-3f;   ///< Anything of fewer pixels across is not drawn.
constexpr float MAX_STRETCH = 1.2f; ///< How far a raster is enlarged before a finer one is made.
constexpr float MAX_SHRINK = 1.75f; ///< How far a texture is reduced before one sample for each pixel is too few.

/// The share of a corner's radius by which a rectangle must be inset to stay inside the curve.
constexpr float CORNER_INSET = 1 - std::numbers::sqrt2_v<float> / 2;

Colour Premultiplied(Colour colour, float opacity) {
    // With alpha set to 1 first, the product carries the coverage in alpha too: white at alpha 0.5
    // and opacity 0.5 becomes 0.25 throughout.
    return colour.WithAlpha(1) * Clamp01(colour.a * opacity);
}

bool IsBlank(const Figure& figure) {
    // The determinant is the figure's area in pixels. The negated comparison also rejects NaN.
    return !(std::abs(glm::determinant(figure.axes)) > SMALLEST * SMALLEST) ||
           std::max(figure.bottomColour.a, figure.topColour.a) <= 0;
}

/// The shading that a figure needs where its shape plays no part.
unsigned InteriorShading(const Figure& figure) {
    // Both ends of a gradient must be opaque. The colours already include the painter's opacity,
    // so a faded figure blends.
    const bool opaque =
        std::min(figure.bottomColour.a, figure.topColour.a) >= 1 && (!figure.texture || figure.texture->IsOpaque());
    unsigned shading = opaque ? 0 : Shading::BLEND;
    if (figure.texture) {
        // Texels for each pixel: half of a 400 texel side over 100 pixels gives 2. Both directions
        // must exceed the limit.
        const Vector2 reduction = glm::abs(figure.uv.Size()) * figure.texture->Size() / figure.points.Size();
        shading |= Shading::TEXTURE | (std::min(reduction.x, reduction.y) > MAX_SHRINK ? Shading::SHRINK : 0);
    }
    return shading;
}

} // namespace

void Painter::Begin(Vector2 size, std::optional<Colour> background) {
    m_list.Begin(size, background);
    // This entry is never popped, so m_clips.back() stays valid after Begin.
    m_clips.assign(1, PixelBox::Between(Vector2(0), size));
    SetSpace(Matrix(1), 1);
}

void Painter::End(Texture* target) {
    m_list.End(target);
}

void Painter::SetSpace(const Matrix& localToPixels, float opacity) {
    // Under perspective the whole plane is taken to be as far away as its origin.
    const float nearness = localToPixels[3].w > 0 ? 1 / localToPixels[3].w : 0;
    m_axes = glm::mat2(localToPixels) * nearness;
    m_origin = Vector2(localToPixels[3]) * nearness;
    m_scale = {glm::length(m_axes[0]), glm::length(m_axes[1])};
    m_upright = std::abs(m_axes[0].y) + std::abs(m_axes[1].x) <= PixelsPerUnit() * 1e-5f;
    m_opacity = opacity;
}

float Painter::RasterScale() const {
    // At rest scale 1 and 3 pixels per unit, 3 / 1.2 = 2.5 rounds up to two doublings, so the
    // raster is made at 4. The clamp allows from half to 16 times the resting scale.
    const float doublings = std::ceil(std::log2(Ratio(PixelsPerUnit(), m_restingScale * MAX_STRETCH)));
    return m_restingScale * std::exp2(Clamp(doublings, -1, 4));
}

bool Painter::IsVisible(const Rect& rect) const {
    return m_opacity > 0 && !BoundsOf(rect, SHARP).Within(m_clips.back()).IsEmpty();
}

void Painter::PushClip(const Rect& rect) {
    // Storing the overlap with the enclosing clip means that drawing needs to look only at the
    // innermost one.
    m_clips.push_back(BoundsOf(rect, 0).Within(m_clips.back()));
}

void Painter::PopClip() {
    if (m_clips.size() > 1) {
        m_clips.pop_back();
    }
}

void Painter::DrawShape(const Rect& rect, const Paint& paint) {
    Draw(rect, paint, nullptr, {});
}

void Painter::DrawTexture(const Rect& rect, const Paint& paint, std::shared_ptr<const Texture> texture,
                          const Rect& uv) {
    if (texture) {
        Draw(rect, paint, std::move(texture), uv);
    }
}

void Painter::DrawSprite(const Rect& rect, const Paint& paint, const Sprite& sprite, const Rect& uv) {
    // Leaving here saves rasterising a sprite that cannot show, and keeps the division below from
    // meeting an empty uv.
    if (uv.width == 0 || uv.height == 0 || IsBlank(FigureOf(rect, paint)) || !IsVisible(rect)) {
        return;
    }
    // The stretched parts of a sliced picture say nothing about the detail that it needs.
    const Vector2 stretch = glm::abs(rect.Size() / (uv.Size() * sprite.Size()));
    const bool whole = uv == Rect{0, 0, 1, 1};
    const bool middle = std::min(uv.x, uv.y) > 0 && std::max(uv.Max().x, uv.Max().y) < 1;
    // A whole sprite of 100 by 50 drawn at 200 by 50 needs detail 2. A sliced edge stretched 5
    // times one way and 1 the other needs only 1, and a middle part never asks for more than 1.
    const float detail =
        whole ? std::max(stretch.x, stretch.y) : std::min({stretch.x, stretch.y, middle ? 1 : UNLIMITED});

    TexturePart part = PictureCache::Instance().Picture(sprite, detail * RasterScale());
    // The uv is relative to the sprite, which may fill only part of an atlas. If it lies from 0.5
    // to 0.75 there, its right half starts at 0.625.
    const Vector2 min = part.uv.Min() + uv.Min() * part.uv.Size();
    Draw(rect, paint, std::move(part.texture), Rect::Between(min, min + uv.Size() * part.uv.Size()));
}

void Painter::DrawSegment(Vector2 from, Vector2 to, float width, Colour colour, std::optional<Vector2> before) {
    const Vector2 start = ToPixels(from);
    const Vector2 end = ToPixels(to);
    const float radius = width * PixelsPerUnit() / 2;
    // The extra pixel leaves room for the soft edge.
    const float reach = radius + 1;
    const PixelBox box =
        PixelBox::Between(glm::min(start, end) - reach, glm::max(start, end) + reach).Within(m_clips.back());
    const float length = glm::distance(start, end);
    if (box.IsEmpty() || !(radius > 0) || !std::isfinite(length)) {
        return;
    }
    // A piece of no length has no direction; a fixed one avoids dividing by zero and still draws a
    // dot.
    const Vector2 along = length > SMALLEST ? (end - start) / length : Vector2(1, 0);
    const Vector2 across(-along.y, along.x);
    // Where the previous piece began, measured along and across this one from its start. A
    // straight run of 3 pixels before it gives (-3, 0).
    const Vector2 back = ToPixels(before.value_or(from)) - start;
    // In the same measure, a length of 10 and a radius of 2 span -3 to 13 along and -3 to 3
    // across.
    const Rect points{-reach, -reach, length + 2 * reach, 2 * reach};
    m_list.AddFigure({.origin = start - (along + across) * reach,
                      .axes = {along * points.width, across * points.height},
                      .upright = false,
                      .bottomColour = Premultiplied(colour, m_opacity),
                      .topColour = Premultiplied(colour, m_opacity),
                      .points = points,
                      .extent = {glm::dot(back, along), glm::dot(back, across)},
                      .form = {radius, length, before ? 1 : 0, 0}});
    m_list.AddPiece(box, Shading::BLEND | Shading::SEGMENT);
}

void Painter::DrawStamp(const Rect& rect, Colour colour, std::uint64_t key, const std::function<Bitmap()>& rasterise) {
    Figure figure = FigureOf(rect, {.colour = colour});
    const PixelBox box = BoundsOf(rect, SHARP).Within(m_clips.back());
    if (box.IsEmpty() || IsBlank(figure)) {
        return;
    }
    const TexturePart& part = PictureCache::Instance().Stamp(key, rasterise);
    figure.texture = part.texture;
    figure.uv = part.uv;
    figure.extent = Vector2(UNLIMITED / 2);
    m_list.AddFigure(std::move(figure));
    m_list.AddPiece(box, Shading::BLEND | Shading::TEXTURE);
}

PixelBox Painter::BoundsOf(const Rect& rect, float margin) const {
    const Vector2 centre = ToPixels(rect.Centre());
    // Half the size of the upright box around the possibly turned rectangle: a 10 by 10 square
    // turned by 45 degrees reaches about 7.07 each way. A negative margin shrinks the box.
    const Vector2 reach = (glm::abs(m_axes[0] * rect.width) + glm::abs(m_axes[1] * rect.height)) / 2.0f + margin;
    return PixelBox::Between(centre - reach, centre + reach);
}

Figure Painter::FigureOf(const Rect& rect, const Paint& paint) const {
    const Vector2 size = glm::max(rect.Size(), 0.0f);
    const Vector2 extent = size * m_scale / 2.0f;
    const float scale = std::min(m_scale.x, m_scale.y);
    const float softness = std::max(paint.blur * scale, SHARP);
    // The radius stops at half the shorter side, so 40 by 20 pixels allow at most 10. Without an
    // outline the band is made so wide that it fills the shape.
    return {.origin = ToPixels(rect.Min()),
            .axes = {m_axes[0] * size.x, m_axes[1] * size.y},
            .margin = softness / glm::max(extent * 2.0f, SMALLEST),
            .upright = m_upright,
            .bottomColour = Premultiplied(paint.bottomColour.value_or(paint.colour), m_opacity),
            .topColour = Premultiplied(paint.colour, m_opacity),
            .points = Rect::Between(-extent, extent),
            .extent = extent,
            .form = {Clamp(paint.radius * scale, 0, std::min(extent.x, extent.y)),
                     paint.outline > 0 ? paint.outline * scale : UNLIMITED, softness, paint.sweep}};
}

void Painter::Draw(const Rect& rect, const Paint& paint, std::shared_ptr<const Texture> texture, const Rect& uv) {
    Figure figure = FigureOf(rect, paint);
    const Vector4 form = figure.form;
    const float softness = form.z;

    // An upright rectangle keeps to whole pixels, so that neighbours meet without a seam.
    const bool plain = m_upright && form.x <= 0 && paint.outline <= 0 && paint.blur <= 0 && paint.sweep >= 1 &&
                       std::min(figure.extent.x, figure.extent.y) >= SHARP;
    // A turned corner sticks out by up to 1.41 times the softness, hence the wider margin.
    const PixelBox box = BoundsOf(rect, plain ? 0 : softness * (m_upright ? 1.0f : 1.5f)).Within(m_clips.back());
    if (box.IsEmpty() || IsBlank(figure) || paint.sweep <= 0) {
        return;
    }
    figure.texture = std::move(texture);
    figure.uv = uv;
    if (plain) {
        figure.extent += 1;
    }
    const unsigned interior = InteriorShading(figure);
    // Edge pixels are partly covered, so they blend even when the figure is opaque.
    const unsigned edge = interior | Shading::BLEND | Shading::SHAPE | (paint.sweep < 1 ? Shading::SWEEP : 0);
    m_list.AddFigure(std::move(figure));
    if (plain) {
        m_list.AddPiece(box, interior);
        return;
    }

    const float band = softness + (paint.outline > 0 ? form.y : 0);
    // With radius 20, softness 0.5 and no outline, the inset is 0.5 + 19.5 * 0.293, about 6.2
    // pixels.
    const PixelBox inner = BoundsOf(rect, -band - std::max(form.x - band, 0.0f) * CORNER_INSET).Within(box);
    // A turned shape does not line up with pixel boxes, and a sweep cuts through a filled middle,
    // so these are shaded as edge throughout.
    if (!m_upright || inner.Area() < DrawList::SMALL_AREA || (paint.sweep < 1 && paint.outline <= 0)) {
        m_list.AddPiece(box, edge);
        return;
    }
    for (const PixelBox& strip : box.Without(inner)) {
        m_list.AddPiece(strip, edge);
    }
    // The middle of an outlined shape is empty and gets no piece.
    if (paint.outline <= 0) {
        m_list.AddPiece(inner, interior);
    }
}

} // namespace Engine
