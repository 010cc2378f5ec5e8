/*
 * Keeps the last bank reply and announces what has arrived. Initialise fetches at once and then on
 * each NewPlayer event; both fetches report back through the delegate methods.
 */
#include "store/economy/BankManager.h"

#include "server/ServerEvents.h"
#include "store/market/MarketEvents.h"

namespace LmMarket {

void BankManager::Initialise() {
    Fetch();
    ServerEvents::NewPlayer.Subscribe(this, [this](const auto&) { Fetch(); });
}

void BankManager::Fetch() {
    m_bankServer.GetBank(0);
    m_bankServer.GetCurrencies();
}

void BankManager::GetBankSuccess(const ResponseObjectHandler& handler) {
    m_bank.Keep(handler);
    MarketEvents::SendBankFetchedEvent();
}

void BankManager::GetCurrenciesSuccess(const std::vector<std::shared_ptr<Currency>>& currencies) {
    // An empty list sends no event.
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        MarketEvents::SendEventCurrencyUpdate();
    }
}

} // namespace LmMarket
