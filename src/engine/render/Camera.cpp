/*
 * Converts points between the world, the viewport (0 to 1 across the picture) and pixels, and
 * keeps the list of cameras. The conversions rest on HalfExtent, which hides the difference
 * between orthographic and perspective views, and on PixelRect. Cameras join the list in OnAttach;
 * destroyed ones leave null entries, which Main skips and All removes.
 */
#include "engine/render/Camera.h"

#include "engine/base/RunStatic.h"
#include "engine/render/View.h"
#include "engine/runtime/Application.h"

namespace Engine {

namespace {

const Registration<Camera> CAMERA("Engine.Camera");

RunStatic<std::vector<Ref<Camera>>> s_cameras;

} // namespace

void Camera::Describe(Fields<Camera>& fields) {
    // The field of view is bound to a method, so a scene that sets it also makes the camera
    // perspective.
    fields.Add("size", &Camera::m_size)
        .Add("fit", &Camera::m_fit)
        .Add("fieldOfView", &Camera::UsePerspective)
        .Add("background", &Camera::m_background)
        .Add("mask", &Camera::m_mask)
        .Add("target", &Camera::m_target);
}

Camera::Camera() : m_keptView(std::make_unique<KeptView>()) {}

Camera::~Camera() = default;

Ref<Camera> Camera::Main() {
    // With several active main cameras, the one attached first wins.
    const auto main = std::ranges::find_if(*s_cameras, [](const Ref<Camera>& camera) {
        return camera && camera->IsActiveAndEnabled() && camera->Object().Tag() == "MainCamera";
    });
    return main == s_cameras->end() ? nullptr : *main;
}

std::vector<Ref<Camera>> Camera::All() {
    std::erase(*s_cameras, nullptr);
    return *s_cameras;
}

void Camera::OnAttach() {
    s_cameras->emplace_back(this);
}

float Camera::OrthographicSize() const {
    // Half the height that shows the whole fitted area. For a fit of 16 by 9, an aspect of 2 gives
    // 4.5, while an aspect of 1 needs 8 to get the width in.
    return m_fit ? std::max(m_fit->y, Ratio(m_fit->x, Aspect())) / 2 : m_size;
}

void Camera::SetOrthographicSize(float size) {
    m_size = size;
    // A fit left in place would override the new size.
    m_fit.reset();
}

void Camera::SetFieldOfView(float degrees) {
    // The tangent of half the angle is 0 at 0 degrees and has no bound towards 180.
    m_fieldOfView = Clamp(degrees, 1, 179);
}

void Camera::UsePerspective(float fieldOfView) {
    m_orthographic = false;
    SetFieldOfView(fieldOfView);
}

float Camera::Aspect() const {
    return m_aspect ? *m_aspect : Ratio(PixelSize().x, PixelSize().y);
}

Rect Camera::PixelRect() const {
    const Vector2 whole = m_target ? m_target->Size() : Screen::Size();
    return {m_viewport.x * whole.x, m_viewport.y * whole.y, m_viewport.width * whole.x, m_viewport.height * whole.y};
}

Vector2 Camera::HalfExtent(float distance) const {
    // Distance matters only in perspective: 90 degrees at distance 5 gives a half height of 5, and
    // with an aspect of 2 a half width of 10.
    const float height = m_orthographic ? OrthographicSize() : distance * std::tan(glm::radians(m_fieldOfView) / 2);
    return {height * Aspect(), height};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return WorldToViewportPoint(point) * Vector3(pixels.Size(), 1) + Vector3(pixels.Min(), 0);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorldPoint(
        {Ratio(point.x - pixels.x, pixels.width), Ratio(point.y - pixels.y, pixels.height), point.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    // The conjugate of a unit quaternion is its inverse, so this is the point in the camera's own
    // axes. Its z is the distance ahead, negative behind, and is passed on as the depth.
    const Vector3 seen = glm::conjugate(GetTransform().Rotation()) * (point - GetTransform().Position());
    const Vector2 half = HalfExtent(seen.z);
    return {(Ratio(seen.x, half.x) + 1) / 2, (Ratio(seen.y, half.y) + 1) / 2, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Undoes WorldToViewportPoint, given the same depth. In perspective a depth of 0 yields the
    // camera's own position, whatever x and y are.
    const Vector3 seen((Vector2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Matrix Camera::WorldToPixels() const {
    const Rect pixels = PixelRect();
    const Vector2 centre = pixels.Centre();
    const Vector2 half = HalfExtent(1);
    Matrix projection(0);
    projection[0].x = Ratio(pixels.width / 2, half.x);
    projection[1].y = Ratio(pixels.height / 2, half.y);
    // In column 2 the centre is multiplied by depth and w becomes the depth, so the later division
    // by w shrinks distant things round the centre. In column 3 the centre is a plain offset and w
    // stays 1. Either way the resulting z is 0.
    projection[m_orthographic ? 3 : 2] = Vector4(centre, 0, 1);
    const Matrix turn = glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
    // Translating the turn matrix applies the move first, then the rotation.
    return projection * glm::translate(turn, -GetTransform().Position());
}

void Camera::Render() {
    if (m_target) {
        m_keptView->Render(*this, *m_target);
    }
}

} // namespace Engine
