#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// Turns the messages that the native side sends by name into events.
class AppDelegateLoudspeaker final : public Engine::Component {
public:
    /// With the push token.
    static inline Engine::Event<const std::string&> RegisteredForRemoteNotifications;
    static inline Engine::Event<> FailedToRegisterForRemoteNotifications;

    /// With the payload.
    static inline Engine::Event<const std::string&> ReceivedRemoteNotification;
    static inline Engine::Event<> ReceivedLocalNotification;
    static inline Engine::Event<const std::string&> OpenURL;
    static inline Engine::Event<> ReceivedMemoryWarning;
    static inline Engine::Event<> SignificantTimeChange;
    static inline Engine::Event<> WillChangeStatusBarFrame;
    static inline Engine::Event<> WillChangeStatusBarOrientation;
    static inline Engine::Event<> ApplicationDidFinishLaunching;
    static inline Engine::Event<> ApplicationDidBecomeActive;
    static inline Engine::Event<> ApplicationWillResignActive;
    static inline Engine::Event<> ApplicationWillTerminate;
    static inline Engine::Event<> ApplicationReadyToRecieveMessages;

    /// Its operations are the messages.
    static void Describe(Engine::Fields<AppDelegateLoudspeaker>& fields);

    /// Tells the listeners, and then the native side, that messages may come.
    void SetReadyForMessages();
    static void SendReadyToRecieveMessagesEvent() { ApplicationReadyToRecieveMessages.Raise(); }

private:
    template <Engine::Event<>& EVENT>
    void Relay() {
        EVENT.Raise();
    }

    template <Engine::Event<const std::string&>& EVENT>
    void RelayText(const std::string& text) {
        EVENT.Raise(text);
    }
};
