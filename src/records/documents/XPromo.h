#pragma once

#include "records/model/ServerObjectBase.h"

/// One campaign of a house-ad plan.
class XPromoCampaign : public ServerObjectDocument {
public:
    std::string creativeID;
    std::string campaignID;
    std::string type;
    std::string clickUrl;
    std::string tenjinCampaignName;
    int impressionIndex = 0;
    float probability = 0;
    /// The least lifetime value of a player to whom it may show.
    float minLtv = 0;
    float bid = 0;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The house-ad plan for this player.
class XPromoStruct : public ServerObjectDocument {
public:
    /// The player's lifetime value.
    float currentLtv = 0;
    int maxImpressionsPerSession = 0;
    int cooldownCount = 0;
    int cooldownMs = 0;
    std::vector<std::shared_ptr<XPromoCampaign>> orderedCampaigns;
    std::vector<std::shared_ptr<XPromoCampaign>> weightedCampaigns;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// One house ad, shown stage by stage.
class XPromoCreative : public ServerObjectDocument {
public:
    class Timer : public ServerObjectDocument {
    public:
        std::string key;
        /// Milliseconds.
        int value = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    class Stage : public ServerObjectDocument {
    public:
        std::string url;
        std::string assetType;
        std::vector<std::shared_ptr<Timer>> timers;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    std::string name;
    std::string adType;
    std::string targetGameID;
    std::string orientation;
    std::vector<std::shared_ptr<Stage>> stages;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

namespace XPromoCampaignExtensions {

enum class CampaignType { ORDERED, TESTING, BOOST, DISABLED };

/// DISABLED for an unknown code.
CampaignType GetCampaignType(const XPromoCampaign& campaign);

/// The fields under their own names, for state dumps.
Json::Table GetHashtable(XPromoCampaign& campaign);

} // namespace XPromoCampaignExtensions

namespace XPromoCreativeExtensions {

enum class AdType { INTERSTITIAL, REWARD, BANNER, BIG_BANNER };
enum class Orientation { PORTRAIT, LANDSCAPE };
enum class AssetType { HTML5, GIF, JPG, MP4, PNG };
enum class TimerType { CLOSE, SKIP, DURATION };

/// BANNER for an unknown code.
AdType GetAdType(const XPromoCreative& creative);

/// PORTRAIT for an unknown code.
Orientation GetOrientation(const XPromoCreative& creative);

/// HTML5 for an unknown code.
AssetType GetAssetType(const XPromoCreative::Stage& stage);

/// The value of the stage's first timer of that type, or -1.
int GetTimerValue(const XPromoCreative::Stage& stage, TimerType timerType);

/// The fields under their own names, for state dumps.
Json::Table GetHashtable(XPromoCreative& creative);

} // namespace XPromoCreativeExtensions
