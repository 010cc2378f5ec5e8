#include "records/settings/GameSettings.h"

#include "engine/base/RunStatic.h"
#include "records/model/ServerObjectMappings.h"
#include "records/settings/GameplaySettings.h"

namespace {

Engine::RunStatic<std::shared_ptr<const GameSettings>> s_defaults;

} // namespace

GameSettings::GameSettings() : gdpr(std::make_shared<GDPR>()), ratingsSettings(std::make_shared<RatingsSettings>()) {}

GameSettings::GDPR::GDPR()
    : euCountries{"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
                  "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"} {}

void GameSettings::SetDefaults(std::shared_ptr<const GameSettings> defaults) {
    *s_defaults = std::move(defaults);
}

const GameSettings& GameSettings::Defaults() {
    static const GameSettings EMPTY;
    return *s_defaults ? **s_defaults : EMPTY;
}

bool GameSettings::IsNewer(const ServerObjectBase* cacheData) const {
    return gameID == GAME_ID && ServerObjectDocument::IsNewer(cacheData);
}

void GameSettings::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("adPlacementProviderWaterfall", &GameSettings::adPlacementProviderWaterfall);
    keys.Add("adSettings", &GameSettings::adSettings);
    keys.Add("abGroup", &GameSettings::abGroup);
    keys.Add("analyticsSampling", &GameSettings::analitycsSamplingSettings);
    keys.Add("crossPromotionGlobalSettings", &GameSettings::crossPromotionSettings);
    keys.Add("firehoseSettings", &GameSettings::firehoseSettings);
    keys.Add("forceConnectionSettings", &GameSettings::forceConnectionSettings);
    keys.Add("gdpr", &GameSettings::gdpr);
    keys.Add("gameID", &GameSettings::gameID);
    keys.Add("idfaSettings", &GameSettings::idfaSettings);
    keys.Add("orvikSettings", &GameSettings::orvikSettings);
    keys.Add("links", &GameSettings::links);
    keys.Add("marketSettings", &GameSettings::marketSettings);
    keys.Add("mutationHistorySettings", &GameSettings::mutationHistorySettings);
    keys.Add("pushNotificationInfos", &GameSettings::pushNotificationInfos);
    keys.Add("pushNotificationSettings", &GameSettings::pushNotificationSettings);
    keys.Add("ratingsSettings", &GameSettings::ratingsSettings);
    keys.Add("subscriptionSettings", &GameSettings::subscriptionSettings);
    keys.Add("webImageSettings", &GameSettings::webImageSettings);
    keys.Add("tenjinAttributionSettings", &GameSettings::tenjinAttributionSettings);
    keys.Add("appsFlyerAttributionSettings", &GameSettings::appsFlyerAttributionSettings);
    keys.Add("xPromoSettings", &GameSettings::xPromoSettings);
    keys.Add("loadGameSettings", &GameSettings::loadGameSettings);
    keys.Add("gameplaySettings", &GameSettings::gameplaySettings);
}

void GameSettings::GDPR::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("enabled", &GDPR::enabled);
    keys.Add("bootsRequired", &GDPR::bootsRequired);
    keys.Add("sessionsRequired", &GDPR::sessionsRequired);
    keys.Add("allowNoConsent", &GDPR::allowNoConsent);
    keys.Add("euCountries", &GDPR::euCountries);
    keys.Add("useAltText", &GDPR::useAltText);
    keys.Add("nativeRating", &GDPR::nativeRating);
    keys.Add("useOneTapGDPRPopUp", &GDPR::useOneTapGDPRPopUp);
    keys.Add("showGDPRReminderEveryX", &GDPR::showGDPRReminderEveryX);
    keys.Add("isReminderLocationTopOfScreen", &GDPR::isReminderLocationTopOfScreen);
    keys.Add("isReminderLocationMiddleOfScreen", &GDPR::isReminderLocationMiddleOfScreen);
    keys.Add("isGDPRReminderAutoClose", &GDPR::isGDPRReminderAutoClose);
    keys.Add("gdprAutoCloseTimer", &GDPR::gdprAutoCloseTimer);
    keys.Add("interstitialGlobalCoolDownNoConsentMultiplier", &GDPR::interstitialGlobalCoolDownNoConsentMultiplier);
    keys.Add("privacyPolicyLink", &GDPR::privacyPolicyLink);
}

void GameSettings::AppsFlyerAttributionSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("systemDisableAfterHours", &AppsFlyerAttributionSettings::systemDisableAfterHours);
    keys.Add("attributionWindow", &AppsFlyerAttributionSettings::attributionWindow);
    keys.Add("conversionMethod", &AppsFlyerAttributionSettings::conversionMethod);
    keys.Add("conversionTable", &AppsFlyerAttributionSettings::conversionTable);
    keys.Add("averageRVAdRevenue", &AppsFlyerAttributionSettings::averageRVAdRevenue);
    keys.Add("averageIntAdRevenue", &AppsFlyerAttributionSettings::averageIntAdRevenue);
    keys.Add("sendDataToAppsFlyer", &AppsFlyerAttributionSettings::sendDataToAppsFlyer);
}

void GameSettings::TenjinAttributionSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("attributionWindow", &TenjinAttributionSettings::attributionWindow);
    keys.Add("conversionMethod", &TenjinAttributionSettings::conversionMethod);
    keys.Add("conversionTable", &TenjinAttributionSettings::conversionTable);
    keys.Add("averageRVAdRevenue", &TenjinAttributionSettings::averageRVAdRevenue);
    keys.Add("averageIntAdRevenue", &TenjinAttributionSettings::averageIntAdRevenue);
}
