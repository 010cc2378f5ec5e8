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
    static void Describe(Fields<Canvas>& fields);

    RectTransform& GetRect() const { return *Object().GetRect(); }

    /// The outermost canvas above this one, or itself.
    const Canvas& Root() const;

    Vector2 ReferenceResolution() const { return m_referenceResolution; }

    /// Screen pixels for each canvas unit.
    float ScaleFactor() const;

    /// The camera that the root stands in front of; empty for an overlay.
    Ref<Camera> WorldCamera() const;

    /// True when the root is not an overlay.
    bool IsInWorld() const { return Root().m_inWorld; }

    Sorting GetSorting() const { return {m_sortingLayer, m_sortingOrder}; }
    void SetSorting(Sorting sorting);

private:
    /// What a root overwrites, and gets back when it is moved into another canvas.
    struct Placement {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 position;
        Vector2 size;
        Vector3 scale;
    };

    void OnAttach() override;
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void OnLayout() override { Fit(); }

    void Fit();
    void Place(const Placement& placement);
    void StandBefore(const Camera& camera);

    Vector2 m_referenceResolution{1080, 1920};
    bool m_inWorld = false;
    SortingLayer m_sortingLayer = SortingLayer::DEFAULT;
    int m_sortingOrder = 0;
    std::optional<Placement> m_designed;
};

/// Fades everything below it and can take it out of the pointer's reach.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksPointer() const { return m_blocksPointer; }
    void SetBlocksPointer(bool blocks) { m_blocksPointer = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksPointer = true;
};

/// Hides, from the eye and from the pointer, whatever of its descendants lies outside its rectangle.
class Clip final : public Component {};

/// Keeps its rectangle inside the screen's safe area. Its parent is taken to fill the screen.
class SafeArea final : public Component {
private:
    void OnAttach() override { Fit(); }
    void OnUpdate() override { Fit(); }

    void Fit();
};

// Conversions for a rectangle on a canvas of either kind.
Vector2 ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint);
Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

} // namespace Engine
