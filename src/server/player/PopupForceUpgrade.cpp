#include "server/player/PopupForceUpgrade.h"

#include "core/facade/GameSettingsAccess.h"
#include "engine/runtime/Application.h"
#include "records/settings/GameSettings.h"

namespace {

const Engine::Registration<PopupForceUpgrade> POPUP_FORCE_UPGRADE("LmServer.UI.PopupForceUpgrade");

} // namespace

void PopupForceUpgrade::Describe(Engine::Fields<PopupForceUpgrade>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Operation("OnUpgradePressed", &PopupForceUpgrade::OnUpgradePressed);
}

void PopupForceUpgrade::OnUpgradePressed() {
    if (const auto links = Vovaduva::GameSettings()->GetGameSettings()->links) {
        Engine::Application::OpenUrl(links->appstoreAndroidURL);
    }
}
