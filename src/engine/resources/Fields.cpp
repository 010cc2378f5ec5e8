/*
 * Turns Nodes into C++ values and stores them in objects through tables of named setters. Read
 * hands a known, non-empty member to its setter, which for a plain field of a basic type ends in
 * one of the ReadValue overloads below. Those report bad input through Node::Fail, which throws,
 * so they return no error state. Read wraps each setter call in Guarded, so that one mistake costs
 * one field and not the rest.
 */
#include "engine/resources/Fields.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Engine {

namespace {

template <class Number>
Number ReadNumber(const Node& node, std::string_view kind) {
    const auto number = Strings::Parse<Number>(node.Text());
    if (!number) {
        node.Fail(fmt::format("\"{}\" is not {}", node.Text(), kind));
    }
    return *number;
}

float ReadFloat(const Node& node) {
    return ReadNumber<float>(node, "a number");
}

/// One number stands for every axis; otherwise axes beyond those given keep their value.
template <class Vector>
void ReadVector(const Node& node, Vector& vector, int fewest) {
    if (node.IsScalar()) {
        vector = Vector(ReadFloat(node));
        return;
    }
    const auto items = node.Items();
    // Vector3 passes 2 as its fewest: [1, 2] sets x and y and leaves z alone, while [1] or four
    // numbers are refused. An empty node has no items and is refused too.
    if (std::ssize(items) < fewest || std::ssize(items) > Vector::length()) {
        node.Fail(fmt::format("{} numbers are expected here", Vector::length()));
    }
    for (int axis = 0; axis < std::ssize(items); ++axis) {
        vector[axis] = ReadFloat(items[axis]);
    }
}

} // namespace

void FieldTable::Read(void* object, const Node& map, const Scope& scope) const {
    // Unknown names are reported first and do not keep the known ones from being set.
    for (const Node& member : map.Members()) {
        if (!m_setters.Contains(member.Key())) {
            Guarded([&member] { member.Fail(fmt::format("there is no field \"{}\"", member.Key())); });
        }
    }
    // Walking the setters and not the map makes the order of declaration decide, however the data
    // is ordered. A member without a value counts as absent, so its field keeps what it had.
    for (const auto& field : m_setters) {
        if (const Node& value = map[field.first]; !value.IsEmpty()) {
            Guarded([&] { field.second(object, value, scope); });
        }
    }
}

void FieldTable::AddSetter(std::string_view name, Setter setter) {
    m_setters[std::string(name)] = std::move(setter);
}

void FieldTable::AddOperation(std::string_view name, Binder bind, bool takesArgument) {
    m_operations[std::string(name)] = {std::move(bind), takesArgument};
}

// The object arrives as an untyped pointer to the derived class, and its base part may lie at
// another address, so toBase converts it before each call. The wrappers refer to the base table's
// own entries without copying them: that table must outlive this one and stay unchanged, as the
// static tables of FieldsOf do. Where names collide, the entry added last wins.
void FieldTable::AddBase(const FieldTable& base, void* (*toBase)(void*)) {
    const auto onBase = [toBase](const auto& call) {
        return [toBase, &call](void* object, const Node& node, const Scope& scope) {
            return call(toBase(object), node, scope);
        };
    };
    for (const auto& [name, setter] : base.m_setters) {
        AddSetter(name, onBase(setter));
    }
    for (const auto& [name, operation] : base.m_operations) {
        AddOperation(name, onBase(operation.bind), operation.takesArgument);
    }
}

void ReadValue(const Node& node, const Scope&, bool& value) {
    // Only these exact spellings pass; "True" and "1" are refused.
    if (node.Text() != "true" && node.Text() != "false") {
        node.Fail(fmt::format("\"{}\" is neither true nor false", node.Text()));
    }
    value = node.Text() == "true";
}

void ReadValue(const Node& node, const Scope&, std::int32_t& value) {
    value = ReadNumber<std::int32_t>(node, "a whole number");
}

void ReadValue(const Node& node, const Scope&, std::int64_t& value) {
    value = ReadNumber<std::int64_t>(node, "a whole number");
}

void ReadValue(const Node& node, const Scope&, float& value) {
    value = ReadFloat(node);
}

void ReadValue(const Node& node, const Scope&, double& value) {
    value = ReadNumber<double>(node, "a number");
}

void ReadValue(const Node& node, const Scope&, std::string& value) {
    value = node.Text();
}

void ReadValue(const Node& node, const Scope&, Vector2& value) {
    ReadVector(node, value, 2);
}

void ReadValue(const Node& node, const Scope&, Vector3& value) {
    ReadVector(node, value, 2);
}

void ReadValue(const Node& node, const Scope&, Vector4& value) {
    ReadVector(node, value, 4);
}

void ReadValue(const Node& node, const Scope& scope, Colour& value) {
    if (node.IsScalar()) {
        const auto colour = Colour::Parse(node.Text());
        if (!colour) {
            node.Fail(fmt::format("\"{}\" is not a colour", node.Text()));
        }
        value = *colour;
    } else if (node.Items().size() == 2) {
        // A colour with its own alpha: [[1, 0, 0], 0.5] reads the first item through this same
        // function, which gives alpha 1, and then replaces that with 0.5.
        ReadValue(node.Items()[0], scope, value);
        value.a = ReadFloat(node.Items()[1]);
    } else {
        // Starting from ones gives three plain numbers an alpha of 1.
        Vector4 channels(1);
        ReadVector(node, channels, 3);
        value = {channels.r, channels.g, channels.b, channels.a};
    }
}

void ReadValue(const Node& node, const Scope&, Rect& value) {
    Vector4 numbers;
    // Asking for all four leaves no element unset; a single number fills them all.
    ReadVector(node, numbers, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(const Node& node, const Scope&, Node& value) {
    value = node;
}

int ReadEnumerator(const Node& node, std::string_view names) {
    const std::vector<std::string> list = Strings::Split(names, ' ');
    // An unknown name makes `place` the size of the list, which the range check refuses. With
    // "left right", both "right" and "1" give 1, while "up" gives 2 and fails.
    const auto place = static_cast<int>(std::ranges::find(list, node.Text()) - list.begin());
    const int value = Strings::Parse<int>(node.Text()).value_or(place);
    if (value < 0 || value >= std::ssize(list)) {
        node.Fail(fmt::format("\"{}\" is not one of: {}", node.Text(), names));
    }
    return value;
}

} // namespace Engine
