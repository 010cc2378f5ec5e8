#pragma once

#include "ads/house/campaigns/XPromoAd.h"

/// The draw among the house ads of one type.
namespace LmXPromo::CampaignChoice {

using Ads = std::vector<std::shared_ptr<XPromoAd>>;

double GetTestingAdsProbabilitiesSum(const Ads& ads);
bool AvailableOrderedAdExists(const Ads& ads);

/// From 0 up to but not including 1.
double UniformDraw();

/// Sorts `ads` by bid, highest first, and draws one; null when none can be shown. Testing ads that outbid the best
/// ordered ad win by their probabilities, and it takes the rest.
std::shared_ptr<XPromoAd> Choose(Ads& ads);

} // namespace LmXPromo::CampaignChoice
