/*
 * Reports that the popup was shown, together with the running version, and opens the store address
 * from the game settings when the upgrade operation is called.
 */
#include "server/player/PopupForceUpgrade.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/utils/Application.h"
#include "engine/runtime/Application.h"
#include "records/settings/GameSettings.h"

namespace {

const Engine::Registration<PopupForceUpgrade> POPUP_FORCE_UPGRADE("LmServer.UI.PopupForceUpgrade");

} // namespace

void PopupForceUpgrade::Describe(Engine::Fields<PopupForceUpgrade>& fields) {
    fields.Inherit<PopUpBase>();
    // OnUpgradePressed is reached through this name, not by a call in the class, so the two must
    // change together.
    fields.Operation("OnUpgradePressed", &PopupForceUpgrade::OnUpgradePressed);
}

void PopupForceUpgrade::OnCreate() {
    // Without analytics the event is dropped and the popup still appears.
    if (Vovaduva::Analytics()) {
        Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::FORCE_UPGRADE_SHOWN,
                                         LmAnalytics::Params::GAME_EDITION_VERSION,
                                         Application::GetApplicationVersion());
    }
}

void PopupForceUpgrade::OnUpgradePressed() {
    // The press does nothing when the settings carry no links.
    if (const auto links = Vovaduva::GameSettings()->GetGameSettings()->links) {
        Engine::Application::OpenUrl(links->appstoreAndroidURL);
    }
}
