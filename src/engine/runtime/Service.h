#pragma once

#include "engine/base/Ref.h"

namespace Engine {

/// Base of the interfaces that platform/ fills: the window, the sound device, the web client, the outside services.
class Service : public Tracked {
public:
    /// Called at the start of each frame. Answers are delivered from here, so they never arrive inside the request.
    virtual void Poll() {}
};

/// The services of this run, by interface. They are released after the scene, last provided first.
namespace Services {

void Provide(const std::type_info& interface, std::shared_ptr<Service> service);
Service* Find(const std::type_info& interface);
void PollAll();
void ReleaseAll();

/// Replaces any earlier provider of the interface.
template <std::derived_from<Service> Interface>
void Provide(std::type_identity_t<std::shared_ptr<Interface>> service) {
    Provide(typeid(Interface), std::move(service));
}

/// Empty when the platform has none.
template <std::derived_from<Service> Interface>
Ref<Interface> Find() {
    return static_cast<Interface*>(Find(typeid(Interface)));
}

/// Throws std::logic_error when the platform has none.
template <std::derived_from<Service> Interface>
Interface& Get() {
    return *Find<Interface>();
}

} // namespace Services

} // namespace Engine
