#pragma once

#include "core/ui/PopUpBase.h"

/// The scene component that sets up the input gate.
class CoreInputInterface final : public Engine::Component {
public:
    using Templates = std::vector<Engine::Asset<Engine::Template>>;

    static void Describe(Engine::Fields<CoreInputInterface>& fields);

    int GetMaxFingerCount() const { return m_maxFingerCount; }
    bool GetStopInputDuringAds() const { return m_stopInputDuringAds; }
    const Templates& GetPopUpsToStopInput() const { return m_popUpsToStopInput; }

private:
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    Templates m_popUpsToStopInput;
};

/// The input gate: the fingers as game code should see them, which is not at all while an ad or a listed kind of pop-up
/// is showing. A press or a release is seen during the updates of its frame only.
class LmInputController final : public Engine::Component {
public:
    void Initialise(const CoreInputInterface& inputInterface);

    bool GetMouseButton(int fingerIndex) const { return AllowInput(&Finger::held, fingerIndex); }
    bool GetMouseButtonDown(int fingerIndex) const { return AllowInput(&Finger::pressed, fingerIndex); }
    bool GetMouseButtonUp(int fingerIndex) const { return AllowInput(&Finger::released, fingerIndex); }

    void AdEventsAboutToShow() { m_interstitialShowing = m_stopInputDuringAds; }
    void AdEventsAdShown(const std::string& location);
    void AdEventsAdFailedShow() { m_interstitialShowing = false; }

private:
    struct Finger {
        bool held = false;
        bool pressed = false;
        bool released = false;
        bool ignored = false; ///< It was down when an ad ended, and counts again from its next press.
    };

    void OnUpdate() override;
    void OnLateUpdate() override;
    bool AllowInput(bool Finger::*state, int index) const;
    void CoreEventsPopupShown(PopUpBase& popUp);
    void CoreEventsPopupClosed(PopUpBase& popUp);

    std::vector<Finger> m_fingers;
    bool m_stopInputDuringAds = true;
    bool m_interstitialShowing = false;
    CoreInputInterface::Templates m_popUpsToStopInput;
    std::vector<Engine::Ref<PopUpBase>> m_showingPopUps;
};
