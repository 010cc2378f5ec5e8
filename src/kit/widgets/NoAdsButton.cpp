/*
 * Decides when the button that sells the no-ads product can be seen, and starts the purchase. The
 * start, the arrival of the products and a purchase all lead to ConfigButton, which works the
 * answer out afresh and stores nothing. A press goes through the market and ends in the same
 * method.
 */
#include "analytics/named/Events.h"
#include "core/behaviours/BaseBehaviour.h"
#include "core/facade/Lumora.h"
#include "core/facade/MarketAccess.h"
#include "engine/runtime/Application.h"
#include "records/settings/GameplaySettings.h"
#include "store/market/MarketEvents.h"

namespace LmGameplay {
namespace {

/// Sells the no-ads product. It shows while the settings ask for it and the product is not owned.
class NoAdsButton final : public BaseBehaviour {
public:
    static void Describe(Engine::Fields<NoAdsButton>& fields) {
        fields.Operation("OnNoAdsPurchasePress", &NoAdsButton::OnNoAdsPurchasePress);
    }

private:
    void OnCreate() override {
        LmMarket::MarketEvents::ProductsFetched.Subscribe(this, &NoAdsButton::HandleProductsFetched);
        LmMarket::MarketEvents::ProductPurchased.Subscribe(this, &NoAdsButton::HandlePurchased);
    }

    void OnStart() override { ConfigButton(); }

    void OnDestroy() override {
        BaseBehaviour::OnDestroy();
        LmMarket::MarketEvents::ProductsFetched.UnsubscribeAll(this);
        LmMarket::MarketEvents::ProductPurchased.UnsubscribeAll(this);
    }

    void HandleProductsFetched() { ConfigButton(); }
    void HandlePurchased() { ConfigButton(); }

    // Switches the whole object, not just its picture. The event subscriptions last from OnCreate
    // to OnDestroy, so hiding the button does not drop them.
    void ConfigButton() {
        const auto gameplay = Lumora::GetGameSettings()->gameplaySettings;
        Object().SetActive(gameplay && gameplay->showNoAds && Vovaduva::Market()->ShowIAPS() &&
                           !Lumora::HasPurchasedNoAds());
    }

    void OnNoAdsPurchasePress() {
        // Offline, the press ends at the pop-up: no event is sent and no purchase starts.
        if (!Engine::Application::IsNetworkReachable()) {
            Lumora::ShowPopUpInfo();
            return;
        }
        Lumora::SendEvent(LmAnalytics::Events::NO_ADS_PRESSED);
        Vovaduva::Market()->BuyNoAds(Engine::Bind(this, [this](const auto&, auto) { ConfigButton(); }));
    }
};

const Engine::Registration<NoAdsButton> NO_ADS_BUTTON("LmGameplay.NoAdsButton");

} // namespace
} // namespace LmGameplay
