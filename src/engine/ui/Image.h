#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// How an image shows only a share of itself: from the left, from the bottom, or clockwise from the top.
enum class Fill { NONE, HORIZONTAL, VERTICAL, RADIAL };

constexpr std::string_view NamesOf(Fill) {
    return "none horizontal vertical radial";
}

/// A sprite or, without one, a plain shape; either can have round corners, a border and a soft shadow.
class Image final : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const Asset<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<Sprite> sprite) { m_sprite = std::move(sprite); }
    void SetKeepAspect(bool keepAspect) { m_keepAspect = keepAspect; }

    /// From 0 to 1.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }

    void Draw(Painter& painter, const Rect& rect) override;

private:
    void DrawSliced(Painter& painter, const Rect& rect) const;

    Asset<Sprite> m_sprite;
    bool m_keepAspect = false;
    Vector4 m_slice{0}; ///< The sprite's left, top, right and bottom margins, which are not stretched.
    float m_radius = 0;
    std::optional<Colour> m_bottomColour;
    Border m_border;
    Shadow m_shadow;
    Fill m_fill = Fill::NONE;
    float m_fillAmount = 1;
};

/// Shows a texture that may change, such as a video or a web page. Without one it draws nothing.
class RawImage final : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const std::shared_ptr<const Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { m_texture = std::move(texture); }

    void Draw(Painter& painter, const Rect& rect) override;

private:
    std::shared_ptr<const Texture> m_texture;
    bool m_keepAspect = false;
    float m_radius = 0;
};

} // namespace Engine
