#pragma once

#include "engine/scene/Scheduler.h"

namespace Engine {

/// Owns every scene object and makes the life-cycle calls. Internal to the engine: the game works through SceneObject,
/// Component and Scenes.
class World {
public:
    enum class Step { FIXED_UPDATE, UPDATE, ANIMATE, LATE_UPDATE, LAYOUT };

    static World& Get();

    Scheduler& Routines() { return m_scheduler; }
    std::vector<SceneObject*>& Roots() { return m_roots; }

    /// A new object that stays dormant, whatever its switch says, until RefreshActive is called on it.
    SceneObject& NewObject(std::string name, SceneObject* parent, bool withRect);
    static void SetScene(SceneObject& root, std::string scene) { root.m_scene = std::move(scene); }
    static void SetSwitch(SceneObject& dormant, bool on) { dormant.m_activeSelf = on; }

    /// Gives the object a component without making any call on it.
    static Component& Install(SceneObject& object, std::unique_ptr<Component> component);
    static void Attach(Component& component);

    // These make whatever calls are owed after a switch or a parent has changed. They are safe to re-enter.
    void RefreshActive(SceneObject& object);
    void Refresh(Component& component);

    void DestroyLater(const Ref<SceneObject>& object) { m_doomedObjects.push_back(object); }
    void DestroyLater(const Ref<Component>& component) { m_doomedComponents.push_back(component); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyDoomed();

    void StartNewComponents();
    void Run(Step step);
    void DeliverPause(bool paused);
    void DeliverQuit();

    /// Frees what has been destroyed. Only called between frames.
    void Collect();

    /// Frees everything, without any life-cycle call.
    void Release();

private:
    static std::vector<Component*> ComponentsOf(const SceneObject& object);
    void UpdateActiveFlags(SceneObject& object, std::vector<SceneObject*>& changed);
    static void MarkDying(SceneObject& object, std::vector<SceneObject*>& marked);
    void Retire(Component& component);
    void Bury(SceneObject& object);

    template <class Visit>
    void ForEachCreated(Visit visit);

    Scheduler m_scheduler;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<SceneObject*> m_roots;
    std::vector<Component*> m_created;
    std::vector<Ref<SceneObject>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
    bool m_hasDead = false;
};

} // namespace Engine
