/*
 * Fills in the pop-up for one special offer and passes its purchase on to the market. Initialise
 * must follow the opening at once, because the button handler reads the offer stored there. It
 * also saves the counts and times from which SpecialOfferManager decides when an offer may appear
 * again. The pop-up stays open through the purchase and closes when success is reported.
 */
#include "store/offers/SpecialOfferPopup.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/facade/MarketAccess.h"
#include "core/save/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/documents/Product.h"

namespace LmMarket {
namespace {

const Engine::Registration<SpecialOfferPopup> SPECIAL_OFFER_POPUP("LmMarket.SpecialOfferPopup");

} // namespace

void SpecialOfferPopup::Describe(Engine::Fields<SpecialOfferPopup>& fields) {
    fields.Inherit<PopUpBase>()
        .Add("titleText", &SpecialOfferPopup::m_titleText)
        .Add("subtitleText", &SpecialOfferPopup::m_subtitleText)
        .Add("bodyText", &SpecialOfferPopup::m_bodyText)
        .Add("offerText", &SpecialOfferPopup::m_offerText)
        .Add("offerDescriptorText", &SpecialOfferPopup::m_offerDescriptorText)
        .Add("cbaButtonText", &SpecialOfferPopup::m_cbaButtonText)
        .Add("mainImage", &SpecialOfferPopup::m_mainImage)
        .Operation("OnCTAPressed", &SpecialOfferPopup::OnCTAPressed);
}

void SpecialOfferPopup::Initialise(std::shared_ptr<ProductSpecialOffer> offer,
                                   std::shared_ptr<const Engine::Texture> image) {
    m_specialOffer = std::move(offer);
    // Must come after the offer is stored, whose id keys the saved values.
    RecordShowing();
    Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::SPECIAL_OFFER_POPUP, LmAnalytics::Params::PRODUCT_ID,
                                     m_specialOffer->productCode);
    CreateSchema();

    m_titleText->SetText(m_specialOffer->title);
    m_subtitleText->SetText(m_specialOffer->subtitle);
    m_bodyText->SetText(m_specialOffer->body);
    ShowPrices();
    m_mainImage->SetTexture(std::move(image));
}

void SpecialOfferPopup::RecordShowing() const {
    using Saved = BucketSpecialOffer;

    const UseStatsManager& stats = *Vovaduva::Core()->GetUseStats();
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    const std::string& id = m_specialOffer->objectID;
    // Kept once for all offers, for the trigger on time since the last offer. The values below are
    // kept under the offer's id and serve its own repeat rules.
    Lumora::SetLong(Saved::LAST_OFFER_TIME, now);
    // From the first showing on the count is above zero, which is when MayRepeat starts to require
    // the cool-down.
    Lumora::IncrementAndSetInt(Saved::REPEAT_SHOWN_COUNT, id);
    Lumora::SetLong(Saved::REPEAT_COOLDOWN_LAST_SHOWN_TIME, now, id);
    // Running totals are saved, not counters reset to zero, because HasCooledDown subtracts them
    // from the later totals.
    Lumora::SetInt(Saved::REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, stats.GetNumberOfBoots(), id);
    Lumora::SetInt(Saved::REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN, stats.GetNumberOfSessions(), id);
}

void SpecialOfferPopup::ShowPrices() const {
    const ProductPtr oldProduct = Vovaduva::Market()->GetProductWithCode(m_specialOffer->oldProductCode);
    // The old price and its descriptor appear or vanish together, so an offer without a known old
    // product shows no comparison.
    Engine::SetActive(m_offerText, bool(oldProduct));
    Engine::SetActive(m_offerDescriptorText, bool(oldProduct));
    if (oldProduct) {
        m_offerText->SetText(oldProduct->localizedPrice);
        m_offerDescriptorText->SetText(m_specialOffer->previousPricingDescriptor);
    }
    // A descriptor "Now" and a price "4.99" give "Now 4.99"; before the store has answered, the
    // price may be a dash. If the product is unknown, the button keeps the text it had.
    if (const ProductPtr product = Vovaduva::Market()->GetProductWithCode(m_specialOffer->productCode)) {
        m_cbaButtonText->SetText(m_specialOffer->currentPricingDescriptor + " " + product->localizedPrice);
    }
}

void SpecialOfferPopup::OnCTAPressed() {
    Lumora::PlaySFX(Lumora::Sounds().ButtonNegative);
    SetCloseType("Purchase");
    // Offline the press ends with the information pop-up; no purchase is begun and the offer stays
    // open.
    if (!Engine::Application::IsNetworkReachable()) {
        Lumora::ShowPopUpInfo();
        return;
    }
    Vovaduva::Market()->BuyProduct(Vovaduva::Market()->GetProductWithCode(m_specialOffer->productCode),
                                   Engine::Bind(this, &SpecialOfferPopup::ProductPurchased));
}

void SpecialOfferPopup::ProductPurchased(const ProductPtr& /*product*/, PurchaseResult result) {
    // After any other result the offer stays open, so the player can press the button again.
    if (result == PurchaseResult::SUCCESS) {
        Close();
    }
}

} // namespace LmMarket
