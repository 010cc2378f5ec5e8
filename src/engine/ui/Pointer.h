#pragma once

#include "engine/scene/Call.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct PointerEvent {
    Vector2 position; ///< In screen pixels.
    Vector2 delta;
};

/// Mixed into a component that answers the pointer inside its object's rectangle.
///
/// Events go to the handlers of the topmost object that is hit or, when it has none, of its nearest ancestor that has.
/// Drag and up go to the object that got the down; a click is an up while still over it.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    virtual ~PointerHandler() = default;
};

/// Lets a template answer pointer events.
class PointerTrigger final : public Component, public PointerHandler {
public:
    static void Describe(Fields<PointerTrigger>& fields);

private:
    void OnPointerEnter(const PointerEvent&) override { m_onEnter(); }
    void OnPointerExit(const PointerEvent&) override { m_onExit(); }
    void OnPointerDown(const PointerEvent&) override { m_onDown(); }
    void OnPointerUp(const PointerEvent&) override { m_onUp(); }
    void OnPointerClick(const PointerEvent&) override { m_onClick(); }

    Call m_onEnter;
    Call m_onExit;
    Call m_onDown;
    Call m_onUp;
    Call m_onClick;
};

namespace Pointer {

/// The topmost object at a screen point that has a pointer handler or a graphic that blocks the pointer.
Ref<SceneObject> HitTest(Vector2 screenPoint);

/// The control that the latest press landed on; empty when it landed on none.
Ref<SceneObject> Selected();

/// For the runtime: turns this frame's input into pointer events.
void Dispatch();

} // namespace Pointer

} // namespace Engine
