/*
 * Registers a named operation for each native message and lets it raise the matching static event,
 * so listeners need the event but not the component. Messages with a text pass it along. Nothing
 * is asked of the native side until SetReadyForMessages starts the broadcast.
 */
#include "core/device/AppDelegateLoudspeaker.h"

#include "engine/services/DeviceServices.h"

namespace {

const Engine::Registration<AppDelegateLoudspeaker> APP_DELEGATE_LOUDSPEAKER("LmCore.AppDelegateLoudspeaker");

} // namespace

void AppDelegateLoudspeaker::Describe(Engine::Fields<AppDelegateLoudspeaker>& fields) {
    using Self = AppDelegateLoudspeaker;
    // The full name is the prefix plus the given text: DidOpenURL is registered as
    // _BroadcastUIApplicationDidOpenURL. The native side sends by that name, so a changed letter
    // cuts the message off.
    const auto add = [&fields](const char* message, auto relay) {
        fields.Operation(std::string("_BroadcastUIApplication") + message, relay);
    };
    add("DidRegisterForRemoteNotificationsNotification", &Self::RelayText<RegisteredForRemoteNotifications>);
    add("DidFailToRegisterForRemoteNotificationsNotification", &Self::Relay<FailedToRegisterForRemoteNotifications>);
    add("DidReceiveRemoteNotificationNotification", &Self::RelayText<ReceivedRemoteNotification>);
    add("DidReceiveLocalNotificationNotification", &Self::Relay<ReceivedLocalNotification>);
    add("DidOpenURL", &Self::RelayText<OpenURL>);
    add("DidReceiveMemoryWarningNotification", &Self::Relay<ReceivedMemoryWarning>);
    add("SignificantTimeChangeNotification", &Self::Relay<SignificantTimeChange>);
    add("WillChangeStatusBarFrameNotification", &Self::Relay<WillChangeStatusBarFrame>);
    add("WillChangeStatusBarOrientationNotification", &Self::Relay<WillChangeStatusBarOrientation>);
    add("DidFinishLaunchingNotification", &Self::Relay<ApplicationDidFinishLaunching>);
    add("DidBecomeActiveNotification", &Self::Relay<ApplicationDidBecomeActive>);
    add("WillResignActiveNotification", &Self::Relay<ApplicationWillResignActive>);
    add("WillTerminateNotification", &Self::Relay<ApplicationWillTerminate>);
}

void AppDelegateLoudspeaker::SetReadyForMessages() {
    // Raised before Start, since messages may come from then on and a listener that subscribes in
    // answer to this event would miss them.
    SendReadyToRecieveMessagesEvent();
    Engine::Services::Get<Engine::AppBroadcast>().Start();
}
