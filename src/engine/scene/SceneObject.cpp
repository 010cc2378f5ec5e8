/*
 * Keeps the object tree consistent while objects are created, moved, reordered and switched. An
 * object is listed either among its parent's children or among World's roots, and Siblings() picks
 * the list that the reordering code edits. Steps that can change whether an object is effectively
 * active end with a refresh by World, which also carries out destruction.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/NameSearch.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

Ref<SceneObject> CreateActive(std::string name, const Ref<SceneObject>& parent, bool withRect) {
    SceneObject& object = World::Get().NewObject(std::move(name), parent.Get(), withRect);
    World::Get().RefreshActive(object);
    return &object;
}

void CollectComponents(const SceneObject& object, Search search, std::vector<Component*>& components) {
    // Leaves out the whole subtree, since nothing below an inactive object can be active.
    if (search == Search::ACTIVE_ONLY && !object.IsActive()) {
        return;
    }
    for (const auto& component : object.Components()) {
        components.push_back(component.get());
    }
    for (const SceneObject* child : object.Children()) {
        CollectComponents(*child, search, components);
    }
}

} // namespace

void ReadValue(const Node& node, const Scope&, LayerMask& mask) {
    // A default mask has all bits set, so it is cleared before the named layers are added. UI is 2
    // and DRAWING is 3, so naming both gives 4 | 8 = 12. A list without entries leaves 0, which
    // contains no layer.
    mask.bits = 0;
    for (const Node& name : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
        mask.bits |= 1U << ReadEnumerator(name, NamesOf(Layer()));
    }
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    return CreateActive(std::move(name), parent, false);
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, const Ref<SceneObject>& parent) {
    return CreateActive(std::move(name), parent, true);
}

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    // The exchange yields the former switch, so setting the same value again costs no refresh.
    if (std::exchange(m_activeSelf, active) != active) {
        World::Get().RefreshActive(*this);
    }
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool keepWorldPose) {
    if (m_dying) {
        return;
    }
    // IsWithin also holds for the object itself. A cycle would make the recursive walks up the
    // parents endless.
    if (parent && parent->IsWithin(*this)) {
        throw std::logic_error("\"" + m_name + "\" cannot be moved below itself");
    }
    // The world pose is read while the old parent still applies.
    const Vector3 position = m_transform->Position();
    const Quaternion rotation = m_transform->Rotation();
    const Vector3 scale = m_transform->WorldScale();
    const Vector2 size = m_rect ? m_rect->Size() : Vector2();

    // Below a parent the scene name is inherited, so it is stored before the link is cut. An
    // object that becomes a root thus stays in the scene it came from.
    m_scene = SceneName();
    // Siblings() follows m_parent: here it is the old list, and after the assignment the new one.
    std::erase(Siblings(), this);
    m_parent = parent.Get();
    Siblings().push_back(this);

    if (keepWorldPose) {
        const Vector3 outer = m_parent ? m_parent->m_transform->WorldScale() : Vector3(1);
        // The local scale is what remains after the parent's: a world scale of 6 below a parent
        // scaled by 3 becomes 2.
        m_transform->SetLocalScale({Ratio(scale.x, outer.x), Ratio(scale.y, outer.y), Ratio(scale.z, outer.z)});
        m_transform->SetRotation(rotation);
        m_transform->SetPosition(position);
        if (m_rect) {
            m_rect->SetSize(size);
        }
    }
    World::Get().RefreshActive(*this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : World::Get().Roots();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    // The index counts the list without this object. In A, B, C, moving A to 1 gives B, A, C. Any
    // index from 2 up puts it last, and a negative one puts it first.
    if (std::erase(siblings, this) != 0) {
        siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    return FindByPath(m_children, path, Search::INCLUDE_INACTIVE);
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    // The reference is taken from Install because the unique_ptr has been given away by then.
    Component& installed = World::Install(*this, std::move(component));
    World::Attach(installed);
    World::Get().Refresh(installed);
}

std::vector<Component*> SceneObject::ComponentsInChildren(Search search) const {
    std::vector<Component*> components;
    CollectComponents(*this, search, components);
    return components;
}

void SceneObject::Destroy() {
    World::Get().DestroyLater(Ref(this));
}

void SceneObject::DestroyNow() {
    World::Get().DestroyNow(*this);
}

void SceneObject::KeepAcrossLoads() {
    // Only the root's m_scene counts, as SceneName reads it. Cleared, it matches no scene that
    // Unload accepts.
    if (m_parent) {
        m_parent->KeepAcrossLoads();
    } else {
        m_scene.clear();
    }
}

const std::string& SceneObject::SceneName() const {
    return m_parent ? m_parent->SceneName() : m_scene;
}

} // namespace Engine
