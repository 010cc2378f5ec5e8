#include "records/settings/AdSettings.h"

#include "records/model/ServerObjectMappings.h"

void InterstitialLocation::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("location", &InterstitialLocation::location);
    keys.Add("canShow", &InterstitialLocation::canShow);
    keys.Add("cooldown", &InterstitialLocation::cooldown);
}

void RewardAdBlockerSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("enabled", &RewardAdBlockerSettings::enabled);
    keys.Add("duration", &RewardAdBlockerSettings::duration);
    keys.Add("overtimeToKill", &RewardAdBlockerSettings::overtimeToKill);
    keys.Add("retryInterval", &RewardAdBlockerSettings::retryInterval);
}

void AdSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("interstitialGlobalCoolDown", &AdSettings::interstitialGlobalCoolDown);
    keys.Add("rewardAdInterstitialCooldown", &AdSettings::rewardAdInterstitialCooldown);
    keys.Add("firstTimeInterstitialStartDelay", &AdSettings::firstTimeInterstitialStartDelay);
    keys.Add("interstitialStartDelay", &AdSettings::interstitialStartDelay);
    keys.Add("bannerCountUpTime", &AdSettings::bannerCountUpTime);
    keys.Add("regularBannersEnabled", &AdSettings::regularBannersEnabled);
    keys.Add("rectangularBannersEnabled", &AdSettings::rectangularBannersEnabled);
    keys.Add("interstitialLocationSettings", &AdSettings::interstitialLocationSettings);
    keys.Add("rewardAdBlockerSettings", &AdSettings::rewardAdBlockerSettings);
}

void AdPlacementProviderWaterfall::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("interstitial", &AdPlacementProviderWaterfall::interstitial);
    keys.Add("playable", &AdPlacementProviderWaterfall::playable);
    keys.Add("reward", &AdPlacementProviderWaterfall::reward);
    keys.Add("banner", &AdPlacementProviderWaterfall::banner);
}

void CrossPromotionSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("maxAdDownloadTime", &CrossPromotionSettings::maxAdDownloadTime);
    keys.Add("imageBackupDisplayTime", &CrossPromotionSettings::ambientImageBackupDisplayTime);
    keys.Add("noAdsGivesBootAds", &CrossPromotionSettings::noAdsGivesBootAds);
    keys.Add("videoCacheExpireTime", &CrossPromotionSettings::videoCacheExpireTime);
}

void XPromoSettings::AddMappings(ServerObjectMappings& keys) const {
    keys.Add("privacyURL", &XPromoSettings::privacyURL);
    keys.Add("testingAdsResetTime", &XPromoSettings::testingAdsResetTime);
    keys.Add("systemMemorySize", &XPromoSettings::systemMemorySize);
    keys.Add("systemVersion", &XPromoSettings::systemVersion);
    keys.Add("interstitialNoFillAllowed", &XPromoSettings::interstitialNoFillAllowed);
    keys.Add("rewardNoFillAllowed", &XPromoSettings::rewardNoFillAllowed);
    keys.Add("simulationMode", &XPromoSettings::simulationMode);
}
