#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "core/ui/InterstitialCover.h"

namespace LmGameplay {

/// The gate's cover, shown from a moment after a request until the request ends.
class PopupClearInterstitial final : public InterstitialCover<PopupClearInterstitial> {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/PopUps/PopupClearInterstitial";
};

/// The gate between a game and the interstitial ads. It serves one request at a time.
class InterstitialManager final : public MonoSingleton<InterstitialManager> {
public:
    static constexpr float AD_POP_UP_WAIT_TIME = 0.5f;

    /// `callBack` runs once, whatever becomes of the ad, and may do so inside this call. A request made while another
    /// is pending, or from its callback, is dropped.
    void TryShowAd(const std::string& location, Engine::Action callBack);

    /// Ends the pending request, if there is one.
    void ShowInterstitialAdFinished();

    /// Covers the screen after a moment, unless the request ends first.
    void OnInterstitialShown() { m_popUpWait = StartRoutine(ShowInterstitialAdPopUp()); }

private:
    Engine::Routine ShowInterstitialAdPopUp();

    Engine::RoutineHandle m_popUpWait;
    Engine::Action m_closed;
    Engine::Ref<PopupClearInterstitial> m_initPopup;
    bool m_callingBack = false;
};

} // namespace LmGameplay
