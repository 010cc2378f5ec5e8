#pragma once

#include "core/ui/PopUpBase.h"
#include "store/market/MarketTypes.h"

class ProductSpecialOffer;

namespace Engine {
class RawImage;
class Text;
} // namespace Engine

namespace LmMarket {

/// Advertises one product, perhaps beside the price that it undercuts, and closes once that is bought.
class SpecialOfferPopup final : public PopUpBase {
public:
    static void Describe(Engine::Fields<SpecialOfferPopup>& fields);

    /// Counts as a showing of the offer. The image may be null.
    void Initialise(std::shared_ptr<ProductSpecialOffer> offer, std::shared_ptr<const Engine::Texture> image);
    void OnCTAPressed();

private:
    void RecordShowing() const;
    void ShowPrices() const;
    void ProductPurchased(const ProductPtr& product, PurchaseResult result);

    Engine::Ref<Engine::Text> m_titleText;
    Engine::Ref<Engine::Text> m_subtitleText;
    Engine::Ref<Engine::Text> m_bodyText;
    Engine::Ref<Engine::Text> m_offerText;
    Engine::Ref<Engine::Text> m_offerDescriptorText;
    Engine::Ref<Engine::Text> m_cbaButtonText;
    Engine::Ref<Engine::RawImage> m_mainImage;
    std::shared_ptr<ProductSpecialOffer> m_specialOffer;
};

} // namespace LmMarket
