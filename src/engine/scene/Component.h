#pragma once

#include "engine/resources/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A piece of behaviour on a scene object.
///
/// Its life: OnAttach; OnCreate and OnEnable when its object is first active; OnStart before its first update and
/// before it is first drawn; the updates of each frame, in the order that Runtime lists; OnDisable; OnDestroy. The
/// components of a template all have their fields before any of these calls. Children are created before their parent,
/// and the components of one object in the order written. An exception from a call is logged and ends that call alone.
class Component : public Tracked {
public:
    /// Not available in the constructor.
    SceneObject& Object() const { return *m_object; }
    Transform& GetTransform() const { return m_object->GetTransform(); }

    template <class T>
    Ref<T> GetComponent() const {
        return m_object->GetComponent<T>();
    }

    /// The name that the class was registered under, such as "LmCore.UI.PopUpInfo"; empty when it was not.
    std::string_view FullTypeName() const;

    bool IsEnabled() const { return m_enabled; }
    bool IsActiveAndEnabled() const { return m_enabled && m_object->IsActive(); }

    /// A disabled component gets no updates. Its routines go on.
    void SetEnabled(bool enabled);

    /// Runs the routine up to its first wait before returning. It ends when the object is switched off or this
    /// component is destroyed. On an object that is already off nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Like the SceneObject operations of the same names, for this component alone.
    void Destroy();
    void DestroyNow();

protected:
    /// Runs whether or not the object is active. For engine components that others rely on during their creation.
    virtual void OnAttach() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    virtual void OnLayout() {}
    virtual void OnDisable() {}

    /// Only runs when OnCreate did. Handles to this component and its relatives still test true inside it.
    virtual void OnDestroy() {}

    /// The application goes to the background, or comes back. A resume is also delivered at start.
    virtual void OnPause(bool /*paused*/) {}

    /// The application is about to end. The scene is then released without OnDisable or OnDestroy.
    virtual void OnQuit() {}

private:
    friend class World;

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_dying = false;
};

/// Switches the object of `target`, a Ref to an object or a component, on or off. An empty Ref is skipped.
template <class T>
void SetActive(const Ref<T>& target, bool active) {
    if (!target) {
        return;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        target->SetActive(active);
    } else {
        target->Object().SetActive(active);
    }
}

/// A component class as templates know it.
struct ComponentType {
    std::string_view fullName;
    const std::type_info* type;
    std::unique_ptr<Component> (*create)();
    const FieldTable& (*fields)(); ///< Null for a class that describes nothing.

    static void Register(const ComponentType& type);

    /// Null when the class is not registered.
    static const ComponentType* Of(const std::type_info& type);

    /// By full name, or by the part after the last dot when only one class has it. Null when there is none.
    static const ComponentType* Named(std::string_view name);
};

/// Makes a component class known to templates. One of these stands in the class's source file:
///
///     const Engine::Registration<PopUpInfo> POP_UP_INFO("LmCore.UI.PopUpInfo");
template <std::derived_from<Component> T>
struct Registration {
    explicit Registration(std::string_view fullName) noexcept {
        ComponentType type{fullName, &typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
        if constexpr (Described<T>) {
            type.fields = &FieldsOf<T>;
        }
        ComponentType::Register(type);
    }
};

} // namespace Engine
