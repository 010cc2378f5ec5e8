#pragma once

#include "records/settings/GameSettings.h"

// Times are in milliseconds unless a field says otherwise.

/// The prize box. Its two lists are indexed by visit, and past their ends their last entries repeat.
class GameSettings::PrizeBoxSettings : public ServerObjectBase {
public:
    /// In levels; 0 is never and -1 is every level.
    int giveKeyEveryX = 0;
    std::vector<int> prizeOrder;
    std::vector<int> cosmeticUnlockOrder;
    std::string adLocation;
    std::int64_t timeBeforeNoThanksAppears = 0;
    /// In visits without one.
    int forceCosmeticAfterX = 0;
    int repeatLastXPrizeOrder = 0;
    bool enabled = false;
    int repeatLastCosmeticUnlockOrder = 0;
    float prizeOrderScalar = 1;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The catalogue of cosmetics.
class GameSettings::CosmeticSettings : public ServerObjectBase {
public:
    /// Client ids. When there are any, the catalogue keeps only these.
    std::vector<std::string> cosmeticUnlockOrder;
    int unlockEveryLevel = 3;
    int timeBeforeMissOutShown = 1000;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The bar that fills towards the next cosmetic.
class GameSettings::ProgressRewardSettings : public ServerObjectBase {
public:
    /// Out of 100, for each completed level.
    int progressTowardsRewardDefault = 0;
    /// By completed level; a negative entry means the default.
    std::vector<int> progressTowardsRewardOverride;
    std::int64_t fillLerpTime = 0;
    bool isEnabled = false;
    bool useRewardAd = false;
    std::string adLocation;
    std::int64_t timeBeforeNoThanksShown = 0;
    std::int64_t stillLockedContinueTime = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// One upgrade of the shop. The kit's components hold these; the settings document has none.
class GameSettings::UpgradeSettings : public ServerObjectBase {
public:
    class Cost : public ServerObjectBase {
    public:
        bool exponential = false;
        bool quadratic = false;
        std::int64_t initialValue = 0;
        float increaseValue = 0;
        int numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
        std::string videoRewardAdLocation;
        int gamesPlayedThisBootBeforeAdsOffered = 0;
        bool adPersistsWhenIgnored = false;
        int attemptsWhilstAvailableBeforeUpgradeHint = -1;
        bool forceUpgradeOnHint = true;
        int freeUpgradeAfterUpgradingChance = 100;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    class Value : public ServerObjectBase {
    public:
        bool exponential = false;
        bool quadratic = false;
        float initialValue = 0;
        float increaseValue = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    class LevelCapSettings : public ServerObjectBase {
    public:
        bool isCapped = false;
        bool cappedInternal = false;
        int maxLevel = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    class DecaySettings : public ServerObjectBase {
    public:
        float minValue = 0;
        float maxValue = 0;
        float decay = 0;
        bool enabled = false;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    std::string costFormat;
    std::string benefitFormat;
    std::string upgradeName;
    std::shared_ptr<Cost> cost;
    std::shared_ptr<Value> value;
    std::shared_ptr<LevelCapSettings> levelCapSettings;
    std::int64_t minTimeAway = 0;
    std::int64_t maxTimeAway = 0;
    bool freeUpgradeAfterUpgrading = false;
    int order = -1;
    std::shared_ptr<DecaySettings> decaySettings;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The buttons that multiply earnings for a video. Also held by the kit's components alone.
class GameSettings::VideoRewardButtonSettings : public ServerObjectBase {
public:
    std::string adLocationDouble;
    std::string adLocationTriple;
    std::string earningsType;
    int ignoreDoubleTargetShowTriple = 0;
    std::int64_t collectButtonDelayTime = 0;
    std::int64_t doubleTripleButtonDelayTime = 0;
    bool resetDoubleIgnoreCount = false;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};
