#pragma once

#include "engine/scene/Component.h"

/// Short vibrations: on request, in bursts, and for each press of a control. The player can switch them off.
class HapticsManager final : public Engine::Component {
public:
    enum class HapticType { SELECTION, LIGHT, MEDIUM, HEAVY, NOTIFICATION, SUCCESS, WARNING, FAIL };

    void Initialise();

    bool Supported() const { return m_supported; }
    bool Enabled() const;
    void SetEnabled(bool enabled);

    /// The device has one kind of pulse, so every type feels the same.
    void Trigger(HapticType type);

    /// Each pulse is followed by a random share of `timeBetweenHapticsBurst`.
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType, bool useRealTime);

private:
    void OnUpdate() override;
    Engine::Routine Burst(int pulses, float longestGap, HapticType type, bool useRealTime);

    bool m_supported = false;
};

constexpr std::string_view NamesOf(HapticsManager::HapticType) {
    return "selection light medium heavy notification success warning fail";
}
