#pragma once

#include "engine/services/DeviceServices.h"

#include <map>
#include <set>
#include <vector>

namespace Engine {
class SceneObject;
}

// Desktop stand-ins for a phone's plug-ins. They only keep a record, which tests read through
// `Engine::Services::Find<Interface>().As<StandIn>()`.
namespace Platform {

/// Calls the operation of that name on the first of the object's components that describes one, as a plug-in does.
void Deliver(const Engine::SceneObject& object, const std::string& operation, const std::string& argument);

/// Grants whatever is requested.
class StandInPermissions final : public Engine::Permissions {
public:
    bool IsGranted(std::string_view permission) const override { return granted.contains(permission); }
    void Request(std::string_view permission) override { granted.emplace(permission); }

    std::set<std::string, std::less<>> granted;
};

/// Answers from the facts of the Device and from the Permissions.
class StandInDeviceLocation final : public Engine::DeviceLocation {
public:
    std::string GetCountry() const override;
    std::string GetLanguageCode() const override;
    int GetNumKeyboards() const override { return static_cast<int>(keyboards.size()); }
    std::string GetKeyboardLanguage(int index) const override { return keyboards.at(static_cast<std::size_t>(index)); }
    bool CheckWriteExternalPermission() const override;
    void RequestWriteExternalStoragePermission(const std::string& title, const std::string& body,
                                               const std::string& buttonText) override;

    std::vector<std::string> keyboards;
};

/// Delivers the messages that it is given, as the native side would.
class StandInAppBroadcast final : public Engine::AppBroadcast {
public:
    void Start() override { ++starts; }

    /// Calls the operation on the named object at the start of the next frame. Dropped before Start.
    void Send(std::string objectName, std::string operation, std::string argument = {}) const;

    int starts = 0;
};

/// Keeps the pending notifications and never shows them.
class StandInLocalNotifications final : public Engine::LocalNotifications {
public:
    struct Notification {
        std::chrono::seconds delay;
        std::string title;
        std::string message;
    };

    int Schedule(std::chrono::seconds delay, const std::string& title, const std::string& message) override;
    void Cancel(int id) override { pending.erase(id); }
    void CancelAll() override { pending.clear(); }

    std::map<int, Notification> pending;

private:
    int m_lastId = 0;
};

/// Counts the pulses.
class StandInHapticFeedback final : public Engine::HapticFeedback {
public:
    void PerformKeyPress() override { ++pulses; }

    int pulses = 0;
};

/// Provides all of the above.
void ProvideDeviceStandIns();

} // namespace Platform
