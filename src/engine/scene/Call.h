#pragma once

#include "engine/resources/Fields.h"

namespace Engine {

/// A field through which designer data names the operations to call, as a button's `onClick` does. Targets that have
/// been destroyed are skipped, and an exception from one operation is logged and does not stop the next.
class Call {
public:
    explicit operator bool() const { return !m_targets.empty(); }

    /// `argument` goes to the operations that take one and were given none in the template.
    void operator()(const std::string& argument = {}) const;

    /// The same for operations that take an object or a component: they get `argument`, or its first such component.
    void operator()(SceneObject& argument) const;

    friend void ReadValue(const Node& node, const Scope& scope, Call& call);

private:
    struct Target {
        Ref<Component> component;
        std::function<void(const std::string&, const Scope&)> invoke;
    };

    static Target Resolve(const Node& node, const Scope& scope);
    void Invoke(const std::string& argument, const Scope& scope) const;

    std::vector<Target> m_targets;
};

} // namespace Engine
