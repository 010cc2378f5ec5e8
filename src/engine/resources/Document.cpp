/*
 * Loads YAML documents and resolves their includes, parameters and "$names" into one plain tree.
 * ExpandFile first settles the parameter values, then an Expander copies the tree, replacing names
 * and laying each node's own members over what it includes. An included file goes through
 * ExpandFile again with its own parameters, so names do not leak between files. The depth passed
 * along ends circular includes and circular theme names.
 */
#include "engine/resources/Document.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

namespace {

constexpr std::string_view THEME = "Theme";
constexpr int MAX_INCLUDE_DEPTH = 24;

/// A YAML file as it is written.
struct ParsedFile {
    static constexpr std::string_view EXTENSIONS = DOCUMENT_EXTENSIONS;

    static Asset<ParsedFile> Load(const ResourceFile& file) {
        return std::make_shared<ParsedFile>(ParsedFile{Node::Parse(file.ReadAll(), file.path + ".yaml")});
    }

    Node root;
};

Node Merge(const Node& base, const Node& over);

/// Lays each of `over` on the node of `base` with the same non-empty name, or appends it.
template <class NameOf>
std::vector<Node> MergeByName(std::span<const Node> base, std::span<const Node> over, NameOf nameOf) {
    std::vector<Node> merged(base.begin(), base.end());
    for (const Node& node : over) {
        // Found anew each time, since push_back may move the elements. Only the base part is
        // searched, so additions do not merge with each other: [a, b] with [b, c, c] gives a, the
        // merged b, c and c.
        const auto baseEnd = merged.begin() + std::ssize(base);
        const auto same = std::ranges::find(merged.begin(), baseEnd, nameOf(node), nameOf);
        if (same == baseEnd || nameOf(node).empty()) {
            merged.push_back(node);
        } else {
            *same = Merge(*same, node);
        }
    }
    return merged;
}

// Maps merge member by member and "children" lists by name. Other lists and scalars are replaced
// whole, and an empty node leaves the base as it was.
Node Merge(const Node& base, const Node& over) {
    if (over.IsEmpty()) {
        return base;
    }
    if (base.IsMap() && over.IsMap()) {
        const auto keyOf = [](const Node& member) -> std::string_view { return member.Key(); };
        return over.WithChildren(MergeByName(base.Members(), over.Members(), keyOf));
    }
    if (base.IsList() && over.IsList() && over.Key() == "children") {
        const auto nameOf = [](const Node& child) {
            return child["name"].IsScalar() ? std::string_view(child["name"].Text()) : std::string_view();
        };
        return over.WithChildren(MergeByName(base.Items(), over.Items(), nameOf));
    }
    return over;
}

/// Follows a dotted name down from `root`; null when a step is missing.
const Node* FindDotted(const Node& root, std::string_view name) {
    const Node* node = &root;
    for (const std::string& step : Strings::Split(name, '.')) {
        node = &(*node)[step];
        // Tests the key and not the value, so a name that is present but empty still counts as
        // found.
        if (node->Key() != step) {
            return nullptr;
        }
    }
    return node;
}

/// Resolves the includes and "$names" of one file for one set of parameter values.
class Expander {
public:
    static Node ExpandFile(const Node& root, const Node& arguments, int depth) {
        const Node& declared = root["parameters"];
        for (const Node& argument : arguments.Members()) {
            if (declared[argument.Key()].Key().empty()) {
                argument.Fail(fmt::format("the included file has no parameter \"{}\"", argument.Key()));
            }
        }
        // Defaults are expanded without parameters, so they can use the theme but not one another.
        // An argument that is given but empty leaves the default in place.
        const Node defaults = Expander(Node(), depth).Expand(declared);
        return Expander(Merge(defaults, arguments), depth).Expand(root, true);
    }

private:
    Expander(Node parameters, int depth) : m_parameters(std::move(parameters)), m_depth(depth) {}

    Node Expand(const Node& node, bool isRoot = false) const {
        if (node.IsScalar()) {
            return Substitute(node);
        }
        if (node.IsEmpty()) {
            return node;
        }
        std::vector<Node> children;
        for (const Node& child : node.IsMap() ? node.Members() : node.Items()) {
            const std::string& key = child.Key();
            // These keys steer the expansion and are left out of the result. "parameters" is
            // special only at the top of a file.
            if (key != "include" && key != "with" && !(isRoot && key == "parameters")) {
                children.push_back(Expand(child));
            }
        }
        if (node["include"].IsEmpty()) {
            return node.WithChildren(std::move(children));
        }
        // The arguments are expanded here, with the names of the including file, before the
        // included file sees them. The result takes the key of the node that asked for it.
        const Node base = Include(Expand(node["include"]), Expand(node["with"])).WithKey(node.Key());
        // What stands beside the include wins: a node that includes a file and sets width 5 gets
        // that file's content with width 5.
        return children.empty() ? base : Merge(base, node.WithChildren(std::move(children)));
    }

    Node Substitute(const Node& scalar) const {
        const std::string& text = scalar.Text();
        // Only a dollar sign followed by a letter makes a name, so "$5" stays text.
        if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) {
            return scalar;
        }
        const std::string_view name = std::string_view(text).substr(1);
        // Parameters hide theme entries of the same name. Their values are expanded already and
        // may be whole subtrees.
        if (const Node* parameter = FindDotted(m_parameters, name)) {
            return parameter->WithKey(scalar.Key());
        }
        const auto theme = Resources::Load<ParsedFile>(THEME);
        const Node* value = theme && m_depth < MAX_INCLUDE_DEPTH ? FindDotted(theme->root, name) : nullptr;
        if (!value) {
            scalar.Fail(fmt::format("{} is neither a parameter nor in the theme", text));
        }
        // Theme values may name other theme values, and the extra depth stops those that lead back
        // to themselves.
        return Expander(Node(), m_depth + 1).Expand(*value).WithKey(scalar.Key());
    }

    Node Include(const Node& paths, const Node& arguments) const {
        if (!paths.IsScalar()) {
            Node merged;
            for (const Node& path : paths.Items()) {
                // Later files in the list override earlier ones. Each gets the same arguments, so
                // each must declare all of them.
                merged = Merge(merged, Include(path, arguments));
            }
            return merged;
        }
        const auto file = Resources::Load<ParsedFile>(paths.Text());
        if (!file) {
            paths.Fail(fmt::format("there is no file \"{}\" to include", paths.Text()));
        }
        if (m_depth >= MAX_INCLUDE_DEPTH) {
            paths.Fail(fmt::format("\"{}\" includes itself", paths.Text()));
        }
        return ExpandFile(file->root, arguments, m_depth + 1);
    }

    Node m_parameters;
    int m_depth;
};

} // namespace

Node LoadDocument(const ResourceFile& file) {
    // The outermost file gets no arguments, so its parameters take their defaults.
    return Expander::ExpandFile(Resources::Load<ParsedFile>(file.path)->root, Node(), 0);
}

Node ParseDocument(const std::string& yaml) {
    return Expander::ExpandFile(Node::Parse(yaml, "<text>"), Node(), 0);
}

} // namespace Engine
