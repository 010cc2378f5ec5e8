/*
 * Picks one ad by walking the list from the highest bid down, adding up testing probabilities
 * until they pass a single draw or an ordered ad is reached.
 */
#include "ads/house/campaigns/CampaignChoice.h"

#include "engine/runtime/Random.h"

#include <cmath>
#include <limits>

namespace LmXPromo::CampaignChoice {

namespace {

bool IsAvailableOrderedAd(const std::shared_ptr<XPromoAd>& ad) {
    return ad->Campaign() && ad->GetCampaignType() == CampaignType::ORDERED;
}

double GetRandomProbability(const Ads& ads) {
    const double sum = GetTestingAdsProbabilitiesSum(ads);
    // Without an ordered ad the draw is scaled to the sum, so probabilities 0.3 and 0.2 share
    // draws from 0 to 0.5; with one, a draw of 0.6 falls through to it.
    return UniformDraw() * (sum > 1 || !AvailableOrderedAdExists(ads) ? sum : 1);
}

} // namespace

double GetTestingAdsProbabilitiesSum(const Ads& ads) {
    double sum = 0;
    for (const auto& ad : ads) {
        sum += ad->IsTesting() ? ad->GetProbability() : 0;
    }
    return sum;
}

bool AvailableOrderedAdExists(const Ads& ads) {
    return std::ranges::any_of(ads, IsAvailableOrderedAd);
}

double UniformDraw() {
    constexpr int BITS = std::numeric_limits<double>::digits;
    // Keeps 53 bits, which a double holds exactly, so rounding can't lift the result to 1.
    return std::ldexp(static_cast<double>(Engine::Random::Bits() >> (64 - BITS)), -BITS);
}

std::shared_ptr<XPromoAd> Choose(Ads& ads) {
    if (ads.empty()) {
        return nullptr;
    }
    const double draw = GetRandomProbability(ads);
    std::ranges::stable_sort(ads, [](const auto& a, const auto& b) { return XPromoAd::BidComparer()(*b, *a); });

    double reached = 0;
    for (const auto& ad : ads) {
        if (IsAvailableOrderedAd(ad)) {
            return ad;
        }
        if (ad->IsTesting() && ad->Campaign()) {
            reached += ad->GetProbability();
            if (draw < reached) {
                return ad;
            }
        }
    }
    return nullptr;
}

} // namespace LmXPromo::CampaignChoice
