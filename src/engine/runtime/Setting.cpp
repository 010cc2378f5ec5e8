/*
 * Matches the entries of a YAML text to settings that declared themselves by name, and calls the
 * setter of each. Declare also registers the reset that puts the fallback back when a run ends.
 */
#include "engine/runtime/Setting.h"

#include "engine/base/RunStatic.h"

#include <fmt/format.h>

#include <map>

namespace Engine::Configuration {

namespace {

using Setters = std::map<std::string, std::function<void(const Node&)>>;

/// A function, because settings declare themselves during static initialisation.
Setters& Declared() {
    static Setters s_setters;
    return s_setters;
}

void ApplyMap(const Node& map, const std::string& prefix) {
    for (const Node& member : map.Members()) {
        const std::string name = prefix + member.Key();
        const auto setter = Declared().find(name);
        // Looked up before the map test, so a setting whose value is itself a map receives it
        // whole. Otherwise `liveAddress` inside `server` becomes "server.liveAddress".
        if (setter != Declared().end()) {
            setter->second(member.IsEmpty() ? member.WithText("") : member);
        } else if (member.IsMap()) {
            ApplyMap(member, name + '.');
        } else {
            member.Fail(fmt::format("there is no setting \"{}\"", name));
        }
    }
}

} // namespace

// Entries are applied as they are met, so those before a faulty one keep their new values.
void Apply(const std::string& yaml, const std::string& fileName) {
    ApplyMap(Node::Parse(yaml, fileName), "");
}

void Declare(std::string_view name, std::function<void(const Node&)> set, Action reset) {
    Declared().emplace(name, std::move(set));
    AtEndOfEachRun(std::move(reset));
}

} // namespace Engine::Configuration
