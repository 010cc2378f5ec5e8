#pragma once

#include "records/model/ServerObjectBase.h"

// Times are in milliseconds unless a field says otherwise.

/// The store.
class MarketSettings : public ServerObjectBase {
public:
    /// The product that removes ads; empty when there is none.
    std::string noAdsClientID;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The subscription, and when its pop-up shows.
class SubscriptionSettings : public ServerObjectBase {
public:
    std::string subscriptionProductClientIDWeekly;
    std::string subscriptionProductClientIDMonthly;
    /// Owning this item means being subscribed.
    std::string subscriptionInventoryItemClientID;
    bool subscriptionEnabledIOS = false;
    bool subscriptionEnabledAndroid = false;
    int firstShowAfterXBoots = 0;
    int firstShowAfterXBootsThisVersion = 0;
    int firstShowAfterXGames = 0;
    int loopShowAfterXBoots = 0;
    int loopShowAfterXBootsThisVersion = 0;
    int loopShowAfterXGames = 0;
    std::string privacyAndTermsLink;
    /// Days.
    int trialPeriodLength = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The rating prompt.
class RatingsSettings : public ServerObjectBase {
public:
    bool enabled = false;
    bool native = true;
    /// This many stars or more lead to the store page, fewer to feedback.
    int ratingReviewThreshold = 4;
    int showAfterXGames = 2;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// Pages that the game opens.
class Links : public ServerObjectBase {
public:
    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;
    std::string publishingLink;
    /// Relative to the content base address.
    std::string publishingBannerURI;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The cache of downloaded images.
class WebImageSettings : public ServerObjectBase {
public:
    std::int64_t imageCacheTimeout = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The loading screen.
class LoadGameSettings : public ServerObjectBase {
public:
    /// How long it waits for settings on every boot after the first.
    std::int64_t timeoutOnSubsequentBoots = 1000;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// When the pop-up that asks for a connection may block play. Every condition must hold.
class ForceConnectionSettings : public ServerObjectBase {
public:
    int showAfterXBoots = 0;
    int showAfterXSessions = 0;
    int showAfterXGames = 0;
    bool enabled = false;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// When to ask for remote notifications.
class PushNotificationSettings : public ServerObjectBase {
public:
    bool registerForNotifications = false;
    int bootsRequired = 0;
    int sessionsRequired = 0;
    int playsRequired = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// A local notification that is scheduled whenever the game goes to the background.
class PushNotificationInfo : public ServerObjectBase {
public:
    std::int64_t timeInMilliSeconds = 0;
    /// This and `message` are localisation keys.
    std::string title;
    std::string message;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The server platform.
class OrvikSettings : public ServerObjectBase {
public:
    std::string productCodeForLocaleIOS;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// When the economy ledger sends its pending changes.
class MutationHistorySettings : public ServerObjectBase {
public:
    int defaultTimeOut = 10;
    int defaultPositiveMutationsCount = 10;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The pop-up that asks for permission to track.
class LmIDFASettings : public ServerObjectBase {
public:
    /// With `enabled`, consent is not asked for when the loading screen closes.
    bool delayGDPRshow = false;
    bool enabled = true;
    bool showOnBoot = true;
    bool softForceAccept = true;
    bool showSoftMessage = true;
    bool useLumoraStyleOnSoft = true;
    bool showOnOldOS = true;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// Which named events each analytics provider sends.
class AnalyticsSamplingSettings : public ServerObjectBase {
public:
    /// Events that the named providers allow or block.
    class List : public ServerObjectBase {
    public:
        bool isWhiteList = false;
        std::vector<std::string> providers;
        std::vector<std::string> events;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    /// Still sent for a player whose analytics are not recorded.
    std::vector<std::string> orvikMandatoryEvents;
    std::vector<std::shared_ptr<List>> samplingLists;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The event-stream analytics provider.
class FirehoseSettings : public ServerObjectBase {
public:
    bool enabled = false;
    /// The size of a batch.
    int countToSend = 0;
    /// Empty means the built-in address.
    std::string apiEndPoint;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

namespace MarketExtension {

inline bool GetSubscriptionEnabled(const SubscriptionSettings& settings) {
    return settings.subscriptionEnabledAndroid;
}

} // namespace MarketExtension

namespace RatingExtension {

inline bool GetRatingEnabled(const RatingsSettings& settings) {
    return settings.enabled;
}

} // namespace RatingExtension
