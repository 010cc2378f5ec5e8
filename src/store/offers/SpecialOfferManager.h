#pragma once

#include "engine/base/Ref.h"
#include "records/documents/Product.h"

namespace Engine {
class Texture;
}

namespace LmMarket {

class MarketInterface;
class ProductManager;

/// The places at which an offer can be asked for.
namespace SpecialOfferLocations {

inline constexpr std::string_view LOCATION_HOME = "home";
inline constexpr std::string_view LOCATION_LEVEL_COMPLETE = "level_complete";
inline constexpr std::string_view LOCATION_GAME_OVER = "game_over";

} // namespace SpecialOfferLocations

/// Shows the first of the server's offers whose rules all pass. None does offline, or before its picture has arrived.
class SpecialOfferManager : public Engine::Tracked {
public:
    using Offer = std::shared_ptr<ProductSpecialOffer>;

    void Initialise(Engine::Ref<ProductManager> productManager, Engine::Ref<MarketInterface> delegate);

    /// Also fetches their pictures.
    void SetSpecialOffers(std::vector<Offer> offers);

    bool TryShowSpecialOfferAtLocation(std::string_view location, bool allowOverOtherPopup);
    bool CanShowSpecialOfferAtLocation(std::string_view location) const;

private:
    void LoadImages();
    Offer FindValidSpecialOfferAtLocation(std::string_view location) const;
    bool IsAlreadyOwned(const ProductSpecialOffer& offer) const;

    /// Null when the offer has none or it has not arrived.
    std::shared_ptr<const Engine::Texture> ImageOf(const ProductSpecialOffer& offer) const;

    Engine::Ref<ProductManager> m_productManager;
    Engine::Ref<MarketInterface> m_delegate;
    std::vector<Offer> m_specialOffers;
    Engine::OrderedMap<std::string, std::shared_ptr<const Engine::Texture>> m_specialOfferTextures;
};

} // namespace LmMarket
