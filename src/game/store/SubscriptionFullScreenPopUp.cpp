/*
 * Fills the subscription pop-up from the game settings and the market, and carries a press through
 * to a purchase. OnCreate has ShowProducts look up both products and write their prices. A press
 * hands its product to Subscribe, which starts the purchase, and the outcome comes back to
 * OnPurchasedSubscription. The opened event is sent from OnCreate and the closed one from
 * OnDestroy, whatever led to the closing.
 */
#include "game/store/SubscriptionFullScreenPopUp.h"

#include "core/events/UIEvents.h"
#include "core/facade/Lumora.h"
#include "core/facade/MarketAccess.h"
#include "core/localisation/LocalisationKeys.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Text.h"
#include "records/documents/Product.h"
#include "records/settings/GameSettings.h"

namespace {

namespace Keys = LocalisationKeys;
using Lumora::GetLocalisedText;

const Engine::Registration<SubscriptionFullScreenPopUp> SUBSCRIPTION_POP_UP("SubscriptionFullScreenPopUp");

} // namespace

void SubscriptionFullScreenPopUp::Describe(Engine::Fields<SubscriptionFullScreenPopUp>& fields) {
    using PopUp = SubscriptionFullScreenPopUp;
    fields.Inherit<PopUpBase>()
        .Add("priceStringWeekly", &PopUp::m_priceStringWeekly)
        .Add("priceStringMonthly", &PopUp::m_priceStringMonthly)
        .Add("smallPrint", &PopUp::m_smallPrint)
        .Add("termsAndPrivacyLink", &PopUp::m_termsAndPrivacyLink)
        .Add("tryForFreeForXDays", &PopUp::m_tryForFreeForXDays)
        .Operation("OnSubscribeWeeklyPressed", &PopUp::OnSubscribeWeeklyPressed)
        .Operation("OnSubscribeMonthlyPressed", &PopUp::OnSubscribeMonthlyPressed)
        .Operation("OnPrivacyAndTermsPressed", &PopUp::OnPrivacyAndTermsPressed);
}

void SubscriptionFullScreenPopUp::OnCreate() {
    CreateSchema();
    // Without subscription settings both products stay null and the price texts are left as they
    // are. The small print, the link and the opened event do not depend on them.
    if (const auto settings = Lumora::GetGameSettings()->subscriptionSettings) {
        ShowProducts(*settings);
    }
    m_smallPrint->SetText(GetLocalisedText(Keys::SubscriptionPopup_SmallPrintAndroid));
    // A layout may do without this link. The small print above has no such check, so it must be
    // set.
    if (m_termsAndPrivacyLink) {
        m_termsAndPrivacyLink->SetText(GetLocalisedText(Keys::SubscriptionPopup_PrivacyPolicy) + ", " +
                                       GetLocalisedText(Keys::SubscriptionPopup_TermsOfUse) + " >");
    }
    UIEvents::SendSubscriptionOpenedEvent();
}

void SubscriptionFullScreenPopUp::OnDestroy() {
    PopUpBase::OnDestroy();
    UIEvents::SendSubscriptionClosedEvent();
}

void SubscriptionFullScreenPopUp::ShowProducts(const SubscriptionSettings& settings) {
    // The products are kept in members because the buttons need them long after this call. One
    // that is not found leaves its price text untouched.
    m_productWeekly = Vovaduva::Market()->GetProductWithClientID(settings.subscriptionProductClientIDWeekly);
    m_productMonthly = Vovaduva::Market()->GetProductWithClientID(settings.subscriptionProductClientIDMonthly);
    if (m_productWeekly) {
        // The weekly text takes the trial's length as well as the price, in that order. The
        // monthly one takes the price alone.
        m_priceStringWeekly->SetText(GetLocalisedText(Keys::SubscriptionPopup_SmallButtonText,
                                                      settings.trialPeriodLength, m_productWeekly->localizedPrice));
    }
    if (m_productMonthly) {
        m_priceStringMonthly->SetText(
            GetLocalisedText(Keys::SubscriptionPopup_CostMonth, m_productMonthly->localizedPrice));
    }
    if (m_tryForFreeForXDays) {
        m_tryForFreeForXDays->SetText(GetLocalisedText("VIP.Tryforfree", settings.trialPeriodLength));
    }
}

void SubscriptionFullScreenPopUp::Subscribe(const LmMarket::ProductPtr& product, std::string_view closeType) {
    Lumora::PlaySFX(Lumora::Sounds().ButtonPositive);
    // Checked before anything is changed: offline, the player gets the information pop-up, no
    // purchase starts and the close type stays what it was.
    if (!Engine::Application::IsNetworkReachable()) {
        Lumora::ShowPopUpInfo();
        return;
    }
    // Set before the purchase starts, because a success closes the pop-up from the callback and
    // the type has to be in place by then.
    SetCloseType(closeType);
    Vovaduva::Market()->BuyProduct(product, Engine::Bind(this, &SubscriptionFullScreenPopUp::OnPurchasedSubscription));
}

void SubscriptionFullScreenPopUp::OnPurchasedSubscription(const LmMarket::ProductPtr& /*product*/,
                                                          LmMarket::PurchaseResult result) {
    // Any other result leaves the pop-up open, so the player can try again or choose the other
    // period.
    if (result == LmMarket::PurchaseResult::SUCCESS) {
        Close();
    }
}

void SubscriptionFullScreenPopUp::OnPrivacyAndTermsPressed() {
    Lumora::PlaySFX(Lumora::Sounds().ButtonPositive);
    // The settings may be absent here as well. The press then plays its sound and opens nothing.
    if (const auto settings = Lumora::GetGameSettings()->subscriptionSettings) {
        Engine::Application::OpenUrl(settings->privacyAndTermsLink);
    }
}
