/*
 * Holds back an offline player once the rule in the game settings demands a connection, by sending
 * an analytics event and opening a pop-up.
 */
#include "core/device/NetworkSettingsManager.h"

#include "analytics/named/Events.h"
#include "core/facade/Lumora.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CoreUI.h"
#include "records/settings/GameSettings.h"

namespace {

bool IsConnectionRequired() {
    const std::shared_ptr<ForceConnectionSettings> rule = Lumora::GetGameSettings()->forceConnectionSettings;
    const UseStatsManager& stats = *Vovaduva::Core()->GetUseStats();
    // Reaching a threshold is enough: with showAfterXGames at 5, a total of 5 plays passes. All
    // three must be met.
    return rule && rule->enabled && stats.GetTotalNumberOfPlays() >= rule->showAfterXGames &&
           stats.GetNumberOfBoots() >= rule->showAfterXBoots && stats.GetNumberOfSessions() >= rule->showAfterXSessions;
}

} // namespace

bool NetworkSettingsManager::CheckCanPlay(Engine::Action closeCallback) {
    // The delegate is tested before it is asked for its pop-up. When play may go on, closeCallback
    // is dropped without being run.
    if (!IsInAirplaneMode() || !m_delegate || !m_delegate->GetForceConnectionPopUp() || !IsConnectionRequired()) {
        return true;
    }
    Lumora::SendEvent(LmAnalytics::Events::NO_INTERNET_CONNECTION);
    PopUpBase::ShowPopup<PopUpForceConnection>(m_delegate->GetForceConnectionPopUp(), std::move(closeCallback));
    return false;
}
