/*
 * Turns each reply from the server into lists of ads grouped by location name, and answers which
 * locations can show. A reply empties the old lists, adds its ads one by one and then starts each
 * location it named. Locations it leaves out stay in the map without ads, so they can't show.
 */
#include "ads/promotion/CrossPromotionManager.h"

#include "core/facade/GameSettingsAccess.h"
#include "engine/base/Log.h"
#include "records/settings/AdSettings.h"
#include "records/settings/GameSettings.h"
#include "server/ServerEvents.h"
#include "server/cache/ResponseObjectHandler.h"

namespace LmCrossPromotion {

std::shared_ptr<const CrossPromotionSettings> GlobalSettings() {
    const auto block = Vovaduva::GameSettings()->GetGameSettings()->crossPromotionSettings;
    return block ? block : std::make_shared<CrossPromotionSettings>();
}

// Subscribes before the first request, so a change of player asks again. The wait is turned from
// milliseconds into whole seconds: 1500 gives 1.
void CrossPromotionManager::Initialise() {
    ServerEvents::NewPlayer.Subscribe(this, &CrossPromotionManager::HandleNewPlayer);
    m_server.GetCrossPromotion(0);
    *s_maxWaitTime = GlobalSettings()->maxAdDownloadTime / 1000;
}

bool CrossPromotionManager::CanShowCrossPromotionAtLocation(std::string_view location) const {
    const auto settings = GetLocationSettings(location);
    return settings && settings->CanShow();
}

Engine::Ref<CrossPromotionLocation> CrossPromotionManager::GetLocationSettings(std::string_view location) const {
    const auto found = m_locationInfo.find(location);
    return found == m_locationInfo.end() ? nullptr : found->second.get();
}

void CrossPromotionManager::HandleCrossPromotionResponse(const ResponseObjectHandler& reply) {
    ClearLocationAds();
    std::vector<CrossPromotionLocation*> named;
    for (const auto& ad : reply.GetHits<CrossPromotionAd>()) {
        const auto record = reply.GetHelperObject<CrossPromotionLocationInfo>(ad->locationId);
        if (!record) {
            Engine::Log::Warning("The cross-promotion ad {} has no location", ad->objectID);
            continue;
        }
        // A count of 1 marks the location's first ad in this reply, so each is listed once.
        if (CrossPromotionLocation& location = AddLocation(record, ad); location.AdsCount() == 1) {
            named.push_back(&location);
        }
    }
    m_cache.LoadListFromDisk();
    // Init waits until the lists are full. With 2 saved and just one ad added, a looping location
    // would wrap to 0 and lose its place.
    for (CrossPromotionLocation* location : named) {
        location->Init();
    }
}

void CrossPromotionManager::ClearLocationAds() {
    for (const auto& [name, location] : m_locationInfo) {
        location->ClearAds();
    }
}

CrossPromotionLocation& CrossPromotionManager::AddLocation(const std::shared_ptr<CrossPromotionLocationInfo>& record,
                                                           std::shared_ptr<CrossPromotionAd> ad) {
    // The index operator makes an empty entry for a new name, which is filled at once.
    auto& location = m_locationInfo[record->name];
    if (!location) {
        location = std::make_unique<CrossPromotionLocation>(record, &m_cache);
    }
    location->AddAd(std::move(ad));
    return *location;
}

} // namespace LmCrossPromotion
