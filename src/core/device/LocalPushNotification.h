#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Calls the player back: schedules the notifications of the remote settings at each pause, and cancels them all at
/// each resume and at the boot. Cancel keys are accepted but mean nothing on this platform.
class LocalPushNotification : public Engine::Tracked {
public:
    static constexpr std::string_view CANCEL_KEY = "cancelkey";
    static constexpr int NOT_SCHEDULED = -1;

    void Initialise() { CancelAllLocalNotifications(); }
    void DoOnApplicationPause(bool paused);

    /// Gives the notification's id, or NOT_SCHEDULED for a delay of 0. The delay is cut to whole seconds.
    int SendLocalPushNotification(std::int64_t inMilliseconds, const std::string& title, const std::string& messageBody,
                                  std::string_view cancelKey = CANCEL_KEY);
    void CancelLocalNotification(std::string_view cancelKey, int id);
    void CancelAllLocalNotifications();
};
