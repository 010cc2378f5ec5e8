/*
 * Turns YAML documents into objects with components. Builder first creates the whole tree and
 * installs the components, remembering the node that holds the fields of each. Finish then reads
 * the fields, attaches the components and refreshes the roots, in that order. Builder keeps
 * pointers into the nodes, so they must outlive Finish. Errors are mostly caught close to where
 * they arise, so that a faulty entry costs little of the rest.
 */
#include "engine/scene/Template.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// Any member of an object that is not listed here is taken for a component's name.
constexpr std::array<std::string_view, 9> OBJECT_KEYS = {"name",     "tag",      "layer", "active",  "rect",
                                                         "position", "rotation", "scale", "children"};

/// The member `key` of `map`, or `value` when it is missing or wrong.
template <class T>
T ReadOr(const Node& map, std::string_view key, T value) {
    // A key that is written without a value counts as missing.
    if (!map[key].IsEmpty()) {
        Guarded([&] { ReadValue(map[key], Scope(), value); });
    }
    return value;
}

/// Builds objects in passes, so that any field can name any object and every creation finds all fields set.
class Builder {
public:
    SceneObject& AddRoot(const Node& node, const std::string& defaultName, SceneObject* parent) {
        return *m_roots.emplace_back(&AddObject(node, defaultName, parent, false));
    }

    void Finish() const {
        for (const Part& part : m_parts) {
            // Guarded one by one: a component whose fields fail to read is still attached below.
            Guarded([&] { ReadFields(part); });
        }
        for (const Part& part : m_parts) {
            World::Attach(*part.component);
        }
        for (SceneObject* root : m_roots) {
            World::Get().RefreshActive(*root);
        }
    }

private:
    struct Part {
        Component* component;
        const ComponentType* type;
        const Node* fields;
    };

    SceneObject& AddObject(const Node& node, const std::string& defaultName, SceneObject* parent, bool withRect) {
        // A missing member has an empty key, so "rect:" counts even without a value. The flag is
        // passed down, which gives all descendants of a rect object a rect too.
        withRect = withRect || !node["rect"].Key().empty();
        SceneObject& object = World::Get().NewObject(ReadOr(node, "name", defaultName), parent, withRect);
        // SetActive would refresh the object at once, before its component fields are read.
        World::SetSwitch(object, ReadOr(node, "active", true));
        object.SetTag(ReadOr(node, "tag", std::string()));
        object.SetLayer(ReadOr(node, "layer", object.GetLayer()));
        // The object is returned even if this fails, with what was built until then. A failing
        // pose skips the components and children, whereas a failing component skips only itself.
        Guarded([&] {
            ReadPose(node, object);
            for (const Node& member : node.Members()) {
                if (std::ranges::find(OBJECT_KEYS, member.Key()) == OBJECT_KEYS.end()) {
                    Guarded([&] { AddComponent(member, object); });
                }
            }
            for (const Node& child : node["children"].Items()) {
                if (!child.IsEmpty()) {
                    AddObject(child, "Object", &object, withRect);
                }
            }
        });
        return object;
    }

    static void ReadPose(const Node& node, const SceneObject& object) {
        if (RectTransform* rect = object.GetRect()) {
            ReadValue(node["rect"], Scope(), *rect);
        }
        Transform& transform = object.GetTransform();
        // Without this check, a missing position would overwrite the placement with zeros.
        if (!node["position"].IsEmpty()) {
            transform.SetLocalPosition(ReadOr(node, "position", Vector3(0)));
        }
        const Vector3 angles = ReadOr(node, "rotation", Vector3(0));
        // A single number is a turn about z, so 90 becomes (0, 0, 90).
        transform.SetLocalEulerAngles(node["rotation"].IsScalar() ? Vector3(0, 0, angles.z) : angles);
        transform.SetLocalScale(ReadOr(node, "scale", Vector3(1)));
    }

    void AddComponent(const Node& fields, SceneObject& object) {
        const ComponentType* type = ComponentType::Named(fields.Key());
        if (!type) {
            fields.Fail(fmt::format("\"{}\" names no component, or more than one", fields.Key()));
        }
        m_parts.push_back({&World::Install(object, type->create()), type, &fields});
    }

    void ReadFields(const Part& part) const {
        static const FieldTable s_noFields;
        Node fields = *part.fields;
        if (!fields["enabled"].Key().empty()) {
            // Every component accepts "enabled", so it is handled here and taken out of a copy of
            // the fields. The type's table then sees only the other members, and the template's
            // node stays unchanged for further instances.
            part.component->SetEnabled(ReadOr(fields, "enabled", true));
            std::vector<Node> others(fields.Members().begin(), fields.Members().end());
            std::erase_if(others, [](const Node& member) { return member.Key() == "enabled"; });
            fields = fields.WithChildren(std::move(others));
        }
        const FieldTable& table = part.type->fields ? part.type->fields() : s_noFields;
        // The cast gives the start of the complete object, which may differ from the address of
        // its Component base. The scope lets fields name objects near this one first and then
        // those below any root of the builder.
        table.Read(dynamic_cast<void*>(part.component), fields, Scope{&part.component->Object(), m_roots});
    }

    std::vector<SceneObject*> m_roots;
    std::vector<Part> m_parts;
};

} // namespace

Asset<Template> Template::Parse(const std::string& yaml) {
    auto parsed = std::make_shared<Template>(ResourceFile{"Object"});
    // Filled at once, so Root() has no file to load. A parsing error is not caught here and
    // reaches the caller.
    parsed->m_root = ParseDocument(yaml);
    return parsed;
}

const Node& Template::Root() const {
    if (!m_root) {
        // Set before loading, so a failed load leaves an empty node and is not tried again.
        m_root.emplace();
        Guarded([this] { m_root = LoadDocument(m_file); });
    }
    return *m_root;
}

std::string Template::Name() const {
    return ReadOr(Root(), "name", m_file.Name());
}

bool Template::RootHas(const std::type_info& component) const {
    return std::ranges::any_of(Root().Members(), [&](const Node& member) {
        const ComponentType* type = ComponentType::Named(member.Key());
        // Compares exact types; a component derived from the wanted one does not count.
        return type && *type->type == component;
    });
}

Ref<SceneObject> Template::Instantiate(const Ref<SceneObject>& parent) const {
    // A copy, because a component's creation may release this template.
    const Node root = Root();
    // Also the outcome when the file could not be loaded.
    if (root.IsEmpty()) {
        return nullptr;
    }
    Builder builder;
    Ref<SceneObject> instance = &builder.AddRoot(root, m_file.Name(), parent.Get());
    builder.Finish();
    return instance;
}

void Template::InstantiateScene(const std::string& sceneName) const {
    // Copied for the same reason as in Instantiate; the builder points into it until Finish is
    // done.
    const Node objects = Root()["objects"];
    Builder builder;
    Guarded([&] {
        for (const Node& object : objects.Items()) {
            // Names the scene explicitly, because in an additive load the active scene is a
            // different one.
            World::SetScene(builder.AddRoot(object, "Object", nullptr), sceneName);
        }
    });
    // Outside the guard, so objects added before a failure are still completed.
    builder.Finish();
}

} // namespace Engine
