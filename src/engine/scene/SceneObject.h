#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layers.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class RectTransform;
class Transform;

/// Whether a search also looks at objects that are switched off.
enum class Search { ACTIVE_ONLY, INCLUDE_INACTIVE };

/// A named node of the scene that carries a transform and components.
///
/// The scene owns it and everyone else holds a Ref. Plain pointers and references to objects and components stay
/// valid until the frame is over, even across an immediate destroy, and must not be kept longer.
class SceneObject final : public Tracked {
public:
    /// A new active object, last among the children of `parent` or among the roots of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

    /// The same with a RectTransform that fills its parent.
    static Ref<SceneObject> CreateRect(std::string name, const Ref<SceneObject>& parent = nullptr);

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer) { m_layer = layer; }

    Transform& GetTransform() const { return *m_transform; }

    /// Null when the object has a plain transform.
    RectTransform* GetRect() const { return m_rect; }

    /// The object's own switch.
    bool IsActiveSelf() const { return m_activeSelf; }

    /// True when the object and all its ancestors are switched on.
    bool IsActive() const { return m_active; }

    /// Switching on creates the components that were waiting for it. Switching off ends their routines.
    void SetActive(bool active);

    SceneObject* Parent() const { return m_parent; }

    /// Makes this the last child of `parent`, or a root when that is null. It keeps its local pose and layout, unless
    /// `keepWorldPose` asks that it stay where it is.
    void SetParent(const Ref<SceneObject>& parent, bool keepWorldPose = false);

    /// In drawing order. The view is good until the hierarchy changes.
    std::span<SceneObject* const> Children() const { return m_children; }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    /// The nearest descendant of that name, active or not. In "Row/Name" each name is looked for below the one before.
    Ref<SceneObject> Find(std::string_view path) const;

    /// The new component's OnCreate runs inside this call when the object is active.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> handle = component.get();
        Adopt(std::move(component));
        return handle;
    }

    /// The transform comes first.
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    /// The first component that is a T; empty when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// Looks at this object and then at its ancestors.
    template <class T>
    Ref<T> GetComponentInParents() const {
        Ref<T> match = GetComponent<T>();
        return match || !m_parent ? match : m_parent->GetComponentInParents<T>();
    }

    /// Looks at this object and then at its descendants, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ACTIVE_ONLY) const {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsInChildren(search)) {
            if (auto* match = dynamic_cast<T*>(component)) {
                matches.emplace_back(match);
            }
        }
        return matches;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ACTIVE_ONLY) const {
        const auto matches = GetComponentsInChildren<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    /// Destroys the object and its descendants once this frame's updates are done. Until then it works as before.
    void Destroy();

    /// Destroys them before returning.
    void DestroyNow();

    /// Lets the root that this object hangs from survive scene loads.
    void KeepAcrossLoads();

    /// The scene that its root belongs to; empty once it is kept across loads.
    const std::string& SceneName() const;

private:
    friend class World;

    void Adopt(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    std::vector<Component*> ComponentsInChildren(Search search) const;

    std::string m_name;
    std::string m_tag;
    std::string m_scene;
    Layer m_layer = Layer::DEFAULT;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_dying = false;
    SceneObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    RectTransform* m_rect = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace Engine
