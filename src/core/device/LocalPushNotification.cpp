/*
 * Schedules the notifications listed in the game settings when the application pauses, and clears
 * them when it resumes. Each entry that isn't null goes through SendLocalPushNotification to the
 * engine's LocalNotifications service. No ids are kept here, so a caller who wants to cancel a
 * single notification must hold on to the id it was given.
 */
#include "core/device/LocalPushNotification.h"

#include "core/facade/Lumora.h"
#include "engine/base/Log.h"
#include "engine/services/DeviceServices.h"
#include "records/settings/GameSettings.h"

namespace {

Engine::LocalNotifications& Notifications() {
    return Engine::Services::Get<Engine::LocalNotifications>();
}

} // namespace

void LocalPushNotification::DoOnApplicationPause(bool paused) {
    if (!paused) {
        // This also drops notifications that other callers scheduled through the same service, not
        // just those of the last pause.
        CancelAllLocalNotifications();
        return;
    }
    const std::shared_ptr<GameSettings> settings = Lumora::GetGameSettings();
    for (const auto& info : settings->pushNotificationInfos) {
        if (info) {
            SendLocalPushNotification(info->timeInMilliSeconds, Lumora::GetLocalisedText(info->title),
                                      Lumora::GetLocalisedText(info->message));
        }
    }
}

int LocalPushNotification::SendLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                                     const std::string& messageBody, std::string_view /*cancelKey*/) {
    if (inMilliseconds == 0) {
        return NOT_SCHEDULED;
    }
    // Integer division drops the rest: 90500 becomes 90 seconds, and 999 becomes a delay of 0
    // seconds that is still scheduled, since only an exact 0 is turned away above.
    const std::chrono::seconds delay(inMilliseconds / 1000);
    Engine::Log::Warning("Set NOTIFICATION {}", delay.count());
    const int id = Notifications().Schedule(delay, title, messageBody);
    Engine::Log::Warning("Notification Send with ID: {}", id);
    return id;
}

void LocalPushNotification::CancelLocalNotification(std::string_view /*cancelKey*/, int id) {
    Notifications().Cancel(id);
}

void LocalPushNotification::CancelAllLocalNotifications() {
    Notifications().CancelAll();
}
