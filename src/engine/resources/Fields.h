#pragma once

#include "engine/base/Colour.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/resources/Document.h"

#include <array>
#include <optional>

namespace Engine {

class Component;
class SceneObject;

/// Where the object names in designer data are looked up. Outside a template it is empty and finds nothing.
struct Scope {
    SceneObject* origin = nullptr;         ///< The object whose component is being read.
    std::span<SceneObject* const> roots{}; ///< The tops of what is being instantiated; the search ends there.

    /// The nearest object of that name or path. Throws DataError when there is none.
    SceneObject& FindObject(const Node& name) const;

    using Filter = bool (*)(Component&);
    /// The first component of the named object that passes. Throws DataError when there is none.
    Component& FindComponent(const Node& name, Filter filter, const std::type_info& wanted) const;
};

/// The fields and operations that a class offers to designer data. Classes fill theirs through Fields.
class FieldTable {
public:
    using Setter = std::function<void(void* object, const Node& value, const Scope& scope)>;
    using Binder = std::function<Action(void* object, const Node& argument, const Scope& scope)>;

    struct OperationEntry {
        Binder bind;
        bool takesArgument = false;
    };

    /// Sets the fields that `map` names, in the order of their declaration. Each mistake is logged and skipped.
    void Read(void* object, const Node& map, const Scope& scope) const;

    const OperationEntry* FindOperation(std::string_view name) const { return m_operations.Find(name); }

protected:
    void AddSetter(std::string_view name, Setter setter);
    void AddOperation(std::string_view name, Binder bind, bool takesArgument);
    void AddBase(const FieldTable& base, void* (*toBase)(void*));

private:
    OrderedMap<std::string, Setter> m_setters;
    OrderedMap<std::string, OperationEntry> m_operations;
};

template <class T>
class Fields;

/// A class with `static void Describe(Engine::Fields<T>&)`, its own or an inherited one.
template <class T>
concept Described = requires {
    &T::Describe;
};

template <Described T>
const FieldTable& FieldsOf();

// How each kind of field is written is listed in docs/templates.md. All of these throw DataError. A type of its own
// joins in with a `Describe`, or with a ReadValue overload in its namespace.
void ReadValue(const Node& node, const Scope& scope, bool& value);
void ReadValue(const Node& node, const Scope& scope, std::int32_t& value);
void ReadValue(const Node& node, const Scope& scope, std::int64_t& value);
void ReadValue(const Node& node, const Scope& scope, float& value);
void ReadValue(const Node& node, const Scope& scope, double& value);
void ReadValue(const Node& node, const Scope& scope, std::string& value);
void ReadValue(const Node& node, const Scope& scope, Vector2& value);
void ReadValue(const Node& node, const Scope& scope, Vector3& value);
void ReadValue(const Node& node, const Scope& scope, Vector4& value);
void ReadValue(const Node& node, const Scope& scope, Colour& value);
void ReadValue(const Node& node, const Scope& scope, Rect& value);
void ReadValue(const Node& node, const Scope& scope, Node& value);

/// The place of the node's text among the space-separated `names`, or the number that it spells.
int ReadEnumerator(const Node& node, std::string_view names);

/// An enumeration lists its names, for the values from 0 up, in a `NamesOf` function beside it:
///
///     constexpr std::string_view NamesOf(Side) { return "left right"; }
template <class Enum>
    requires std::is_enum_v<Enum>
void ReadValue(const Node& node, const Scope&, Enum& value) {
    value = static_cast<Enum>(ReadEnumerator(node, NamesOf(value)));
}

template <Described T>
void ReadValue(const Node& node, const Scope& scope, T& value) {
    FieldsOf<T>().Read(&value, node, scope);
}

template <class T>
void ReadValue(const Node& node, const Scope& scope, Ref<T>& value) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        value = &scope.FindObject(node);
    } else {
        const Scope::Filter filter = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
        value = dynamic_cast<T*>(&scope.FindComponent(node, filter, typeid(T)));
    }
}

