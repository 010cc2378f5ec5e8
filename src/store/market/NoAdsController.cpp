/*
 * Switches an object on or off by whether the player owns the no-ads product, once at start and
 * again after each market event that can change the answer.
 */
#include "store/market/NoAdsController.h"

#include "core/facade/MarketAccess.h"
#include "store/market/MarketEvents.h"

namespace LmMarket {
namespace {

const Engine::Registration<NoAdsController> NO_ADS_CONTROLLER("LmMarket.NoAdsController");

} // namespace

void NoAdsSwitch::OnStart() {
    Apply();
    MarketEvents::ProductsFetched.Subscribe(this, &NoAdsSwitch::Apply);
    MarketEvents::InventoryFetched.Subscribe(this, &NoAdsSwitch::Apply);
    MarketEvents::ProductPurchased.Subscribe(this, &NoAdsSwitch::Apply);
}

void NoAdsSwitch::Apply() {
    // Equality serves both kinds: an object that is on when owned is active for true and true, its
    // opposite for false and false.
    Object().SetActive(Vovaduva::Market()->HasPurchasedNoAds() == IsOnWhenOwned());
}

void NoAdsController::Describe(Engine::Fields<NoAdsController>& fields) {
    fields.Add("enableOnPurchase", &NoAdsController::m_enableOnPurchase);
}

} // namespace LmMarket
