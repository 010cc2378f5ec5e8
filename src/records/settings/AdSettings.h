#pragma once

#include "records/model/ServerObjectBase.h"

// Times are in milliseconds unless a field says otherwise.

/// The rule for interstitials at one location.
class InterstitialLocation : public ServerObjectBase {
public:
    std::string location;
    bool canShow = false;
    /// Since the last interstitial at this same location.
    std::int64_t cooldown = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The overlay that shows while a rewarded video is fetched.
class RewardAdBlockerSettings : public ServerObjectBase {
public:
    bool enabled = false;
    /// Until the last retry.
    std::int64_t duration = 0;
    /// From the last retry until the overlay is removed.
    std::int64_t overtimeToKill = 0;
    std::int64_t retryInterval = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// When interstitials may show. Without this block none does.
class AdSettings : public ServerObjectBase {
public:
    std::int64_t interstitialGlobalCoolDown = 0;
    /// After a rewarded video.
    std::int64_t rewardAdInterstitialCooldown = 0;
    /// After the start of the first boot.
    std::int64_t firstTimeInterstitialStartDelay = 0;
    /// After the start of every boot.
    std::int64_t interstitialStartDelay = 0;
    std::int64_t bannerCountUpTime = 0;
    bool regularBannersEnabled = true;
    bool rectangularBannersEnabled = false;
    /// The first entry for a location decides; a location without one shows none.
    std::vector<std::shared_ptr<InterstitialLocation>> interstitialLocationSettings;
    std::shared_ptr<RewardAdBlockerSettings> rewardAdBlockerSettings;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The names of the ad providers for each kind of ad, in order of preference.
class AdPlacementProviderWaterfall : public ServerObjectBase {
public:
    std::vector<std::string> interstitial;
    std::vector<std::string> playable;
    std::vector<std::string> reward;
    std::vector<std::string> banner;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// Cross-promotion, at every location.
class CrossPromotionSettings : public ServerObjectBase {
public:
    std::int64_t maxAdDownloadTime = 0;
    /// For an image without a timer of its own.
    std::int64_t ambientImageBackupDisplayTime = 0;
    /// Players who removed ads still get the advert at boot.
    bool noAdsGivesBootAds = false;
    std::int64_t videoCacheExpireTime = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// House ads.
class XPromoSettings : public ServerObjectBase {
public:
    std::string privacyURL;
    /// Seconds.
    int testingAdsResetTime = 0;
    /// The least memory, in megabytes, of a device that shows them.
    int systemMemorySize = 0;
    std::string systemVersion;
    bool interstitialNoFillAllowed = false;
    bool rewardNoFillAllowed = false;
    bool simulationMode = false;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};