/// Loads a YAML asset into a class that describes its fields. Null when there is no such resource.
template <Described T>
Asset<T> LoadData(std::string_view path) {
    const Resources::Loader loader = [](const ResourceFile& file) -> Asset<void> {
        auto data = std::make_shared<T>();
        ReadValue(LoadDocument(file), Scope(), *data);
        return data;
    };
    return std::static_pointer_cast<const T>(Resources::LoadCached(typeid(T), path, DOCUMENT_EXTENSIONS, loader));
}

template <class T>
void ReadValue(const Node& node, const Scope& scope, Asset<T>& value) {
    if constexpr (!Described<T>) {
        value = Resources::Load<T>(node.Text());
    } else if (node.IsScalar()) {
        value = LoadData<T>(node.Text());
    } else {
        auto data = std::make_shared<T>();
        ReadValue(node, scope, *data);
        value = std::move(data);
    }
    if (!value) {
        node.Fail("there is no resource \"" + node.Text() + "\" of the kind wanted here");
    }
}

template <class T>
void ReadValue(const Node& node, const Scope& scope, std::optional<T>& value) {
    ReadValue(node, scope, value.emplace());
}

template <class T>
void ReadValue(const Node& node, const Scope& scope, std::vector<T>& values) {
    values.clear();
    if constexpr (requires { T::element_type::EXTENSIONS; }) {
        if (node.IsMap()) {
            using Element = std::remove_const_t<typename T::element_type>;
            for (const std::string& path : Resources::List(node["folder"].Text(), Element::EXTENSIONS)) {
                values.push_back(Resources::Load<Element>(path));
            }
            return;
        }
    }
    for (const Node& item : node.Items()) {
        T value{};
        if (!item.IsEmpty()) {
            ReadValue(item, scope, value);
        }
        values.push_back(std::move(value));
    }
}

template <class T>
void ReadValue(const Node& node, const Scope& scope, OrderedMap<std::string, T>& values) {
    values.clear();
    for (const Node& member : node.Members()) {
        ReadValue(member, scope, values[member.Key()]);
    }
}

/// What a class fills in its `Describe`: the fields that designer data may set, and the operations that it may call.
/// The type behind a Ref or Asset field must be complete there.
template <class T>
class Fields : public FieldTable {
public:
    template <class Member, class Owner>
        requires(!std::is_function_v<Member>)
    Fields& Add(std::string_view name, Member Owner::*member) {
        AddSetter(name, [member](void* object, const Node& value, const Scope& scope) {
            ReadValue(value, scope, static_cast<T*>(object)->*member);
        });
        return *this;
    }

    /// A field that is set through an operation.
    template <class Owner, class Value>
    Fields& Add(std::string_view name, void (Owner::*set)(Value)) {
        AddSetter(name, [set](void* object, const Node& node, const Scope& scope) {
            std::remove_cvref_t<Value> value{};
            ReadValue(node, scope, value);
            (static_cast<T*>(object)->*set)(std::move(value));
        });
        return *this;
    }

    /// An operation that buttons and animation events may call.
    template <class Owner, class Result>
    Fields& Operation(std::string_view name, Result (Owner::*operation)()) {
        const auto bind = [operation](void* object, const Node&, const Scope&) -> Action {
            return [target = static_cast<T*>(object), operation] { (target->*operation)(); };
        };
        AddOperation(name, bind, false);
        return *this;
    }

    template <class Owner, class Result, class Parameter>
    Fields& Operation(std::string_view name, Result (Owner::*operation)(Parameter)) {
        const auto bind = [operation](void* object, const Node& node, const Scope& scope) -> Action {
            std::remove_cvref_t<Parameter> argument{};
            ReadValue(node, scope, argument);
            return [target = static_cast<T*>(object), operation, argument] { (target->*operation)(argument); };
        };
        AddOperation(name, bind, true);
        return *this;
    }

    /// Takes over the fields and operations of a base class.
    template <Described Base>
    Fields& Inherit() {
        AddBase(FieldsOf<Base>(), [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
        return *this;
    }
};

template <class T, class Describer>
void DescribeInto(Fields<T>& fields, void (*describe)(Fields<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(fields);
    } else {
        fields.template Inherit<Describer>();
    }
}

template <Described T>
const FieldTable& FieldsOf() {
    static const Fields<T> s_fields = [] {
        Fields<T> fields;
        DescribeInto(fields, &T::Describe);
        return fields;
    }();
    return s_fields;
}

} // namespace Engine
