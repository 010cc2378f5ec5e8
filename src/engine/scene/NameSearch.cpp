/*
 * Resolves slash-separated paths to objects, and names in templates to objects or components.
 * FindByPath searches breadth first and calls itself for the rest of a path. The Scope lookups
 * build on it, widening the search from the origin upwards before they turn to the scope's roots,
 * and report a failure on the node that holds the name.
 */
#include "engine/scene/NameSearch.h"

#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace Engine {

SceneObject* FindByPath(std::span<SceneObject* const> tops, std::string_view path, Search search) {
    const std::size_t slash = path.find('/');
    std::vector<SceneObject*> queue(tops.begin(), tops.end());
    // Indexed, because the insert below may reallocate the queue while it is being walked.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (search == Search::ACTIVE_ONLY && !object->IsActive()) {
            continue;
        }
        if (object->Name() == path.substr(0, slash)) {
            const bool isLast = slash == std::string_view::npos;
            // A match of the first name alone does not end the search. If the first "Row" has no
            // "Name" below it, the walk goes on to the next "Row".
            if (SceneObject* match = isLast ? object : FindByPath(object->Children(), path.substr(slash + 1), search)) {
                return match;
            }
        }
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

SceneObject& Scope::FindObject(const Node& name) const {
    if (origin && name.Text() == ".") {
        return *origin;
    }
    for (SceneObject* top = origin; top; top = top->Parent()) {
        if (SceneObject* match = FindByPath({&top, 1}, name.Text(), Search::INCLUDE_INACTIVE)) {
            return *match;
        }
        // Stops at the scope's own root, so that a name is not matched against whatever the root
        // was placed under.
        if (std::ranges::find(roots, top) != roots.end()) {
            break;
        }
    }
    SceneObject* match = FindByPath(roots, name.Text(), Search::INCLUDE_INACTIVE);
    if (!match) {
        name.Fail(fmt::format("there is no object \"{}\"", name.Text()));
    }
    return *match;
}

Component& Scope::FindComponent(const Node& name, Filter filter, const std::type_info& wanted) const {
    for (const auto& component : FindObject(name).Components()) {
        if (filter(*component)) {
            return *component;
        }
    }
    name.Fail(fmt::format("\"{}\" has no {}", name.Text(), TypeNameOf(wanted)));
}

} // namespace Engine
