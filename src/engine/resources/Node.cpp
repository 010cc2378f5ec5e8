/*
 * Builds a tree of Nodes from YAML text and answers questions about it. NodeParser walks
 * yaml-cpp's tree recursively and gives each Node its line and a file name that all of them share.
 * The accessors check the kind and throw through Fail, which puts that place before the message.
 * The With functions alter a copy, and copies share one vector of children, which therefore has to
 * stay constant.
 */
#include "engine/resources/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Engine {

/// Copies yaml-cpp's tree into Nodes.
class NodeParser {
public:
    explicit NodeParser(std::string file) : m_file(std::make_shared<const std::string>(std::move(file))) {}

    Node Parse(const std::string& yaml) const {
        try {
            return Convert(YAML::Load(yaml), 0);
        } catch (const YAML::Exception& error) {
            // Catches yaml-cpp's own errors only. A DataError thrown by Convert is of another type
            // and passes through with the line it already names.
            At(error.mark).Fail(error.msg);
        }
    }

private:
    /// An alias can make a document contain itself.
    static constexpr int MAX_DEPTH = 100;

    Node At(const YAML::Mark& mark) const {
        Node node;
        node.m_file = m_file;
        // yaml-cpp counts lines from 0, editors from 1.
        node.m_line = mark.line + 1;
        return node;
    }

    Node Convert(const YAML::Node& source, int depth) const {
        Node node = At(source.Mark());
        // The root has depth 0, so nodes at depth 100 still pass and those at 101 fail. Without
        // this, an alias to its own parent would recurse until the stack ran out.
        if (depth > MAX_DEPTH) {
            node.Fail("this is nested too deeply");
        }
        if (source.IsScalar()) {
            return node.WithText(source.Scalar());
        }
        if (source.IsNull()) {
            return node;
        }
        // WithChildren leaves the kind as it is, so it is set here. Even a list or map without
        // entries gets a vector, because ChildrenOf and operator[] dereference m_children for
        // these kinds without checking it.
        node.m_kind = source.IsMap() ? Node::Kind::MAP : Node::Kind::LIST;
        std::vector<Node> children;
        for (const auto& entry : source) {
            children.push_back(source.IsMap() ? ConvertMember(entry, children, depth) : Convert(entry, depth + 1));
        }
        return node.WithChildren(std::move(children));
    }

    Node ConvertMember(const std::pair<YAML::Node, YAML::Node>& entry, std::span<const Node> earlier, int depth) const {
        Node member = Convert(entry.second, depth + 1);
        member.m_key = entry.first.Scalar();
        // Replaces the value's line with that of the key, since a nested value may start further
        // down.
        member.m_line = entry.first.Mark().line + 1;
        if (std::ranges::find(earlier, member.Key(), &Node::Key) != earlier.end()) {
            member.Fail(fmt::format("\"{}\" is given twice", member.Key()));
        }
        return member;
    }

    std::shared_ptr<const std::string> m_file;
};

Node Node::Parse(const std::string& yaml, std::string file) {
    return NodeParser(std::move(file)).Parse(yaml);
}

const std::string& Node::Text() const {
    if (!IsScalar()) {
        Fail("a single value is expected here");
    }
    return m_text;
}

std::span<const Node> Node::Items() const {
    return ChildrenOf(Kind::LIST, "a list is expected here");
}

std::span<const Node> Node::Members() const {
    return ChildrenOf(Kind::MAP, "a map is expected here");
}

std::span<const Node> Node::ChildrenOf(Kind kind, std::string_view complaint) const {
    if (IsEmpty()) {
        return {};
    }
    if (m_kind != kind) {
        Fail(complaint);
    }
    return *m_children;
}

const Node& Node::operator[](std::string_view key) const {
    // Static because callers get a reference to it. Being empty, it lets lookups be chained
    // through absent members; having no file, its Fail gives the bare message.
    static const Node s_missing;
    if (!IsMap()) {
        return s_missing;
    }
    const auto member = std::ranges::find(*m_children, key, &Node::Key);
    return member == m_children->end() ? s_missing : *member;
}

Node Node::WithKey(std::string key) const {
    Node copy = *this;
    copy.m_key = std::move(key);
    return copy;
}

Node Node::WithText(std::string text) const {
    Node copy = *this;
    copy.m_kind = Kind::SCALAR;
    copy.m_text = std::move(text);
    return copy;
}

Node Node::WithChildren(std::vector<Node> children) const {
    Node copy = *this;
    copy.m_children = std::make_shared<const std::vector<Node>>(std::move(children));
    return copy;
}

void Node::Fail(std::string_view message) const {
    throw DataError(m_file ? fmt::format("{}:{}: {}", *m_file, m_line, message) : std::string(message));
}

} // namespace Engine
