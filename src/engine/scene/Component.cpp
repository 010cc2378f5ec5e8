/*
 * Keeps the register of component classes, searchable by C++ type and by name, and passes a
 * component's requests on to the World. Registration fills three maps: `byType` owns the entries,
 * and the two name maps point into it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

#include <map>
#include <typeindex>

namespace Engine {

namespace {

struct Registry {
    std::map<std::type_index, ComponentType> byType;
    std::map<std::string_view, const ComponentType*> byFullName;
    std::multimap<std::string_view, const ComponentType*> byShortName;
};

/// A function, because classes register themselves during static initialisation.
Registry& Types() {
    static Registry s_registry;
    return s_registry;
}

} // namespace

void ComponentType::Register(const ComponentType& type) {
    // Entries of a std::map stay where they are as others are added, so the pointer stays good.
    // The names are only views, so their text must outlive the registry.
    const ComponentType* kept = &(Types().byType[*type.type] = type);
    Types().byFullName[type.fullName] = kept;
    // "LmCore.UI.PopUpInfo" is filed under "PopUpInfo". A name without a dot is filed whole, as
    // npos + 1 wraps to 0.
    Types().byShortName.emplace(type.fullName.substr(type.fullName.rfind('.') + 1), kept);
}

const ComponentType* ComponentType::Of(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    return found == Types().byType.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    if (const auto found = Types().byFullName.find(name); found != Types().byFullName.end()) {
        return found->second;
    }
    return Types().byShortName.count(name) == 1 ? Types().byShortName.find(name)->second : nullptr;
}

std::string_view Component::FullTypeName() const {
    const ComponentType* type = ComponentType::Of(typeid(*this));
    return type ? type->fullName : std::string_view();
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before creation only the flag changes, and the World is not told.
    if (m_created) {
        World::Get().Refresh(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_dying || !m_object->IsActive()) {
        return {};
    }
    return World::Get().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    World::Get().Routines().StopAllOf(*this);
}

void Component::Destroy() {
    World::Get().DestroyLater(Ref(this));
}

void Component::DestroyNow() {
    World::Get().DestroyNow(*this);
}

} // namespace Engine
