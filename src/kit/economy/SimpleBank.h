#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/base/Event.h"

namespace LmGameplay {

/// The player's coins. Each change is saved and announced, and the balance saturates.
class SimpleBank final : public MonoSingleton<SimpleBank> {
public:
    /// Gives the new balance.
    static inline Engine::Event<std::int64_t> MoneyValueChanged;
    static void SendMoneyValueChanged(std::int64_t newValue) { MoneyValueChanged.Raise(newValue); }

    std::int64_t Money() const { return m_money; }
    bool CanAfford(std::int64_t cost) const { return m_money >= cost; }

    /// The amount may be negative. Only a gain with a `context` is reported to analytics.
    void AddMoney(std::int64_t money, std::string_view context = {});
    void OverrideMoney(std::int64_t money);

    /// False, and nothing changes, when the balance is too low.
    bool Purchase(std::int64_t cost);

private:
    void Init() override;
    void Report(std::int64_t value, std::string_view description) const;
    void SaveAndAnnounce() const;

    std::int64_t m_money = 0;
};

} // namespace LmGameplay
