/*
 * Chooses an offer for a place in the game and opens its pop-up. Offers stay in the order in which
 * they were set, and the first to pass the checks on ownership, place, picture, repeats and
 * triggers wins. The saved counts behind the repeat rules are written by SpecialOfferPopup when it
 * is initialised, so merely looking for an offer uses nothing up. Initialise must run before
 * offers are looked up, since the ownership check goes through the product manager.
 */
#include "store/offers/SpecialOfferManager.h"

#include "core/facade/Lumora.h"
#include "core/facade/MarketAccess.h"
#include "core/save/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "core/web/ContentAddress.h"
#include "engine/runtime/Application.h"
#include "store/market/ProductManager.h"
#include "store/offers/SpecialOfferPopup.h"

namespace LmMarket {
namespace {

using Saved = BucketSpecialOffer;

// As a repeat count this lifts the limit. Another negative count, such as -2, blocks the offer
// altogether, since even zero showings exceed it.
constexpr int UNLIMITED = -1;

const UseStatsManager& Stats() {
    return *Vovaduva::Core()->GetUseStats();
}

// Negative when the clock has been set back behind `time`, so a wait of zero or more is then not
// yet over.
std::int64_t MillisecondsSince(std::int64_t time) {
    return Engine::SaturatingSubtract(TimeUtils::GetEpochTimeMills(), time);
}

/// None for a condition that this version does not know.
std::optional<std::int64_t> CurrentValueOf(std::string_view condition) {
    if (condition == UseStatsManager::TRIGGER_TYPE_BOOT_COUNT) {
        return Stats().GetNumberOfBoots();
    }
    if (condition == UseStatsManager::TRIGGER_TYPE_SESSION_COUNT) {
        return Stats().GetNumberOfSessions();
    }
    if (condition == UseStatsManager::TRIGGER_TYPE_TIME_SINCE_INSTALL) {
        return Stats().GetTimeSinceInstallTime();
    }
    if (condition == UseStatsManager::TRIGGER_TYPE_TIME_SINCE_LAST_OFFER) {
        // One time shared by all offers, so showing any of them restarts this wait for the rest.
        return MillisecondsSince(Lumora::GetLong(Saved::LAST_OFFER_TIME));
    }
    if (condition == UseStatsManager::TRIGGER_TYPE_TIME_SINCE_SESSION_START) {
        return Stats().GetTimeSinceSessionStartTime();
    }
    if (condition == "interstitials_watched") {
        return Stats().GetInterstitialsWatched();
    }
    return std::nullopt;
}

/// An unknown condition is passed over, unless it is the first.
bool IsTriggered(const ProductSpecialOffer& offer) {
    const auto passes = [&offer](const auto& trigger) {
        const std::optional<std::int64_t> current = CurrentValueOf(trigger->conditionType);
        // With an unknown condition second and a boot count of 3 first, the offer passes at boot
        // 5. With the two swapped it never passes, whatever the boot count.
        return current ? *current >= trigger->value : trigger != offer.triggers.front();
    };
    // The empty list is ruled out separately because all_of is true for it; an offer without
    // triggers is never shown.
    return !offer.triggers.empty() && std::ranges::all_of(offer.triggers, passes);
}

bool HasCooledDown(const ProductSpecialOffer& offer) {
    // The saved value is the total at the last showing: 12 boots now and 9 then make 3, which
    // satisfies a cool-down of 3 boots but not one of 4.
    const auto countSince = [&offer](int count, std::string_view key) {
        return Engine::SaturatingSubtract(count, Lumora::GetInt(key, 0, offer.objectID));
    };
    const std::int64_t lastShown = Lumora::GetLong(Saved::REPEAT_COOLDOWN_LAST_SHOWN_TIME, 0, offer.objectID);
    const int boots = countSince(Stats().GetNumberOfBoots(), Saved::REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN);
    const int sessions = countSince(Stats().GetNumberOfSessions(), Saved::REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN);
    // Time, boots and sessions must all have passed; a limit of zero waives its part as long as
    // the clock has not gone back.
    return MillisecondsSince(lastShown) >= offer.cooldownTimer && boots >= offer.cooldownBoots &&
           sessions >= offer.cooldownSessions;
}

/// The first showing is no repeat.
bool MayRepeat(const ProductSpecialOffer& offer) {
    const int shown = Lumora::GetInt(Saved::REPEAT_SHOWN_COUNT, 0, offer.objectID);
    // A repeat count of 2 passes with 0, 1 or 2 earlier showings, which makes three showings in
    // all.
    return (offer.repeatCount == UNLIMITED || shown <= offer.repeatCount) && (shown <= 0 || HasCooledDown(offer));
}

bool BelongsAt(const ProductSpecialOffer& offer, std::string_view location) {
    return offer.locations.empty() || std::ranges::find(offer.locations, location) != offer.locations.end();
}

} // namespace

void SpecialOfferManager::Initialise(Engine::Ref<ProductManager> productManager,
                                     Engine::Ref<MarketInterface> delegate) {
    m_productManager = std::move(productManager);
    m_delegate = std::move(delegate);
}

void SpecialOfferManager::SetSpecialOffers(std::vector<Offer> offers) {
    m_specialOffers = std::move(offers);
    LoadImages();
}

void SpecialOfferManager::LoadImages() {
    for (const Offer& offer : m_specialOffers) {
        if (offer->imageURL.empty()) {
            continue;
        }
        // The id is captured by value, since the picture may arrive after the list of offers has
        // been replaced.
        const auto keep = [this, id = offer->objectID](const WebImage::ServerImage& image) {
            m_specialOfferTextures[id] = image.texture;
        };
        WebImage::Request(ContentAddress(offer->imageURL), Engine::Bind(this, keep), nullptr, nullptr,
                          "SpecialOfferManager");
    }
}

bool SpecialOfferManager::TryShowSpecialOfferAtLocation(std::string_view location, bool allowOverOtherPopup) {
    if (!Vovaduva::Market()->ShowIAPS() || (PopUpBase::IsTherePopupActive() && !allowOverOtherPopup) || !m_delegate) {
        return false;
    }
    const Offer offer = FindValidSpecialOfferAtLocation(location);
    const auto popUp = offer ? PopUpBase::ShowPopup<SpecialOfferPopup>(m_delegate->GetSpecialOfferTemplate()) : nullptr;
    // Initialise is what records the showing, so an offer whose pop-up did not open loses none of
    // its repeats.
    if (popUp) {
        popUp->Initialise(offer, ImageOf(*offer));
    }
    return bool(popUp);
}

// Looks only at open pop-ups and the offer rules. TryShowSpecialOfferAtLocation also asks ShowIAPS
// and needs the delegate, so it can still decline after a yes from here.
bool SpecialOfferManager::CanShowSpecialOfferAtLocation(std::string_view location) const {
    return !PopUpBase::IsTherePopupActive() && FindValidSpecialOfferAtLocation(location);
}

SpecialOfferManager::Offer SpecialOfferManager::FindValidSpecialOfferAtLocation(std::string_view location) const {
    if (!Engine::Application::IsNetworkReachable()) {
        return nullptr;
    }
    const auto valid = std::ranges::find_if(m_specialOffers, [&](const Offer& offer) {
        // An offer still waiting for its picture is passed over, not waited for, so one further
        // down the list may be shown meanwhile.
        return !IsAlreadyOwned(*offer) && BelongsAt(*offer, location) && (offer->imageURL.empty() || ImageOf(*offer)) &&
               MayRepeat(*offer) && IsTriggered(*offer);
    });
    return valid != m_specialOffers.end() ? *valid : nullptr;
}

bool SpecialOfferManager::IsAlreadyOwned(const ProductSpecialOffer& offer) const {
    // An owned old product decides alone.
    for (const std::string& code : {offer.oldProductCode, offer.productCode}) {
        const ProductPtr product = m_productManager->GetProductWithCode(code);
        if (Vovaduva::Market()->HasPurchasedProduct(product)) {
            // A consumable can be bought again, so having bought it does not hide the offer,
            // whereas a lasting product does.
            return !product->consumable;
        }
    }
    return false;
}

std::shared_ptr<const Engine::Texture> SpecialOfferManager::ImageOf(const ProductSpecialOffer& offer) const {
    // An offer without a URL gets no picture, even if an earlier list left one under the same id.
    const auto* texture = offer.imageURL.empty() ? nullptr : m_specialOfferTextures.Find(offer.objectID);
    return texture ? *texture : nullptr;
}

} // namespace LmMarket
