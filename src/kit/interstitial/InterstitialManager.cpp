/*
 * Runs one ad request at a time and keeps its callback in m_closed until the request ends.
 * TryShowAd starts the delayed cover and then the ad; the end of the ad, the cover's own callback
 * and the lack of an ads manager all lead to ShowInterstitialAdFinished, which stops the wait,
 * closes the cover and runs the callback.
 */
#include "kit/interstitial/InterstitialManager.h"

#include "core/facade/AdsAccess.h"
#include "engine/base/Log.h"

namespace LmGameplay {
namespace {

const Engine::Registration<InterstitialManager> INTERSTITIAL_MANAGER("LmGameplay.InterstitialManager");
const Engine::Registration<PopupClearInterstitial> POPUP_CLEAR_INTERSTITIAL("LmGameplay.PopupClearInterstitial");

} // namespace

void InterstitialManager::TryShowAd(const std::string& location, Engine::Action callBack) {
    if (m_closed || m_callingBack) {
        return;
    }
    // Stored before the ad starts, because the request may finish inside this call.
    m_closed = std::move(callBack);
    OnInterstitialShown();
    if (const auto& ads = Vovaduva::Ads(); ads && ads->HasAdsManager()) {
        ads->ShowInterstitialAd(location, Engine::Bind(this, &InterstitialManager::ShowInterstitialAdFinished));
    } else {
        ShowInterstitialAdFinished();
    }
}

Engine::Routine InterstitialManager::ShowInterstitialAdPopUp() {
    co_await Engine::Seconds(AD_POP_UP_WAIT_TIME);
    m_initPopup = PopUpBase::ShowPopup<PopupClearInterstitial>(
        PopupClearInterstitial::PREFAB_NAME, Engine::Bind(this, &InterstitialManager::ShowInterstitialAdFinished));
}

void InterstitialManager::ShowInterstitialAdFinished() {
    m_popUpWait.Stop();
    if (std::exchange(m_initPopup, nullptr)) {
        PopupClearInterstitial::ClosePopUp();
    }
    if (m_closed) {
        m_callingBack = true;
        Engine::Guarded([this] { Engine::CallOnce(m_closed); });
        m_callingBack = false;
    }
}

} // namespace LmGameplay
