#pragma once

#include "engine/base/Ref.h"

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

    // When each last ended, on the calendar clock.
    std::int64_t m_timeSinceLastRewardAd = 0;
    std::int64_t m_timeSinceLastInterstitial = 0;
    std::map<std::string, std::int64_t> m_timeSinceLastInterstitialAtLocation;
};

} // namespace LmAds
