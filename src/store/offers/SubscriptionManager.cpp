/*
 * Opens the subscription pop-up at boot, after a number of games or on request, with
 * CanShowPopupCommon as the gate for all three. Showings at boot are spaced by saved boot counts.
 * Showings after games are spaced by a count held in memory, which a requested showing moves as
 * well. Until Initialise has supplied a delegate, nothing is shown.
 */
#include "store/offers/SubscriptionManager.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/facade/MarketAccess.h"
#include "core/save/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/PopUpBase.h"
#include "records/settings/GameSettings.h"

namespace LmMarket {
namespace {

using Saved = BucketSubscription;

/// Without a block in the document, subscriptions are off.
std::shared_ptr<const SubscriptionSettings> Settings() {
    const auto settings = Lumora::GetGameSettings()->subscriptionSettings;
    // Callers dereference the result unchecked, so a default block stands in for a missing one.
    return settings ? settings : std::make_shared<SubscriptionSettings>();
}

bool IsDueAtBoot(const UseStatsManager& stats) {
    const auto settings = Settings();
    // The first showing needs enough boots both overall and on this version; later ones look only
    // at the distance from the last. Shown at boot 10 with a loop of 5, it is due again at boot
    // 15.
    if (Lumora::GetInt(Saved::BOOT_POPUP_TIMES_SHOWN) <= 0) {
        return stats.GetNumberOfBoots() >= settings->firstShowAfterXBoots &&
               stats.GetNumberOfBootsThisVersion() >= settings->firstShowAfterXBootsThisVersion;
    }
    const int lastShown = Lumora::GetInt(Saved::BOOT_POPUP_BOOT_COUNT_LAST_SHOWN);
    return Engine::SaturatingSubtract(stats.GetNumberOfBoots(), lastShown) >= settings->loopShowAfterXBoots;
}

void RecordShowing(std::string_view counter, const std::string& location) {
    Lumora::IncrementAndSetInt(counter);
    Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::SUBSCRIPTION_POPUP_SHOWN, LmAnalytics::Params::LOCATION,
                                     location);
}

} // namespace

bool SubscriptionManager::GetSubscriptionsEnabled() const {
    return m_delegate && m_delegate->GetSubscriptionsClientSwitchEnabled() &&
           MarketExtension::GetSubscriptionEnabled(*Settings());
}

std::string SubscriptionManager::GetSubscriptionInventoryItemClientID() const {
    return Settings()->subscriptionInventoryItemClientID;
}

bool SubscriptionManager::TryShowBootPopUp() {
    const UseStatsManager& stats = *Vovaduva::Core()->GetUseStats();
    if (!CanShowPopupCommon() || !IsDueAtBoot(stats)) {
        return false;
    }
    ShowPopUp();
    // Only the boot count is noted, so a showing at boot does not put off the one after games.
    Lumora::SetInt(Saved::BOOT_POPUP_BOOT_COUNT_LAST_SHOWN, stats.GetNumberOfBoots());
    RecordShowing(Saved::BOOT_POPUP_TIMES_SHOWN, "boot");
    return true;
}

bool SubscriptionManager::TryShowGamesPlayedPopUp() {
    // Judged by the saved count, so the first threshold applies once per player and not once per
    // run.
    const bool first = Lumora::GetInt(Saved::GAME_POPUP_TIMES_SHOWN) <= 0;
    const int threshold = first ? Settings()->firstShowAfterXGames : Settings()->loopShowAfterXGames;
    const int played = Vovaduva::Core()->GetUseStats()->GetNumberOfPlaysThisBoot();
    // With a threshold of 3 and the last showing at game 4, the next is due at game 7. The
    // distance must be tested first, because the call on the right opens the pop-up.
    if (played - m_gamesPopupLastShowGamePlayed < threshold || !ShowUserRequestedSubscriptionFullScreenPopUp()) {
        return false;
    }
    RecordShowing(Saved::GAME_POPUP_TIMES_SHOWN, "after_x");
    return true;
}

bool SubscriptionManager::ShowUserRequestedSubscriptionFullScreenPopUp() {
    if (!CanShowPopupCommon()) {
        return false;
    }
    m_gamesPopupLastShowGamePlayed = Vovaduva::Core()->GetUseStats()->GetNumberOfPlaysThisBoot();
    ShowPopUp();
    return true;
}

bool SubscriptionManager::CanShowPopupCommon() const {
    // GetSubscriptionsEnabled has to stay first, since it is what establishes that m_delegate is
    // set before the template is asked for.
    return GetSubscriptionsEnabled() && m_delegate->GetSubscriptionFullScreenTemplate() &&
           !Vovaduva::Market()->GetSubscribed() && Vovaduva::Market()->ShowIAPS();
}

void SubscriptionManager::ShowPopUp() const {
    PopUpBase::ShowPopup<PopUpBase>(m_delegate->GetSubscriptionFullScreenTemplate());
}

} // namespace LmMarket
