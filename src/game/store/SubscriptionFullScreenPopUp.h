/*
 * Declares the pop-up that sells the weekly and the monthly subscription. Both buttons share
 * Subscribe and differ only in the product and the close type they pass. The products come from
 * ShowProducts, which runs during creation, so a press relies on what was found then.
 */
#pragma once

#include "core/ui/PopUpBase.h"
#include "store/market/MarketTypes.h"

class SubscriptionSettings;

namespace Engine {
class Text;
}

/// Offers the subscription by the week and by the month, and closes once either is bought.
class SubscriptionFullScreenPopUp final : public PopUpBase {
public:
    static void Describe(Engine::Fields<SubscriptionFullScreenPopUp>& fields);

    void OnSubscribeWeeklyPressed() { Subscribe(m_productWeekly, "Subscribe Weekly"); }
    void OnSubscribeMonthlyPressed() { Subscribe(m_productMonthly, "Subscribe Monthly"); }
    void OnPrivacyAndTermsPressed();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowProducts(const SubscriptionSettings& settings);
    void Subscribe(const LmMarket::ProductPtr& product, std::string_view closeType);
    void OnPurchasedSubscription(const LmMarket::ProductPtr& product, LmMarket::PurchaseResult result);

    Engine::Ref<Engine::Text> m_priceStringWeekly;
    Engine::Ref<Engine::Text> m_priceStringMonthly;
    Engine::Ref<Engine::Text> m_smallPrint;
    // This text and the next are optional: each is filled only if it is set.
    Engine::Ref<Engine::Text> m_termsAndPrivacyLink;
    Engine::Ref<Engine::Text> m_tryForFreeForXDays;
    // Both products are null until ShowProducts finds them.
    LmMarket::ProductPtr m_productWeekly;
    LmMarket::ProductPtr m_productMonthly;
};
