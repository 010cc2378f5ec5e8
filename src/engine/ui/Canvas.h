#pragma once

#include "engine/render/Camera.h"

namespace Engine {

/// Draws the graphics below it, in hierarchy order, at one place in the sorting order.
///
/// A root canvas sizes its own rectangle to the screen, in units scaled so that the reference resolution just fits. As
/// an overlay its world space is the screen's pixels and it is drawn over the camera's picture; with `inWorld` it
/// stands 10 units in front of the main camera and is sorted together with lines and sprites. A canvas inside another
/// only gives its graphics a sorting of their own.
class Canvas final : public Component {
public:
    /// Fields: referenceResolution (1080 x 1920), inWorld, sortingLayer, sortingOrder.
    static void Describe(Fields<Canvas>& fields);

    RectTransform& GetRect() const { return *Object().GetRect(); }

    /// The outermost canvas above this one, or itself.
    const Canvas& Root() const;

    Vector2 ReferenceResolution() const;

    /// Screen pixels for each canvas unit.
    float ScaleFactor() const;

    /// The camera that the root stands in front of; empty for an overlay.
    Ref<Camera> WorldCamera() const;

    Sorting GetSorting() const;
    void SetSorting(Sorting sorting);
};

/// Fades everything below it and can take it out of the pointer's reach.
class CanvasGroup final : public Component {
public:
    /// Fields: alpha, interactable, blocksPointer.
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const;
    void SetAlpha(float alpha);
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool BlocksPointer() const;
    void SetBlocksPointer(bool blocks);
};

/// Hides, from the eye and from the pointer, whatever of its descendants lies outside its rectangle.
class Clip final : public Component {};

/// Keeps its rectangle inside the screen's safe area.
class SafeArea final : public Component {};

// Conversions for a rectangle on a canvas of either kind.
Vector2 ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint);
Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

} // namespace Engine
