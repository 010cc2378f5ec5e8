/*
 * Fits root canvases to the screen and other rectangles to its safe area, and converts points
 * between screen and canvas. The outermost canvas decides the scale and the camera for those
 * nested in it, so most questions first climb to the root. Fitting is repeated in each update,
 * which lets a canvas follow a resized screen, a moving camera or a new parent.
 */
#include "engine/ui/Canvas.h"

#include "engine/runtime/Application.h"

#include <stdexcept>

namespace Engine {

namespace {

const Registration<Canvas> CANVAS("Engine.Canvas");
const Registration<CanvasGroup> CANVAS_GROUP("Engine.CanvasGroup");
const Registration<Clip> CLIP("Engine.Clip");
const Registration<SafeArea> SAFE_AREA("Engine.SafeArea");

constexpr float CAMERA_DISTANCE = 10;

Vector2 ScreenSize() {
    // At least one pixel each way, so that the scale is never zero and can be divided by.
    return glm::max(Screen::Size(), Vector2(1));
}

Ref<Camera> CameraOf(const RectTransform& rect) {
    const Ref<Canvas> canvas = rect.Object().GetComponentInParents<Canvas>();
    return canvas ? canvas->WorldCamera() : nullptr;
}

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("referenceResolution", &Canvas::m_referenceResolution)
        .Add("inWorld", &Canvas::m_inWorld)
        .Add("sortingLayer", &Canvas::m_sortingLayer)
        .Add("sortingOrder", &Canvas::m_sortingOrder);
}

const Canvas& Canvas::Root() const {
    const SceneObject* parent = Object().Parent();
    // The search starts at the parent, since starting here could find this canvas again and never
    // end.
    const Ref<Canvas> above = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

float Canvas::ScaleFactor() const {
    const Vector2 scale = ScreenSize() / glm::max(Root().m_referenceResolution, Vector2(1));
    // The smaller ratio wins, so the canvas is never smaller than its reference. With 1080 by 1920
    // on a screen of 1440 by 1920 the scale is 1, and the canvas is 1440 by 1920 units.
    return std::min(scale.x, scale.y);
}

Ref<Camera> Canvas::WorldCamera() const {
    return IsInWorld() ? Camera::Main() : nullptr;
}

void Canvas::SetSorting(Sorting sorting) {
    m_sortingLayer = sorting.layer;
    m_sortingOrder = sorting.order;
}

void Canvas::OnAttach() {
    // GetRect dereferences the rectangle unchecked, so a canvas without one is refused here.
    if (!Object().GetRect()) {
        throw std::logic_error("The canvas \"" + Object().Name() + "\" has no rect");
    }
    Fit();
}

void Canvas::Fit() {
    const RectTransform* rect = Object().GetRect();
    if (!rect) {
        return;
    }
    if (&Root() != this) {
        // The designed placement is given back once and then forgotten, so later changes to a
        // nested canvas are not overwritten in each frame.
        if (m_designed) {
            Place(*std::exchange(m_designed, std::nullopt));
        }
        return;
    }
    // Must be saved before the first Place below, which overwrites these very values.
    if (!m_designed) {
        m_designed = {rect->AnchorMin(),        rect->AnchorMax(), rect->Pivot(),
                      rect->AnchoredPosition(), rect->SizeDelta(), rect->LocalScale()};
    }
    const float scale = ScaleFactor();
    // The anchors left out are both zero and so coincide, which makes the size delta the whole
    // size. Size times scale is the screen in pixels.
    Place({.pivot = Vector2(0.5f), .size = ScreenSize() / scale, .scale = Vector3(scale)});
    if (const Ref<Camera> camera = WorldCamera()) {
        StandBefore(*camera);
    } else {
        // With the pivot in the middle, this puts the lower left corner at the world's origin.
        GetRect().SetPosition(Vector3(ScreenSize() * 0.5f, 0));
    }
}

void Canvas::Place(const Placement& placement) {
    RectTransform& rect = GetRect();
    rect.SetAnchorMin(placement.anchorMin);
    rect.SetAnchorMax(placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetAnchoredPosition(placement.position);
    rect.SetSizeDelta(placement.size);
    rect.SetLocalScale(placement.scale);
}

void Canvas::StandBefore(const Camera& camera) {
    const Vector3 centre = camera.ViewportToWorldPoint({0.5f, 0.5f, CAMERA_DISTANCE});
    const Vector3 top = camera.ViewportToWorldPoint({0.5f, 1, CAMERA_DISTANCE});
    RectTransform& rect = GetRect();
    rect.SetPosition(centre);
    rect.SetRotation(camera.GetTransform().Rotation());
    // Replaces the pixel scale. Centre to top is half the visible height at that distance: if it
    // is 5 and the canvas is 1920 units high, the scale is 10 / 1920.
    rect.SetLocalScale(Vector3(2 * glm::distance(centre, top) / rect.SizeDelta().y));
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::SetAlpha)
        .Add("interactable", &CanvasGroup::m_interactable)
        .Add("blocksPointer", &CanvasGroup::m_blocksPointer);
}

void SafeArea::Fit() {
    if (RectTransform* rect = Object().GetRect()) {
        const Rect safe = Screen::SafeArea();
        // Anchors are shares of the parent: a safe area that starts 120 pixels up a screen of 2400
        // gives 0.05. Offsets are left alone and act as margins.
        rect->SetAnchorMin(safe.Min() / ScreenSize());
        rect->SetAnchorMax(safe.Max() / ScreenSize());
    }
}

Vector2 ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint) {
    const Ref<Camera> camera = CameraOf(rect);
    // The depth must be the one at which StandBefore places the canvas, or the point would miss
    // its plane under a perspective camera.
    const Vector3 world = camera ? camera->ScreenToWorldPoint({screenPoint, CAMERA_DISTANCE}) : Vector3(screenPoint, 0);
    return rect.InverseTransformPoint(world);
}

Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint) {
    const Ref<Camera> camera = CameraOf(rect);
    const Vector3 world = rect.TransformPoint({localPoint, 0});
    return camera ? camera->WorldToScreenPoint(world) : world;
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    // A rectangle that is scaled to nothing maps every point to its own origin.
    const Vector3 scale = rect.WorldScale();
    return scale.x != 0 && scale.y != 0 && rect.LocalRect().Contains(ScreenToLocalPoint(rect, screenPoint));
}

} // namespace Engine
