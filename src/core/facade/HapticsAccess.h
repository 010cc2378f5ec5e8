/*
 * Forwards vibration requests and the on/off switch to the haptics manager, which checks support
 * and the switch itself, so callers may trigger without asking first.
 */
#pragma once

#include "core/facade/Vovaduva.h"
#include "core/haptics/HapticsManager.h"

/// Vibration and its switch.
class Vovaduva::HapticsAccess : public Engine::Tracked {
public:
    explicit HapticsAccess(Engine::Ref<HapticsManager> hapticsManager) : m_hapticsManager(std::move(hapticsManager)) {}

    void Trigger(HapticsManager::HapticType hapticType) { m_hapticsManager->Trigger(hapticType); }
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticsManager::HapticType hapticType,
                      bool useRealTime = false) {
        m_hapticsManager->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime);
    }

    // Support is settled when the manager is initialised, whereas GetEnabled reads the player's
    // saved choice on each call.
    bool GetSupported() const { return m_hapticsManager->Supported(); }
    bool GetEnabled() const { return m_hapticsManager->Enabled(); }
    void SetEnabled(bool enabled) { m_hapticsManager->SetEnabled(enabled); }

private:
    Engine::Ref<HapticsManager> m_hapticsManager;
};
