#pragma once

#include "ads/promotion/CrossPromotionLocation.h"
#include "engine/base/RunStatic.h"
#include "server/requests/PromotionServers.h"

#include <map>

class CrossPromotionSettings;
class Player;

namespace LmCrossPromotion {

/// The remote settings' block for cross-promotion; all zeros when they have none.
std::shared_ptr<const CrossPromotionSettings> GlobalSettings();

/// Fetches the ads for our other games and groups them by location. A location lasts from the first reply that names
/// it, whose rules it keeps, to the end of the run; each reply refills its ads.
class CrossPromotionManager : public Engine::Tracked, public CrossPromotionServer::IDelegate {
public:
    /// The seconds that a widget waits for a picture or a video.
    static std::int64_t MaxWaitTime() { return *s_maxWaitTime; }

    void Initialise();

    bool CanShowCrossPromotionAtLocation(std::string_view location) const;

    /// Empty when no reply has named the location.
    Engine::Ref<CrossPromotionLocation> GetLocationSettings(std::string_view location) const;

    void GetCrossPromotionSuccess(const ResponseObjectHandler& reply) override { HandleCrossPromotionResponse(reply); }
    void GetCrossPromotionCache(const ResponseObjectHandler& reply) override { HandleCrossPromotionResponse(reply); }
    void GetCrossPromotionFailed() override {}

private:
    void HandleNewPlayer(const std::shared_ptr<Player>& /*player*/) { m_server.GetCrossPromotion(0); }
    void HandleCrossPromotionResponse(const ResponseObjectHandler& reply);
    void ClearLocationAds();
    CrossPromotionLocation& AddLocation(const std::shared_ptr<CrossPromotionLocationInfo>& record,
                                        std::shared_ptr<CrossPromotionAd> ad);

    static inline Engine::RunStatic<std::int64_t> s_maxWaitTime;

    CrossPromotionCache m_cache;
    std::map<std::string, std::unique_ptr<CrossPromotionLocation>, std::less<>> m_locationInfo;
    CrossPromotionServer m_server{*this};
};

} // namespace LmCrossPromotion
