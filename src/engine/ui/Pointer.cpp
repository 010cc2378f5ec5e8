/*
 * Turns the state of the pointer into calls on handler components. Dispatch searches the scene for
 * the object drawn last under the pointer, climbs to the nearest ancestor with an enabled handler
 * and compares that with the hovered object. It then sends exit and enter, drag, up and click, and
 * down, in that order. The hovered, pressed and selected objects are remembered between calls, and
 * Send delivers the events.
 */
#include "engine/ui/Pointer.h"

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/runtime/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

const Registration<PointerTrigger> POINTER_TRIGGER("Engine.PointerTrigger");

Ref<SceneObject> s_hovered;
Ref<SceneObject> s_pressed;
Ref<SceneObject> s_selected;
RunStatic<Vector2> s_lastPosition;

template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.GetComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

bool HasHandler(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsEnabled() && dynamic_cast<PointerHandler*>(component.get());
    });
}

bool StopsPointer(const SceneObject& object) {
    const Graphic* graphic = Enabled<Graphic>(object);
    return (graphic && graphic->BlocksPointer()) || HasHandler(object);
}

/// Finds, of all that stops the pointer at one point, what is drawn last.
class HitSearch {
public:
    explicit HitSearch(Vector2 point) : m_point(point) {
        for (SceneObject* root : Scenes::Roots()) {
            Visit(*root, std::nullopt);
        }
    }

    SceneObject* Topmost() const { return m_topmost; }

private:
    struct Depth {
        bool overlay = false;
        Sorting sorting;

        auto operator<=>(const Depth&) const = default;
    };

    bool Covers(const SceneObject& object) const {
        return object.GetRect() && ContainsScreenPoint(*object.GetRect(), m_point);
    }

    /// `depth` is that of the nearest canvas above, if there is one.
    void Visit(SceneObject& object, std::optional<Depth> depth) {
        if (!object.IsActive()) {
            return;
        }
        if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
            if (!canvas->IsEnabled()) {
                return;
            }
            // A nested canvas replaces the depth of the outer one for its subtree. `overlay` is
            // compared first, so a canvas outside the world beats one inside it whatever their
            // sorting.
            depth = {!canvas->IsInWorld(), canvas->GetSorting()};
        }
        const CanvasGroup* group = Enabled<CanvasGroup>(object);
        // Returning here leaves out the descendants too: a group that lets the pointer through
        // does so for its whole subtree, and a clip hides what lies under it wherever the point is
        // outside its rectangle.
        if ((group && !group->BlocksPointer()) || (Enabled<Clip>(object) && !Covers(object))) {
            return;
        }
        // Parents are visited before children and siblings in order, so `>=` lets the later one
        // win at equal depth. Objects under no canvas have no depth and are not hit.
        if (depth && (!m_topmost || *depth >= m_topmostDepth) && StopsPointer(object) && Covers(object)) {
            m_topmost = &object;
            m_topmostDepth = *depth;
        }
        for (SceneObject* child : object.Children()) {
            Visit(*child, depth);
        }
    }

    Vector2 m_point;
    SceneObject* m_topmost = nullptr;
    Depth m_topmostDepth;
};

Ref<SceneObject> ReceiverAt(Vector2 screenPoint) {
    SceneObject* object = HitSearch(screenPoint).Topmost();
    while (object && !HasHandler(*object)) {
        object = object->Parent();
    }
    return object;
}

void Send(const Ref<SceneObject>& object, void (PointerHandler::*message)(const PointerEvent&),
          const PointerEvent& event) {
    if (!object) {
        return;
    }
    // A handler may add or destroy components, or the whole object.
    std::vector<Ref<Component>> components;
    for (const auto& component : object->Components()) {
        components.emplace_back(component.get());
    }
    for (const Ref<Component>& component : components) {
        auto* handler = dynamic_cast<PointerHandler*>(component.Get());
        // Checked just before the call, since an earlier handler may have disabled this component.
        if (handler && component->IsActiveAndEnabled()) {
            Guarded([&] { (handler->*message)(event); });
        }
    }
}

void Press(const PointerEvent& event) {
    s_pressed = s_hovered;
    // Selection follows the press: landing on anything but an enabled Selectable clears it.
    s_selected = s_pressed && Enabled<Selectable>(*s_pressed) ? s_pressed : nullptr;
    Send(s_pressed, &PointerHandler::OnPointerDown, event);
}

void Release(const PointerEvent& event) {
    const Ref<SceneObject> pressed = std::exchange(s_pressed, nullptr);
    Send(pressed, &PointerHandler::OnPointerUp, event);
    // Both are empty when nothing was pressed and nothing is hovered; Send ignores that.
    if (pressed == s_hovered) {
        Send(pressed, &PointerHandler::OnPointerClick, event);
    }
}

} // namespace

void PointerTrigger::Describe(Fields<PointerTrigger>& fields) {
    fields.Add("onEnter", &PointerTrigger::m_onEnter)
        .Add("onExit", &PointerTrigger::m_onExit)
        .Add("onDown", &PointerTrigger::m_onDown)
        .Add("onUp", &PointerTrigger::m_onUp)
        .Add("onClick", &PointerTrigger::m_onClick);
}

Ref<SceneObject> Pointer::HitTest(Vector2 screenPoint) {
    return HitSearch(screenPoint).Topmost();
}

Ref<SceneObject> Pointer::Selected() {
    return s_selected;
}

void Pointer::Dispatch() {
    const Vector2 position = Input::PointerPosition();
    // The stored position is replaced before the early return below, so the delta spans just one
    // call.
    const PointerEvent event{position, position - std::exchange(*s_lastPosition, position)};
    const bool moved = event.delta != Vector2(0);
    // A resting pointer that is neither held nor just released has nothing to report, so the
    // search through the scene is skipped and the hovered object stays as it was.
    if (!moved && !Input::IsPointerHeld() && !Input::WasPointerReleased()) {
        return;
    }
    if (const Ref<SceneObject> receiver = ReceiverAt(position); receiver != s_hovered) {
        // `s_hovered` already names the new object while the exit handlers of the old one run.
        Send(std::exchange(s_hovered, receiver), &PointerHandler::OnPointerExit, event);
        Send(receiver, &PointerHandler::OnPointerEnter, event);
    }
    if (moved) {
        Send(s_pressed, &PointerHandler::OnPointerDrag, event);
    }
    // Releasing comes first so that the object pressed earlier gets its up before Press overwrites
    // `s_pressed`.
    if (Input::WasPointerReleased()) {
        Release(event);
    }
    if (Input::WasPointerPressed()) {
        Press(event);
    }
}

} // namespace Engine
