/*
 * Turns text such as "Object.Operation(argument)" into calls on components. ReadValue resolves
 * each item once, finding the component and its operation, and stores a target with a ready
 * function. Invoking the Call later runs those functions in order, without searching the scene for
 * the components again.
 */
#include "engine/scene/Call.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {

/// "Object.Operation(argument)" taken apart. The object and the argument may be empty.
struct CallText {
    std::string object;
    std::string operation;
    Node argument;
};

CallText Split(const Node& node) {
    const std::string& text = node.Text();
    const std::size_t open = text.find('(');
    // The name is cut off before the bracket, so dots in the argument do not count.
    // "Panel.Title.Show(now)" gives the object "Panel.Title", the operation "Show" and the
    // argument "now".
    const std::string name = text.substr(0, open);
    const std::size_t dot = name.rfind('.');

    CallText parts{dot == std::string::npos ? "" : name.substr(0, dot), name.substr(dot + 1)};
    if (open != std::string::npos) {
        if (!text.ends_with(')')) {
            node.Fail("a closing bracket is missing");
        }
        // The 2 stands for the two brackets: "Show(now)" has 9 characters and its bracket at 4,
        // which leaves 9 - 4 - 2 = 3.
        parts.argument = node.WithText(text.substr(open + 1, text.size() - open - 2));
    }
    return parts;
}

const FieldTable::OperationEntry* OperationOf(const Component& component, std::string_view name) {
    const ComponentType* type = ComponentType::Of(typeid(component));
    return type && type->fields ? type->fields().FindOperation(name) : nullptr;
}

Component* FindOfferer(const SceneObject* object, std::string_view operation, bool climb) {
    // Without `climb` only the given object is searched. With it the nearest object wins, and on
    // one object the first component that offers the operation.
    for (; object; object = climb ? object->Parent() : nullptr) {
        for (const auto& component : object->Components()) {
            if (OperationOf(*component, operation)) {
                return component.get();
            }
        }
    }
    return nullptr;
}

} // namespace

Call::Target Call::Resolve(const Node& node, const Scope& scope) {
    const CallText parts = Split(node);
    const bool isNamed = !parts.object.empty();
    const SceneObject* object = isNamed ? &scope.FindObject(node.WithText(parts.object)) : scope.origin;
    Component* component = FindOfferer(object, parts.operation, !isNamed);
    if (!component) {
        node.Fail(fmt::format("nothing offers the operation \"{}\"", node.Text()));
    }

    const FieldTable::OperationEntry* entry = OperationOf(*component, parts.operation);
    // Gives the address of the whole object, matching the table, which was also chosen by the
    // component's actual class. A base pointer can have a different address.
    void* self = dynamic_cast<void*>(component);
    if (entry->takesArgument && parts.argument.IsEmpty()) {
        // With no argument in the template, binding is put off to each call, which supplies the
        // text and the scope to read it in.
        return {component, [entry, self, node](const std::string& argument, const Scope& given) {
                    entry->bind(self, node.WithText(argument), given)();
                }};
    }
    if (!entry->takesArgument && !parts.argument.IsEmpty()) {
        node.Fail(fmt::format("\"{}\" takes no argument", parts.operation));
    }
    // Here the argument is already known, so it is bound once and whatever the caller passes is
    // ignored.
    return {component,
            [action = entry->bind(self, parts.argument, scope)](const std::string&, const Scope&) { action(); }};
}

void Call::operator()(const std::string& argument) const {
    Invoke(argument, Scope());
}

void Call::operator()(SceneObject& argument) const {
    // The object travels as the scope's origin, and "." is the text that refers to it.
    Invoke(".", {.origin = &argument});
}

void Call::Invoke(const std::string& argument, const Scope& scope) const {
    for (const Target& target : m_targets) {
        // Tested right before each call, since an earlier target may have destroyed this
        // component, and `invoke` holds only its bare address.
        if (target.component) {
            Guarded([&] { target.invoke(argument, scope); });
        }
    }
}

void ReadValue(const Node& node, const Scope& scope, Call& call) {
    call.m_targets.clear();
    // A single value is treated as a list of one, so both forms take the same path.
    for (const Node& item : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
        if (!item.IsEmpty()) {
            call.m_targets.push_back(Call::Resolve(item, scope));
        }
    }
}

} // namespace Engine
