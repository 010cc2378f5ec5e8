/*
 * Holds what the ad systems share: the provider and the house ads they stand on, and the way an ad
 * event becomes an analytics record. Derived classes supply the schema, the waterfall and the
 * provider call through virtual methods, and the code here calls them in order. Either reference
 * may be null; the reports then fall back to an empty mediator name or an impressions count of
 * zero.
 */
#include "ads/systems/AdSystemBase.h"

#include "analytics/named/Events.h"
#include "analytics/schema/AdSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "engine/runtime/Random.h"
#include "records/settings/GameSettings.h"

#include <fmt/format.h>

namespace LmAds {

void AdSystemBase::Initialise(Engine::Ref<AdsProviderBase> adsProvider, Engine::Ref<HouseAds> xPromoManager) {
    m_xPromoManager = std::move(xPromoManager);
    m_adsProvider = std::move(adsProvider);
    if (m_adsProvider) {
        // The derived class's override may use m_adsProvider without a check, so the member is set
        // before the call.
        DealProviderAd();
    }
}

std::vector<std::string> AdSystemBase::GetProvidersWaterfall() const {
    const auto waterfall = Lumora::GetGameSettings()->adPlacementProviderWaterfall;
    // Settings without a waterfall give an empty list, so no provider is offered.
    return waterfall ? GetWaterfallFromAdsPlacementProvider(*waterfall) : std::vector<std::string>();
}

std::string AdSystemBase::GenerateUniqueAdId(std::string_view adId) {
    // Without the salt, two calls with the same id in the same millisecond would hash alike.
    const int salt = Engine::Random::Range(0, std::numeric_limits<int>::max());
    return Encryption::CalculateMD5Hash(fmt::format("{}{}{}", adId, TimeUtils::GetEpochTimeMills(), salt));
}

std::string AdSystemBase::GetMediatorName(bool isXPromoAd) const {
    if (isXPromoAd) {
        return std::string(LUMORA_XPROMO_ANALYTICS_NAME);
    }
    return m_adsProvider ? m_adsProvider->GetProviderName() : std::string();
}

void AdSystemBase::SendMiravelAdEvent(AdInteraction interaction, bool isXPromoAd) const {
    const auto schema = GetNewAdSchema(isXPromoAd);
    // A derived class can add its unique id here; the base version adds none.
    SetAdUniqueIDToSchema(isXPromoAd, *schema);
    if (isXPromoAd) {
        schema->SetSimulated(IsSimulated(HOUSE_AD));
        schema->SetImpressionsCount(m_xPromoManager ? m_xPromoManager->GetImpressionsCount() : 0);
    }
    SetInteraction(interaction, *schema);
    Vovaduva::Analytics()->AddEvent(*schema);
}

void AdSystemBase::SetInteraction(AdInteraction interaction, LmAnalytics::AdSchema& schema) {
    switch (interaction) {
    case AdInteraction::SHOWN:
        return schema.SetInteractionShown();
    case AdInteraction::CLICKED:
        return schema.SetInteractionClicked();
    case AdInteraction::REWARDED:
        return schema.SetInteractionRewarded();
    case AdInteraction::SKIPPED:
        return schema.SetInteractionSkipped();
    case AdInteraction::CLOSED:
        return schema.SetInteractionClosed();
    case AdInteraction::FAILED:
        return schema.SetInteractionFailed();
    }
}

Engine::Action AdSystemBase::ReportShown(bool isXPromoAd) const {
    // The record is built when the callback runs, not here, so it carries the mediator name and
    // any location of that moment.
    return Engine::Bind(this, [this, isXPromoAd] { SendMiravelAdEvent(AdInteraction::SHOWN, isXPromoAd); });
}

void AdSystemBase::SendLocationEvent(std::string_view eventName) const {
    Vovaduva::Analytics()->SendEvent(eventName, LmAnalytics::Params::LOCATION, m_currentAdLocation);
}

void AdSystemBase::SendNoFillEvent(std::string_view adUnitType) {
    Vovaduva::Analytics()->AddEvent(LmAnalytics::AdNoFillSchema(adUnitType));
}

} // namespace LmAds
