#pragma once

#include "engine/base/Event.h"

#include <string>

namespace LmAds {

/// What happens to full-screen ads. The texts are the ad's location.
struct AdEvents {
    /// A video ended with a reward or a skip.
    static inline Engine::Event<const std::string&> RewardAdShown;
    static inline Engine::Event<const std::string&> InterstitialAdShown;
    static inline Engine::Event<const std::string&> CrossPromotionAdShown;

    /// Follows each of the three above.
    static inline Engine::Event<const std::string&> AdShown;

    /// An ad is about to be tried. AdShown or AdFailedShow follows.
    static inline Engine::Event<> AdStartedShow;
    static inline Engine::Event<> AdFailedShow;

    static void SendRewardAdShownEvent(const std::string& location) { RewardAdShown.Raise(location); }
    static void SendInterstitialAdShownEvent(const std::string& location) { InterstitialAdShown.Raise(location); }
    static void SendCrossPromotionAdShownEvent(const std::string& location) { CrossPromotionAdShown.Raise(location); }
    static void SendAdShownEvent(const std::string& location) { AdShown.Raise(location); }
    static void SendAdStartedShowEvent() { AdStartedShow.Raise(); }
    static void SendAdFailedShowEvent() { AdFailedShow.Raise(); }
};

} // namespace LmAds
