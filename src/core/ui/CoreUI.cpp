/*
 * Shows the framework's information pop-up on the core canvas and runs the pop-up that waits for a
 * connection. CoreUI takes its canvas and templates from the CoreUIInterface given to Initialise,
 * and before that it has no canvas and shows nothing.
 */
#include "core/ui/CoreUI.h"

#include "core/facade/CoreAccess.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

const Engine::Registration<CoreUIInterface> CORE_UI_INTERFACE("LmCore.UI.CoreUIInterface");
const Engine::Registration<PopUpInfo> POP_UP_INFO("LmCore.UI.PopUpInfo");
const Engine::Registration<PopUpForceConnection> POP_UP_FORCE_CONNECTION("LmCore.UI.PopUpForceConnection");

} // namespace

void CoreUIInterface::Describe(Engine::Fields<CoreUIInterface>& fields) {
    fields.Add("prefabInfoPopUp", &CoreUIInterface::m_prefabInfoPopUp)
        .Add("prefabForceConnectionPopUp", &CoreUIInterface::m_prefabForceConnectionPopUp)
        .Add("prefabIDFA", &CoreUIInterface::m_prefabIDFA)
        .Add("prefabLumoraIDFA", &CoreUIInterface::m_prefabLumoraIDFA)
        .Add("canvas", &CoreUIInterface::m_canvas);
}

Engine::Ref<Engine::Canvas> CoreUI::GetCanvas() const {
    return m_delegate ? m_delegate->GetCanvas() : nullptr;
}

void CoreUI::ShowInfoPopUp(Engine::Action closedCallback, const std::string& overrideBodyText) const {
    if (!m_delegate) {
        // The callback is dropped here without being called.
        return;
    }
    if (const auto popUp = PopUpBase::ShowPopup<PopUpInfo>(m_delegate->GetInfoPopUp(), std::move(closedCallback))) {
        popUp->Init(overrideBodyText);
    }
}

void PopUpInfo::Describe(Engine::Fields<PopUpInfo>& fields) {
    fields.Inherit<PopUpBase>().Add("bodyText", &PopUpInfo::m_bodyText);
}

// Also does nothing if the template has no text component to write to.
void PopUpInfo::Init(const std::string& bodyTextOverride) {
    if (m_bodyText && !bodyTextOverride.empty()) {
        m_bodyText->SetText(bodyTextOverride);
    }
}

void PopUpForceConnection::OnUpdate() {
    // Counts down so that the connection is looked at about once a second and not in every frame.
    // The timer restarts in full: with frames of 0.3 seconds it runs 0.7, 0.4, 0.1, -0.2, so the
    // check comes after 1.2 seconds.
    m_timer -= Engine::Time::DeltaTime();
    if (m_timer > 0) {
        return;
    }
    m_timer = SECONDS_BETWEEN_CHECKS;
    if (!Vovaduva::Core()->IsAirplaneMode()) {
        Close();
    }
}
