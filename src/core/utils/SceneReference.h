#pragma once

#include "engine/resources/Fields.h"

/// Names a scene. In a template it is written as that name.
class SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string name) : m_name(std::move(name)) {}

    const std::string& GetName() const { return m_name; }

    /// Whether a scene is named at all, not whether the assets hold it.
    bool Exists() const { return !m_name.empty(); }

private:
    std::string m_name;
};

inline void ReadValue(const Engine::Node& node, const Engine::Scope& /*scope*/, SceneReference& value) {
    value = SceneReference(node.Text());
}
