/*
 * Passes requests for ads on to the ads manager for as long as it exists. Without it the questions
 * about a location answer false and the commands do nothing, and a command gives the caller no
 * sign of which happened.
 */
#include "core/facade/AdsAccess.h"

#include "ads/systems/AdSystemBase.h"

bool Vovaduva::AdsAccess::IsAdShowing() const {
    // Asks a static function of the ad system, so the answer doesn't depend on the ads manager
    // still being there.
    return LmAds::AdSystemBase::IsAdShowing();
}

bool Vovaduva::AdsAccess::CanShowInterstitialAd(const std::string& location) const {
    return m_adsManager && m_adsManager->CanShowIntersitial(location);
}

// A flow that goes on only in interstitalFinished should ask CanShowInterstitialAd first, or it
// stops here when there is no manager.
void Vovaduva::AdsAccess::ShowInterstitialAd(const std::string& location, Engine::Action interstitalFinished) {
    if (m_adsManager) {
        m_adsManager->TryToShowInterstitial(location, std::move(interstitalFinished));
    }
}

bool Vovaduva::AdsAccess::CanShowRewardAd(const std::string& location) const {
    return m_adsManager && m_adsManager->CanShowRewardAd(location);
}

void Vovaduva::AdsAccess::ShowRewardAd(const std::string& location, LmAds::VideoCallback rewardAdFinished) {
    if (m_adsManager) {
        m_adsManager->ShowRewardAdAd(location, std::move(rewardAdFinished));
    }
}

// The choice isn't remembered here, so a call made without a manager is lost.
void Vovaduva::AdsAccess::SetBannerAdsEnabled(bool enabled) {
    if (m_adsManager) {
        m_adsManager->EnableBannerAds(enabled);
    }
}

void Vovaduva::AdsAccess::SetBannerSizeToRegular() {
    if (m_adsManager) {
        m_adsManager->SetBannerSizeToRegular();
    }
}

void Vovaduva::AdsAccess::SetBannerSizeToRectangular() {
    if (m_adsManager) {
        m_adsManager->SetBannerSizeToRectangular();
    }
}
