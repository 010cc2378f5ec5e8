/*
 * Shows a pop-up if an interstitial ad takes longer than a set wait, and takes it away when the ad
 * is finished. The closed event is sent whether or not the pop-up ever appeared, so a listener can
 * rely on it to go on.
 */
#include "game/results/InterstitialManager.h"

#include "game/flow/GameplayEvents.h"

namespace {

const Engine::Registration<InterstitialManager> INTERSTITIAL_MANAGER("InterstitialManager");
const Engine::Registration<PopupClearInterstitial> POPUP_CLEAR_INTERSTITIAL("PopupClearInterstitial");

Engine::Routine ShowPopUpAfterWait() {
    co_await Engine::Seconds(InterstitialManager::AD_POP_UP_WAIT_TIME);
    PopUpBase::ShowPopup<PopupClearInterstitial>(PopupClearInterstitial::PREFAB_NAME);
}

} // namespace

void InterstitialManager::ShowInterstitialAdFinished() {
    // Stopped first, so that a wait still running cannot open the pop-up after the ad.
    m_popUpRoutine.Stop();
    PopupClearInterstitial::ClosePopUp();
}

Engine::RoutineHandle InterstitialManager::ShowInterstitialAdPopUp() {
    m_popUpRoutine = StartRoutine(ShowPopUpAfterWait());
    return m_popUpRoutine;
}

void PopupClearInterstitial::Describe(Engine::Fields<PopupClearInterstitial>& fields) {
    fields.Inherit<PopUpBase>().Operation("OnClosePressed", &PopupClearInterstitial::OnClosePressed);
}

void PopupClearInterstitial::ClosePopUp() {
    if (s_thisPopup) {
        s_thisPopup->OnClosePressed();
    } else {
        // No pop-up is open to send the event, so it is sent from here.
        GameplayEvents::SendPopUpInterstitialClosed();
    }
}

void PopupClearInterstitial::OnClosePressed() {
    GameplayEvents::SendPopUpInterstitialClosed();
    Close();
    // Makes the next ClosePopUp take the branch without a pop-up.
    s_thisPopup = nullptr;
}
