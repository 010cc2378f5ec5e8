#pragma once

#include "core/ui/PopUpBase.h"

/// An invisible cover that takes every touch while an interstitial is awaited. A tap on it gives up the wait. A new one
/// closes the one before it of the same kind, `Self`; covers of different kinds never close each other.
template <class Self>
class InterstitialCover : public PopUpBase {
public:
    static void Describe(Engine::Fields<InterstitialCover>& fields) {
        fields.template Inherit<PopUpBase>().Operation("OnClosePressed", &InterstitialCover::OnClosePressed);
    }

    /// Closes the one that is shown, if any.
    static void ClosePopUp() {
        if (s_thisPopup) {
            s_thisPopup->OnClosePressed();
        }
    }

    void OnClosePressed() {
        if (s_thisPopup.Get() == this) {
            s_thisPopup = nullptr;
        }
        Close();
    }

private:
    void OnCreate() override {
        ClosePopUp();
        s_thisPopup = static_cast<Self*>(this);
    }

    static inline Engine::Ref<Self> s_thisPopup;
};
