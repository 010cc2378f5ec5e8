#pragma once

#include "records/settings/AdSettings.h"
#include "records/settings/ServiceSettings.h"

/// The remote settings document. A received one inherits nothing from the one before, so any block may be null except
/// `gdpr` and `ratingsSettings`: a reader either has a fallback of its own or uses Require. Nothing writes into a
/// document, but reading the settings may replace it, so hold the shared_ptr while you use it.
class GameSettings : public ServerObjectDocument {
public:
    // Defined in GameplaySettings.h.
    class GameplaySettings;

    // Defined in KitSettings.h.
    class CosmeticSettings;
    class PrizeBoxSettings;
    class ProgressRewardSettings;
    class UpgradeSettings;
    class VideoRewardButtonSettings;

    /// Privacy consent.
    class GDPR : public ServerObjectBase {
    public:
        GDPR();

        bool enabled = false;
        int bootsRequired = 0;
        int sessionsRequired = 0;
        /// The pop-up offers a way to refuse.
        bool allowNoConsent = false;
        /// The regions in which the pop-up shows.
        std::vector<std::string> euCountries;
        bool useAltText = false;
        bool nativeRating = false;
        bool useOneTapGDPRPopUp = false;
        int showGDPRReminderEveryX = 2;
        bool isReminderLocationTopOfScreen = false;
        bool isReminderLocationMiddleOfScreen = false;
        bool isGDPRReminderAutoClose = false;
        float gdprAutoCloseTimer = 0;
        float interstitialGlobalCoolDownNoConsentMultiplier = 1;
        std::string privacyPolicyLink;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    /// Install attribution and its conversion values.
    class AppsFlyerAttributionSettings : public ServerObjectBase {
    public:
        int systemDisableAfterHours = 0;
        /// Milliseconds since the install, so at most 24 days.
        int attributionWindow = 0;
        /// "revenue", "impression", "session" or "session_time".
        std::string conversionMethod;
        /// The conversion value is the highest index whose threshold has been passed.
        std::vector<float> conversionTable;
        float averageRVAdRevenue = 0;
        float averageIntAdRevenue = 0;
        bool sendDataToAppsFlyer = false;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    /// Conversion values for a second attribution service.
    class TenjinAttributionSettings : public ServerObjectBase {
    public:
        int attributionWindow = 0;
        std::string conversionMethod;
        std::vector<float> conversionTable;
        float averageRVAdRevenue = 0;
        float averageIntAdRevenue = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    static constexpr std::string_view GAME_ID = "pictoduel";

    GameSettings();

    /// Names the document that Require falls back on.
    static void SetDefaults(std::shared_ptr<const GameSettings> defaults);

    /// Another game's document never replaces a cached one.
    bool IsNewer(const ServerObjectBase* cacheData) const override;

    /// This document's block, else the default document's, else a new one: never null.
    ///
    ///     settings->Require(&GameSettings::gameplaySettings)->gameLength
    template <class Block>
    std::shared_ptr<Block> Require(std::shared_ptr<Block> GameSettings::*block) const {
        return FirstPresent(this->*block, Defaults().*block);
    }

    /// The same for a block inside the gameplay settings. Defined in GameplaySettings.h.
    ///
    ///     settings->Require(&GameSettings::GameplaySettings::xpSettings)->xpPerPoint
    template <class Block>
    std::shared_ptr<Block> Require(std::shared_ptr<Block> GameplaySettings::*block) const;

    std::shared_ptr<AdSettings> GetAdSettings() const { return adSettings; }
    std::int64_t GetInterstitialGlobalCoolDown() const {
        return adSettings ? adSettings->interstitialGlobalCoolDown : 0;
    }

    std::shared_ptr<AdPlacementProviderWaterfall> adPlacementProviderWaterfall;
    std::shared_ptr<AdSettings> adSettings;
    std::string abGroup = "default";
    std::shared_ptr<AnalyticsSamplingSettings> analitycsSamplingSettings;
    std::shared_ptr<CrossPromotionSettings> crossPromotionSettings;
    std::shared_ptr<FirehoseSettings> firehoseSettings;
    std::shared_ptr<ForceConnectionSettings> forceConnectionSettings;
    std::shared_ptr<GDPR> gdpr;
    std::string gameID;
    std::shared_ptr<LmIDFASettings> idfaSettings;
    std::shared_ptr<OrvikSettings> orvikSettings;
    std::shared_ptr<Links> links;
    std::shared_ptr<MarketSettings> marketSettings;
    std::shared_ptr<MutationHistorySettings> mutationHistorySettings;
    std::vector<std::shared_ptr<PushNotificationInfo>> pushNotificationInfos;
    std::shared_ptr<PushNotificationSettings> pushNotificationSettings;
    std::shared_ptr<RatingsSettings> ratingsSettings;
    std::shared_ptr<SubscriptionSettings> subscriptionSettings;
    std::shared_ptr<WebImageSettings> webImageSettings;
    std::shared_ptr<TenjinAttributionSettings> tenjinAttributionSettings;
    std::shared_ptr<AppsFlyerAttributionSettings> appsFlyerAttributionSettings;
    std::shared_ptr<XPromoSettings> xPromoSettings;
    std::shared_ptr<LoadGameSettings> loadGameSettings;
    std::shared_ptr<GameplaySettings> gameplaySettings;

private:
    static const GameSettings& Defaults();

    template <class Block>
    static std::shared_ptr<Block> FirstPresent(const std::shared_ptr<Block>& own, const std::shared_ptr<Block>& other) {
        if (own) {
            return own;
        }
        return other ? other : std::make_shared<Block>();
    }

    void AddMappings(ServerObjectMappings& keys) const override;
};

namespace GameSettingsExtensions {

inline std::shared_ptr<ForceConnectionSettings> GetForceConnectionSettings(const GameSettings& settings) {
    return settings.forceConnectionSettings;
}

inline std::shared_ptr<AdPlacementProviderWaterfall>
GetAdPlacementProviderWaterfallSettings(const GameSettings& settings) {
    return settings.adPlacementProviderWaterfall;
}

} // namespace GameSettingsExtensions
