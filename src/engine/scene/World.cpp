/*
 * Keeps the scene's objects and components in memory and drives them from creation through start,
 * frame steps and destruction. Activity changes and destruction both end in Refresh, which
 * compares what a component should be doing with what it was last told and makes the missing
 * calls. Those calls can re-enter this class, so flags are set before each call and lists are
 * copied or walked by index. Destroyed objects and components are only marked as expired at first;
 * their memory stays valid until Collect, which must not run during a walk over the created
 * components.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Engine {

World& World::Get() {
    static World s_world;
    return s_world;
}

SceneObject& World::NewObject(std::string name, SceneObject* parent, bool withRect) {
    SceneObject& object = *m_objects.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    std::unique_ptr<Transform> transform = withRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    object.m_transform = transform.get();
    object.m_rect = withRect ? static_cast<RectTransform*>(transform.get()) : nullptr;
    // The transform has to be the first component installed, because ComponentsOf skips index 0.
    Install(object, std::move(transform));
    object.m_scene = Scenes::ActiveName();
    object.m_parent = parent;
    object.m_layer = parent ? parent->m_layer : Layer::DEFAULT;
    object.Siblings().push_back(&object);
    return object;
}

Component& World::Install(SceneObject& object, std::unique_ptr<Component> component) {
    component->m_object = &object;
    return *object.m_components.emplace_back(std::move(component));
}

void World::Attach(Component& component) {
    Guarded([&component] { component.OnAttach(); });
}

// Returns a copy, so that a life-cycle call may add or remove components while the caller loops.
// The pointers stay valid because removed components are kept until Collect.
std::vector<Component*> World::ComponentsOf(const SceneObject& object) {
    // The transform is left out: it has no life of its own.
    std::vector<Component*> components;
    for (const auto& component : object.Components().subspan(1)) {
        components.push_back(component.get());
    }
    return components;
}

// Settles the flags of the whole subtree before the first call, so that no callback sees it half
// switched. Children come before their parent in the list and get their calls first.
void World::RefreshActive(SceneObject& object) {
    std::vector<SceneObject*> changed;
    UpdateActiveFlags(object, changed);
    for (const SceneObject* each : changed) {
        for (Component* component : ComponentsOf(*each)) {
            Refresh(*component);
        }
    }
}

void World::UpdateActiveFlags(SceneObject& object, std::vector<SceneObject*>& changed) {
    const bool active = object.m_activeSelf && (!object.m_parent || object.m_parent->m_active);
    // If this flag does not change, nothing below it can change on its account, so the walk stops
    // here. A child whose own switch is off is likewise passed over when its parent goes on or
    // off.
    if (active == object.m_active || object.m_dying) {
        return;
    }
    object.m_active = active;
    for (SceneObject* child : object.m_children) {
        UpdateActiveFlags(*child, changed);
    }
    if (!active) {
        for (const auto& component : object.m_components) {
            m_scheduler.StopAllOf(*component);
        }
    }
    changed.push_back(&object);
}

// Safe to repeat: it makes a call only when the wanted state differs from the recorded one.
// OnCreate needs an active object but not an enabled component, so a disabled component is still
// created.
void World::Refresh(Component& component) {
    const auto mayRun = [&component] {
        return component.m_object->m_active && !component.m_dying && !component.m_object->m_dying;
    };
    if (!component.m_created && mayRun()) {
        // Set before the call, so that a nested Refresh from OnCreate does not create the
        // component twice.
        component.m_created = true;
        m_created.push_back(&component);
        Guarded([&component] { component.OnCreate(); });
    }
    // Conditions are tested again here because OnCreate may have disabled or destroyed the
    // component or switched off its object.
    const bool running = component.m_created && component.m_enabled && mayRun();
    if (running != component.m_running) {
        component.m_running = running;
        Guarded([&component, running] { running ? component.OnEnable() : component.OnDisable(); });
    }
}

void World::MarkDying(SceneObject& object, std::vector<SceneObject*>& marked) {
    if (object.m_dying) {
        return;
    }
    object.m_dying = true;
    marked.push_back(&object);
    for (SceneObject* child : object.m_children) {
        MarkDying(*child, marked);
    }
}

// Marks the whole subtree first, so that a nested destroy of any object in it finds nothing to do.
// Components are then retired from the parent down, and objects are buried in reverse, children
// before parents.
void World::DestroyNow(SceneObject& object) {
    std::vector<SceneObject*> dying;
    MarkDying(object, dying);
    for (const SceneObject* each : dying) {
        for (Component* component : ComponentsOf(*each)) {
            Retire(*component);
        }
    }
    std::for_each(dying.rbegin(), dying.rend(), [this](SceneObject* each) { Bury(*each); });
}

void World::Retire(Component& component) {
    if (component.m_dying) {
        return;
    }
    component.m_dying = true;
    // With m_dying set, Refresh can no longer create or enable; it only makes the OnDisable owed
    // to a running component. OnDisable thus precedes OnDestroy, and a component that was never
    // created gets neither.
    Refresh(component);
    if (component.m_created) {
        Guarded([&component] { component.OnDestroy(); });
    }
}

void World::Bury(SceneObject& object) {
    // Any children still here were added by an OnDestroy.
    for (SceneObject* child : std::vector(object.m_children)) {
        DestroyNow(*child);
    }
    for (const auto& component : object.m_components) {
        component->Expire();
    }
    std::erase(object.Siblings(), &object);
    object.m_parent = nullptr;
    object.m_active = false;
    object.Expire();
    m_hasDead = true;
}

void World::DestroyNow(Component& component) {
    if (component.m_dying || &component == component.m_object->m_transform) {
        return;
    }
    Retire(component);
    component.Expire();
    auto& owned = component.m_object->m_components;
    // Looked up only after Retire, since OnDestroy may have changed the component list.
    const auto slot = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    // Ownership moves to the dead list instead of ending here, as the component may be running one
    // of its own methods and m_created still points to it.
    m_deadComponents.push_back(std::move(*slot));
    owned.erase(slot);
    m_hasDead = true;
}

void World::DestroyDoomed() {
    const auto destroyAll = [this](auto& doomed) {
        // The list is emptied before the calls, so whatever an OnDestroy queues lands in a fresh
        // list and is handled by the next round of the outer loop.
        for (const auto& target : std::exchange(doomed, {})) {
            if (target) {
                DestroyNow(*target);
            }
        }
    };
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        destroyAll(m_doomedComponents);
        destroyAll(m_doomedObjects);
    }
}

template <class Visit>
void World::ForEachCreated(Visit visit) {
    // By index: the calls create further components, which are visited too.
    for (std::size_t i = 0; i < m_created.size(); ++i) {
        Guarded([&] { visit(*m_created[i]); });
    }
}

void World::StartNewComponents() {
    // A start can switch on an older component that has not started yet, so go on until a pass starts none.
    for (bool anyStarted = true; std::exchange(anyStarted, false);) {
        ForEachCreated([&anyStarted](Component& component) {
            if (component.m_running && !component.m_started) {
                // Set before OnStart, so that a start that throws is not tried again on the next
                // pass.
                component.m_started = true;
                anyStarted = true;
                component.OnStart();
            }
        });
    }
}

void World::Run(Step step) {
    // Must keep the order of Step, whose value is the index.
    constexpr std::array CALLS = {&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnAnimate,
                                  &Component::OnLateUpdate, &Component::OnLayout};
    ForEachCreated([call = CALLS.at(static_cast<std::size_t>(step))](Component& component) {
        // A component enabled during a step has not started yet, so it gets no step calls until
        // StartNewComponents has run.
        if (component.m_running && component.m_started) {
            (component.*call)();
        }
    });
}

void World::DeliverPause(bool paused) {
    ForEachCreated([paused](Component& component) {
        if (component.m_running) {
            component.OnPause(paused);
        }
    });
}

void World::DeliverQuit() {
    ForEachCreated([](Component& component) {
        // Unlike a pause, quitting also reaches components that are disabled or inactive.
        if (!component.m_dying) {
            component.OnQuit();
        }
    });
}

void World::Collect() {
    m_scheduler.Collect();
    if (!std::exchange(m_hasDead, false)) {
        return;
    }
    // Must come before anything is freed, because IsAlive reads the component itself.
    std::erase_if(m_created, [](const Component* component) { return !component->IsAlive(); });

    // Moved out first, so that a destructor finds the lists in order.
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    // Declared after deadObjects and so destroyed before it: separately removed components go
    // before the objects.
    const auto deadComponents = std::exchange(m_deadComponents, {});
    for (auto& object : m_objects) {
        if (!object->IsAlive()) {
            deadObjects.push_back(std::move(object));
        }
    }
    std::erase(m_objects, nullptr);
}

// Everything is marked dying and expired by hand, which lets Collect free it all without OnDisable
// or OnDestroy.
void World::Release() {
    for (const auto& object : m_objects) {
        object->m_dying = true;
        object->m_active = false;
        object->Expire();
        for (const auto& component : object->m_components) {
            component->m_dying = true;
            component->Expire();
        }
    }
    m_roots.clear();
    m_doomedObjects.clear();
    m_doomedComponents.clear();
    m_hasDead = true;
    Collect();
}

} // namespace Engine
