#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

namespace LmAttribution {

class ConversionValueManager;

/// One way of attributing an install.
class ProviderBase : public Engine::Tracked {
public:
    virtual void Initialise() = 0;
    virtual void DoOnApplicationPause(bool /*pause*/) {}
};

/// Runs Engine::InstallAttribution for a young install. It starts without waiting for the player's consent; a refusal
/// stops it, and keeps it from starting in later runs.
class AttributionSdkProvider final : public ProviderBase {
public:
    /// Stands in for the settings' hours when their block is missing, and is then read as milliseconds.
    static constexpr std::int64_t DISABLE_AFTER_HOURS_DEFAULT = 2500;

    void Initialise() override;
    void DoOnApplicationPause(bool pause) override;

private:
    static bool ShouldInitialise();
    static void SetCustomerUserID();

    void ListenToSdk();
    void CheckGDPRState();
    void StartAttributionSdk();
    void CheckUserDeclined() const;
    void OnAttributionSdkStarted(int status);

    std::shared_ptr<ConversionValueManager> m_conversionValueManager;
    bool m_userDeclined = false;
    bool m_sdkStarted = false;
    bool m_sdkStartCallbackCalled = false;
};

/// Reports the install, and what it has earned so far, so that it can be credited to a campaign.
class AttributionManager {
public:
    void Initialise();
    void DoOnApplicationPause(bool pause);

private:
    std::unique_ptr<ProviderBase> m_providerBase;
};

} // namespace LmAttribution
