#pragma once

#include "engine/runtime/Service.h"

#include <chrono>
#include <string>
#include <string_view>

namespace Engine {

/// The device-settings plug-in of a phone. Every answer comes at once.
class DeviceLocation : public Service {
public:
    /// As "GB"; empty when the device has none.
    virtual std::string GetCountry() const = 0;

    /// A language tag, as "en-GB".
    virtual std::string GetLanguageCode() const = 0;

    virtual int GetNumKeyboards() const = 0;

    /// A language tag whose pieces are joined by "_" or "-".
    virtual std::string GetKeyboardLanguage(int index) const = 0;

    virtual bool CheckWriteExternalPermission() const = 0;
    virtual void RequestWriteExternalStoragePermission(const std::string& title, const std::string& body,
                                                       const std::string& buttonText) = 0;
};

/// What the user has allowed the application to do.
class Permissions : public Service {
public:
    static constexpr std::string_view WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

    virtual bool IsGranted(std::string_view permission) const = 0;
    virtual void Request(std::string_view permission) = 0;
};

/// The plug-in that forwards the system's notifications to the game. Each is a call, between frames, of an operation
/// that a component of a named scene object describes.
class AppBroadcast : public Service {
public:
    /// Nothing is forwarded before this.
    virtual void Start() = 0;
};

/// Notifications that the system shows later, with the application's icon.
class LocalNotifications : public Service {
public:
    /// Gives the notification's id.
    virtual int Schedule(std::chrono::seconds delay, const std::string& title, const std::string& message) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

/// The id by which advertisers know the device. A platform that has none need not provide this.
class AdvertisingIdentifier : public Service {
public:
    /// A device whose user has opted out gives an id of zeros.
    static bool AllowsTracking(std::string_view id) { return id.find_first_not_of("0-") != std::string_view::npos; }

    /// `answer` gets the id in a later frame, or an empty text when the device withholds it.
    virtual void Request(std::function<void(const std::string&)> answer) = 0;
};

/// The vibration motor.
class HapticFeedback : public Service {
public:
    /// The short pulse of an on-screen key.
    virtual void PerformKeyPress() = 0;
};

} // namespace Engine
