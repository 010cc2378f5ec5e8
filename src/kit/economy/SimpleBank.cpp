/*
 * Holds the coin balance in memory, loads it in Init and writes it back after a change. AddMoney,
 * OverrideMoney and Purchase set the balance first, report to analytics where that applies, and
 * end in SaveAndAnnounce, so the report and the event both carry the new balance.
 */
#include "kit/economy/SimpleBank.h"

#include "analytics/schema/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "kit/progress/BucketGameplaySubmodule.h"

namespace LmGameplay {
namespace {

const Engine::Registration<SimpleBank> SIMPLE_BANK("LmGameplay.SimpleBank");

} // namespace

void SimpleBank::Init() {
    m_money = Lumora::GetLong(KitKeys::SIMPLE_BANK_MONEY);
    SendMoneyValueChanged(m_money);
}

void SimpleBank::AddMoney(std::int64_t money, std::string_view context) {
    m_money = Engine::SaturatingAdd(m_money, money);
    if (money > 0 && !context.empty()) {
        Report(money, context);
    }
    SaveAndAnnounce();
}

void SimpleBank::OverrideMoney(std::int64_t money) {
    m_money = money;
    Report(money, "override");
    SaveAndAnnounce();
}

bool SimpleBank::Purchase(std::int64_t cost) {
    if (!CanAfford(cost)) {
        return false;
    }
    m_money = Engine::SaturatingSubtract(m_money, cost);
    // The cost is reported with its sign turned: paying 30 out of 100 sends -30 with a balance of
    // 70.
    Report(Engine::SaturatingSubtract<std::int64_t>(0, cost), "purchase");
    SaveAndAnnounce();
    return true;
}

void SimpleBank::Report(std::int64_t value, std::string_view description) const {
    using Transaction = LmAnalytics::CurrencyTransactionSchema;
    Vovaduva::Analytics()->AddEvent(Transaction(Transaction::CurrencyType::SOFT, {}, value, m_money, description));
}

void SimpleBank::SaveAndAnnounce() const {
    Lumora::SetLong(KitKeys::SIMPLE_BANK_MONEY, m_money);
    SendMoneyValueChanged(m_money);
}

} // namespace LmGameplay
