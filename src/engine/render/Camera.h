#pragma once

#include "engine/base/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Looks along its object's +z at the lines, sprites and canvases of the layers in its mask. The camera tagged
/// "MainCamera" fills the screen; one with a target draws into that texture, and only what has changed since.
class Camera final : public Component {
public:
    /// Fields: size, fit, fieldOfView (which makes it a perspective camera), background, mask, target.
    static void Describe(Fields<Camera>& fields);

    static Ref<Camera> Main();

    bool IsOrthographic() const;

    /// Half the height of the view in world units. With a `fit` of [width, height] it follows the aspect so that this
    /// much of the world is always in view.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    /// Vertical, in degrees.
    float FieldOfView() const;
    void SetFieldOfView(float degrees);

    /// Width over height; that of its pixels until it is set.
    float Aspect() const;
    void SetAspect(float aspect);

    Colour BackgroundColour() const;
    void SetBackgroundColour(Colour colour);
    LayerMask Mask() const;
    void SetMask(LayerMask mask);

    const std::shared_ptr<Texture>& Target() const;
    void SetTarget(std::shared_ptr<Texture> target);

    /// Of the target, or else of the screen.
    Vector2 PixelSize() const;

    // Screen points are in this camera's pixels and viewport points in shares, both from the lower-left corner. Their
    // z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;

    /// Brings the target up to date now. The runtime does this each frame.
    void Render();

    /// Raised each frame with the target, after it has been brought up to date.
    Event<const std::shared_ptr<Texture>&> Rendered;
};

} // namespace Engine
