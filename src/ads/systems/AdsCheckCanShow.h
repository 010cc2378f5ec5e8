#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RunStatic.h"

#include <cstdint>
#include <map>
#include <string>

namespace LmAds {

/// Decides from the remote settings whether it is time for an interstitial. It follows AdEvents, where a
/// cross-promotion pop-up counts as an interstitial, and remembers nothing between runs. Times are in milliseconds.
class AdsCheckCanShow : public Engine::Tracked {
public:
    AdsCheckCanShow();

    /// The start delays and the cool-downs that hold everywhere.
    bool CanShowAnyInterstitial() const;

    /// Those, and the location's own rule. A location that the settings do not list shows none.
    bool CanShowInterstitialAtLocation(const std::string& location) const;

    /// Scaled for a player who has refused consent.
    static std::int64_t GetInterstitialGlobalCoolDown();

private:
    void UpdateLastInterstialAdTime(const std::string& location);
    void UpdateLastRewardAdTime(const std::string& location);

    // When each last ended, on the calendar clock. Every gate reads the same clock, so a gate made later still knows
    // of the interstitials shown before it.
    static inline Engine::RunStatic<std::int64_t> m_timeSinceLastRewardAd;
    static inline Engine::RunStatic<std::int64_t> m_timeSinceLastInterstitial;
    static inline Engine::RunStatic<std::map<std::string, std::int64_t>> m_timeSinceLastInterstitialAtLocation;
};

} // namespace LmAds
