#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A sprite or, without one, a plain shape; either can have round corners, a border and a soft shadow.
class Image final : public Graphic {
public:
    /// Fields: sprite, keepAspect, slice, radius, bottomColour, border {colour, width}, shadow {colour, offset, blur},
    /// fill (none, horizontal, vertical or radial), fillAmount.
    static void Describe(Fields<Image>& fields);

    const Asset<Sprite>& GetSprite() const;
    void SetSprite(Asset<Sprite> sprite);
    void SetKeepAspect(bool keepAspect);

    /// From 0 to 1.
    float FillAmount() const;
    void SetFillAmount(float amount);

    void Draw(Painter& painter, const Rect& rect) override;
};

/// Shows a texture that may change, such as a video or a web page. Without one it draws nothing.
class RawImage final : public Graphic {
public:
    /// Fields: keepAspect, radius.
    static void Describe(Fields<RawImage>& fields);

    const std::shared_ptr<const Texture>& GetTexture() const;
    void SetTexture(std::shared_ptr<const Texture> texture);

    void Draw(Painter& painter, const Rect& rect) override;
};

} // namespace Engine
