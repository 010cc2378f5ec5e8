#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mistake in designer data. Its message starts with the file and line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of parsed YAML that knows where it was written. Immutable and cheap to copy.
class Node {
public:
    enum class Kind { EMPTY, SCALAR, LIST, MAP };

    Node() = default;
    explicit Node(std::string text) : m_kind(Kind::SCALAR), m_text(std::move(text)) {}

    /// Throws DataError when `yaml` is malformed. `file` is only used in messages.
    static Node Parse(const std::string& yaml, std::string file);

    bool IsEmpty() const { return m_kind == Kind::EMPTY; }
    bool IsScalar() const { return m_kind == Kind::SCALAR; }
    bool IsList() const { return m_kind == Kind::LIST; }
    bool IsMap() const { return m_kind == Kind::MAP; }

    // These three throw DataError when the node is of another kind. An empty node has no items and no members.
    const std::string& Text() const;
    std::span<const Node> Items() const;
    std::span<const Node> Members() const;

    /// The name under which this node is a member of its map.
    const std::string& Key() const { return m_key; }

    /// The member of that name; an empty node when there is none or this is no map.
    const Node& operator[](std::string_view key) const;

    // Copies that keep this node's place in its file.
    Node WithKey(std::string key) const;
    Node WithText(std::string text) const;
    Node WithChildren(std::vector<Node> children) const;

    /// Throws DataError with this node's file and line.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class NodeParser;

    std::span<const Node> ChildrenOf(Kind kind, std::string_view complaint) const;

    Kind m_kind = Kind::EMPTY;
    int m_line = 0;
    std::string m_key;
    std::string m_text;
    std::shared_ptr<const std::vector<Node>> m_children;
    std::shared_ptr<const std::string> m_file;
};

} // namespace Engine
