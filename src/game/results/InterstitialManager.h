#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "core/ui/PopUpBase.h"

/// Turns the end of the interstitial after a round into GameplayEvents::PopUpInterstitialClosed. The ad itself is
/// asked for through the kit's gate of the same name.
class InterstitialManager final : public MonoSingleton<InterstitialManager> {
public:
    static constexpr float AD_POP_UP_WAIT_TIME = 0.5f;

    void ShowInterstitialAdFinished();
    void OnInterstitialShown() {}

    /// Shows the clearing pop-up after a moment, unless the ad finishes first.
    Engine::RoutineHandle ShowInterstitialAdPopUp();

private:
    Engine::RoutineHandle m_popUpRoutine;
};

/// Covers the screen during the interstitial after a round; closing it lets the results open.
class PopupClearInterstitial final : public PopUpBase {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/PopUps/PopupClearInterstitial";

    static void Describe(Engine::Fields<PopupClearInterstitial>& fields);

    /// Raises GameplayEvents::PopUpInterstitialClosed whether or not a pop-up is open.
    static void ClosePopUp();

    void OnClosePressed();

private:
    void OnCreate() override { s_thisPopup = this; }

    static inline Engine::Ref<PopupClearInterstitial> s_thisPopup;
};
