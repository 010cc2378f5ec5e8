#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A tree of objects described in YAML (docs/templates.md), parsed on first use and instantiated any number of times.
class Template {
public:
    static constexpr std::string_view EXTENSIONS = DOCUMENT_EXTENSIONS;
    static Asset<Template> Load(const ResourceFile& file) { return std::make_shared<Template>(file); }

    /// A template from text, for tools and tests. Throws DataError.
    static Asset<Template> Parse(const std::string& yaml);

    explicit Template(ResourceFile file) : m_file(std::move(file)) {}

    /// The root object's name, which each instance gets too. It defaults to the file's name.
    std::string Name() const;

    /// Whether the root has a component of exactly that class.
    bool RootHas(const std::type_info& component) const;

    /// Builds the objects as the last child of `parent`, or as a root, and creates their components. A wrong field,
    /// reference or operation is logged with file and line and left out; a file that cannot be parsed gives no object.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = nullptr) const;

    /// The same, giving the root's component of type T.
    template <class T>
    Ref<T> Instantiate(const Ref<SceneObject>& parent = nullptr) const {
        const Ref<SceneObject> instance = Instantiate(parent);
        return instance ? instance->GetComponent<T>() : nullptr;
    }

    /// Builds the roots that a scene file lists under `objects`.
    void InstantiateScene(const std::string& sceneName) const;

private:
    const Node& Root() const;

    ResourceFile m_file;
    mutable std::optional<Node> m_root;
};

} // namespace Engine
