/*
 * Plays short pulses if the device supports them and the player has left them on. Single requests,
 * bursts and control presses all end in Trigger, which makes both checks. Initialise must run
 * first, because support counts as false until then.
 */
#include "core/haptics/HapticsManager.h"

#include "analytics/schema/AppSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/input/ControlPress.h"
#include "core/save/Buckets.h"
#include "engine/io/Device.h"
#include "engine/runtime/Random.h"
#include "engine/services/DeviceServices.h"

namespace {

constexpr int LEAST_MEMORY_MEGABYTES = 1024;
constexpr std::string_view DONT_TRIGGER_HAPTIC_TAG = "DontTriggerHaptic";

} // namespace

void HapticsManager::Initialise() {
    // The feedback service is looked for first, so the device facts are read only if it exists.
    // Exactly 1024 megabytes is enough; 1023 is not.
    m_supported = Engine::Services::Find<Engine::HapticFeedback>() &&
                  Engine::Services::Get<Engine::Device>().Facts().memoryMegabytes >= LEAST_MEMORY_MEGABYTES;
}

bool HapticsManager::Enabled() const {
    // Vibration counts as on until the player has made a choice.
    return Vovaduva::Core()->GetBool(BucketHaptic::HAPTIC_ENABLED, true);
}

void HapticsManager::SetEnabled(bool enabled) {
    Vovaduva::Core()->SetBool(BucketHaptic::HAPTIC_ENABLED, enabled);
    // Recorded on each call, even if the value stays the same.
    Vovaduva::Analytics()->AddEvent(LmAnalytics::PlayerInteractionSchema::Toggled("Haptics", enabled));
}

void HapticsManager::Trigger(HapticType /*type*/) {
    if (m_supported && Enabled()) {
        Engine::Services::Get<Engine::HapticFeedback>().PerformKeyPress();
    }
}

void HapticsManager::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                  bool useRealTime) {
    StartRoutine(Burst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime));
}

Engine::Routine HapticsManager::Burst(int pulses, float longestGap, HapticType type, bool useRealTime) {
    for (int i = 0; i < pulses; ++i) {
        // Checks the switch anew for each pulse, so turning vibration off silences the rest of a
        // running burst.
        Trigger(type);
        // With a longest gap of 0.2 and a random value of 0.5, the wait is 0.1 seconds.
        const float gap = longestGap * Engine::Random::Value();
        const Engine::Wait wait = useRealTime ? Engine::RealSeconds(gap) : Engine::Seconds(gap);
        co_await wait;
    }
}

void HapticsManager::OnUpdate() {
    if (WasControlPressed(DONT_TRIGGER_HAPTIC_TAG)) {
        Trigger(HapticType::SELECTION);
    }
}
