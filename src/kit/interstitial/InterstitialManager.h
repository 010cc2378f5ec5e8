#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "core/ui/PopUpBase.h"

namespace LmGameplay {

/// An invisible cover that takes every touch while an interstitial is awaited. A tap on it gives up the wait.
class PopupClearInterstitial final : public PopUpBase {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/PopUps/PopupClearInterstitial";

    static void Describe(Engine::Fields<PopupClearInterstitial>& fields);

    /// Closes the one that is shown, if any.
    static void ClosePopUp();

    void OnClosePressed();

private:
    void OnCreate() override;

    static inline Engine::Ref<PopupClearInterstitial> s_thisPopup;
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
