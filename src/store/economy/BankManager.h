#pragma once

#include "records/documents/EconomyRecords.h"
#include "server/requests/EconomyServers.h"
#include "store/economy/Holdings.h"

namespace LmMarket {

namespace Currencies {

inline constexpr const char* CURRENCY_COINS = "coin";

} // namespace Currencies

/// Fetches the player's bank and the currencies, at the start and again for a new player.
class BankManager final : public Engine::Tracked, private BankServer::IDelegate {
public:
    void Initialise();

    /// As the server last reported it, without the ledger's changes.
    int GetCurrencyBalance(std::string_view currencyCode) const { return m_bank.BalanceOf(currencyCode); }

private:
    void Fetch();

    void GetBankSuccess(const ResponseObjectHandler& handler) override;
    void GetBankCacheSuccess(const ResponseObjectHandler& handler) override { m_bank.Keep(handler); }
    void GetBankFail() override {}
    void GetCurrenciesSuccess(const std::vector<std::shared_ptr<Currency>>& currencies) override;
    void GetCurrenciesFail() override {}

    BankServer m_bankServer{*this};
    Holdings<Bank> m_bank;
};

} // namespace LmMarket
