#pragma once

#include "engine/base/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Engine {

class KeptView;

/// Looks along its object's +z at the lines, sprites and canvases of the layers in its mask. The camera tagged
/// "MainCamera" fills the screen; one with a target draws into that texture, and only what has changed since.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    Camera();
    ~Camera() override;

    static Ref<Camera> Main();

    /// The cameras that exist, in order of creation.
    static std::vector<Ref<Camera>> All();

    bool IsOrthographic() const { return m_orthographic; }

    /// Half the height of the view in world units. With a `fit` of [width, height] it follows the aspect so that this
    /// much of the world is always in view.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);

    /// Width over height; that of its pixels until it is set.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }

    Colour BackgroundColour() const { return m_background; }
    void SetBackgroundColour(Colour colour) { m_background = colour; }
    LayerMask Mask() const { return m_mask; }
    void SetMask(LayerMask mask) { m_mask = mask; }

    const std::shared_ptr<Texture>& Target() const { return m_target; }
    void SetTarget(std::shared_ptr<Texture> target) { m_target = std::move(target); }

    /// The part of the target, or of the screen, that it draws into, in shares from the lower-left corner. The rest
    /// keeps the background.
    Rect Viewport() const { return m_viewport; }
    void SetViewport(const Rect& viewport) { m_viewport = viewport; }

    /// Of its viewport, in the pixels of the target, or else of the screen.
    Rect PixelRect() const;
    Vector2 PixelSize() const { return PixelRect().Size(); }

    // Screen points are in the pixels of the target or screen, and viewport points in shares of the viewport, both from
    // the lower-left corner. Their z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;

    /// From world space to the pixels of the target or screen, which are x and y divided by w.
    Matrix WorldToPixels() const;

    /// Brings the target up to date now. The runtime does this each frame.
    void Render();

    /// Raised each frame with the target, after it has been brought up to date.
    Event<const std::shared_ptr<Texture>&> Rendered;

private:
    void OnAttach() override;
    void UsePerspective(float fieldOfView);

    /// Half the width and height of what is in view at that distance.
    Vector2 HalfExtent(float distance) const;

    bool m_orthographic = true;
    float m_size = 5;
    std::optional<Vector2> m_fit;
    float m_fieldOfView = 60;
    std::optional<float> m_aspect;
    Rect m_viewport{0, 0, 1, 1};
    Colour m_background = Colour::Black();
    LayerMask m_mask;
    std::shared_ptr<Texture> m_target;
    std::unique_ptr<KeptView> m_keptView;
};

} // namespace Engine
