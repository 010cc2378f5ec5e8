/*
 * Fills the tracking explanation with localised text, picks which decline button to show and
 * records the player's answer in the analytics event. OnStart creates that event, so Init has to
 * come after it, and the button handlers write their answer before closing.
 */
#include "core/ui/LmIDFAPopUp.h"

#include "analytics/schema/AppSchemas.h"
#include "core/facade/Lumora.h"
#include "core/localisation/LocalisationKeys.h"
#include "engine/ui/Text.h"
#include "records/settings/GameSettings.h"

namespace {

const Engine::Registration<LmIDFAPopUp> LM_IDFA_POP_UP("LmCore.LmIDFAPopUp");

} // namespace

void LmIDFAPopUp::Describe(Engine::Fields<LmIDFAPopUp>& fields) {
    fields.Inherit<PopUpBase>()
        .Add("declineButton", &LmIDFAPopUp::m_declineButton)
        .Add("fakeDeclineButton", &LmIDFAPopUp::m_fakeDeclineButton)
        .Add("titleText", &LmIDFAPopUp::m_titleText)
        .Add("descriptionText", &LmIDFAPopUp::m_descriptionText)
        .Add("declineText", &LmIDFAPopUp::m_declineText)
        .Add("declineFakeText", &LmIDFAPopUp::m_declineFakeText)
        .Add("acceptText", &LmIDFAPopUp::m_acceptText)
        .Operation("OnDeclinePressed", &LmIDFAPopUp::OnDeclinePressed)
        .Operation("OnAcceptPressed", &LmIDFAPopUp::OnAcceptPressed)
        .Operation("SoftPopupClosed", &LmIDFAPopUp::SoftPopupClosed);
}

void LmIDFAPopUp::Init(bool placement) {
    if (const auto schema = GetSchema()) {
        // Placement true is recorded as 0 and false as 1. Before OnStart there is no event, and
        // the call changes nothing.
        schema->SetValue(placement ? 0 : 1);
    }
}

void LmIDFAPopUp::OnStart() {
    CreateSchema();
    const std::shared_ptr<LmIDFASettings> settings = Lumora::GetGameSettings()->idfaSettings;
    // Exactly one of the two decline buttons is switched on. If the settings are missing it is the
    // ordinary one.
    const bool forceAccept = settings && settings->softForceAccept;
    Engine::SetActive(m_declineButton, !forceAccept);
    Engine::SetActive(m_fakeDeclineButton, forceAccept);

    m_titleText->SetText(Lumora::GetLocalisedText(LocalisationKeys::IDFA_Title));
    m_descriptionText->SetText(Lumora::GetLocalisedText(LocalisationKeys::IDFA_Description));
    m_declineText->SetText(Lumora::GetLocalisedText(LocalisationKeys::IDFA_DontAllowButton));
    // Copied from the ordinary button, so both read the same.
    m_declineFakeText->SetText(m_declineText->GetText());
    m_acceptText->SetText(Lumora::GetLocalisedText(LocalisationKeys::IDFA_Accept));
}

void LmIDFAPopUp::OnDeclinePressed() {
    // Has to come before Close, which gives up the event's key. After that SetCloseType finds no
    // event and the answer would be lost.
    SetCloseType("reject");
    Close();
}

void LmIDFAPopUp::OnAcceptPressed() {
    SetCloseType("accept");
    Close();
}
