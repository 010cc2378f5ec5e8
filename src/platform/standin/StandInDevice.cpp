#include "platform/standin/StandInDevice.h"

#include "engine/base/Strings.h"
#include "engine/io/Device.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"

namespace Platform {

namespace Services = Engine::Services;

// Does nothing when no component describes the operation.
void Deliver(const Engine::SceneObject& object, const std::string& operation, const std::string& argument) {
    for (const auto& component : object.Components()) {
        const Engine::Component& receiver = *component;
        // typeid of a reference gives the component's most derived type, so the look-up is for the
        // concrete class and not for Component.
        const Engine::ComponentType* type = Engine::ComponentType::Of(typeid(receiver));
        if (const auto* entry = type && type->fields ? type->fields().FindOperation(operation) : nullptr) {
            // A dynamic_cast to void* gives the address of the whole object, which fits the type
            // found above even where the Component base lies at an offset.
            entry->bind(dynamic_cast<void*>(component.get()), Engine::Node(argument), Engine::Scope())();
            return;
        }
    }
}

std::string StandInDeviceLocation::GetCountry() const {
    return Services::Get<Engine::Device>().Facts().region;
}

std::string StandInDeviceLocation::GetLanguageCode() const {
    // Makes "en-US" out of "en_US".
    return Engine::Strings::ReplaceAll(Services::Get<Engine::Device>().Facts().language, "_", "-");
}

bool StandInDeviceLocation::CheckWriteExternalPermission() const {
    return Services::Get<Engine::Permissions>().IsGranted(Engine::Permissions::WRITE_EXTERNAL_STORAGE);
}

void StandInDeviceLocation::RequestWriteExternalStoragePermission(const std::string& /*title*/,
                                                                  const std::string& /*body*/,
                                                                  const std::string& /*buttonText*/) {
    Services::Get<Engine::Permissions>().Request(Engine::Permissions::WRITE_EXTERNAL_STORAGE);
}

void StandInAppBroadcast::Send(std::string objectName, std::string operation, std::string argument) const {
    // Tested when sending, so a message from before Start is lost and does not turn up later.
    if (starts == 0) {
        return;
    }
    Engine::Application::Post(
        [objectName = std::move(objectName), operation = std::move(operation), argument = std::move(argument)] {
            if (const Engine::Ref<Engine::SceneObject> object = Engine::Scenes::Find(objectName)) {
                Deliver(*object, operation, argument);
            }
        });
}

int StandInLocalNotifications::Schedule(std::chrono::seconds delay, const std::string& title,
                                        const std::string& message) {
    // Counts up before use, so the first id is 1. Cancelling leaves the counter alone, so an id is
    // not handed out again.
    pending[++m_lastId] = {delay, title, message};
    return m_lastId;
}

void ProvideDeviceStandIns() {
    Services::Provide<Engine::Permissions>(std::make_shared<StandInPermissions>());
    Services::Provide<Engine::DeviceLocation>(std::make_shared<StandInDeviceLocation>());
    Services::Provide<Engine::AppBroadcast>(std::make_shared<StandInAppBroadcast>());
    Services::Provide<Engine::LocalNotifications>(std::make_shared<StandInLocalNotifications>());
    Services::Provide<Engine::HapticFeedback>(std::make_shared<StandInHapticFeedback>());
}

} // namespace Platform
