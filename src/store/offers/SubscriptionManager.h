#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace LmMarket {

class MarketInterface;

/// Decides when a player who is not subscribed sees the subscription pop-up. Each showing gives whether it took place.
class SubscriptionManager {
public:
    void Initialise(Engine::Ref<MarketInterface> delegate) { m_delegate = std::move(delegate); }

    /// Both the boot scene and the remote settings must allow them.
    bool GetSubscriptionsEnabled() const;

    /// The item that proves a subscription; empty when the settings name none.
    std::string GetSubscriptionInventoryItemClientID() const;

    bool TryShowBootPopUp();
    bool TryShowGamesPlayedPopUp();

    /// Starts the count of games anew, and is not itself counted or reported.
    bool ShowUserRequestedSubscriptionFullScreenPopUp();

private:
    bool CanShowPopupCommon() const;
    void ShowPopUp() const;

    Engine::Ref<MarketInterface> m_delegate;
    int m_gamesPopupLastShowGamePlayed = 0;
};

} // namespace LmMarket
