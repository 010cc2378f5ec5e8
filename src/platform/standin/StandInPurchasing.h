#pragma once

#include "engine/services/Purchasing.h"

#include <map>
#include <optional>

namespace Platform {

/// A store that charges nothing. The player answers each purchase on a sheet, unless a test has scripted the answer.
class StandInPurchasing final : public Engine::Purchasing {
public:
    static constexpr const char* USER_CANCELLED = "UserCancelled";
    static constexpr const char* PAYMENT_DECLINED = "PaymentDeclined";

    /// What happens when a purchase is started.
    enum class Flow { ASK_PLAYER, COMPLETE, FAIL, STAY_SILENT, REFUSE_TO_START };

    struct Listing {
        std::string title;
        double price = 0; ///< In US dollars.
    };

    void Initialise(std::vector<Engine::StoreProduct> products, Engine::Ref<Listener> listener) override;
    const std::vector<Engine::StoreProduct>& Products() const override { return m_products; }
    bool InitiatePurchase(std::string_view productID) override;
    bool CanRestoreTransactions() const override { return restorable.has_value(); }
    void RestoreTransactions(std::function<void(bool success)> finished) override;

    // Each reports at the start of the next frame, asked for or not. Without a transaction id a new one is made up.
    void Complete(std::string productID, std::string transactionID = {});
    void Fail(std::string productID, std::string reason);

    Flow flow = Flow::ASK_PLAYER;
    bool initialises = true;

    /// What is on sale, by id.
    std::map<std::string, Listing, std::less<>> listings = {
        {"no_ads", {"No ads", 2.99}},
        {"vip_weekly", {"VIP for a week", 1.99}},
        {"vip_monthly", {"VIP for a month", 4.99}},
        {"coin_pouch", {"Pouch of coins", 0.99}},
    };

    /// The ids that a restore reports. None makes this a store without a restore.
    std::optional<std::vector<std::string>> restorable;

    /// The transactions that the game has answered with COMPLETE.
    std::vector<std::string> acknowledged;

private:
    /// Runs `answer` at the start of the next frame, if there is a listener then.
    void Answer(Engine::Action answer);
    Engine::StoreProduct WithListing(Engine::StoreProduct product) const;
    Engine::StoreProduct ProductWithID(std::string_view id) const;
    bool ShowSheet(const Engine::StoreProduct& product);

    std::vector<Engine::StoreProduct> m_products;
    Engine::Ref<Listener> m_listener;
    int m_transactions = 0;
};

} // namespace Platform
