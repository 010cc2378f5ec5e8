#include "ads/promotion/CrossPromotionCache.h"

#include "ads/promotion/CrossPromotionManager.h"
#include "engine/io/WebClient.h"
#include "records/settings/AdSettings.h"

namespace LmCrossPromotion {

void CrossPromotionCache::CacheVideo(const std::string& url) {
    if (!url.empty() && !IsVideoCached(url, true)) {
        DownloadVideo(url, CachedFiles::FormatOf(url));
    }
}

void CrossPromotionCache::DownloadVideo(const std::string& url, const std::string& format) {
    if (!m_downloadingVideos.insert(url).second) {
        return;
    }
    const auto finish = [this, url, format](const Engine::WebResponse& response) {
        m_downloadingVideos.erase(url);
        // A video that could not be stored is downloaded again when it is next asked for.
        if (response.Succeeded()) {
            std::ignore = m_knowUrls.Store(url, format, response.body);
        }
    };
    Engine::Services::Get<Engine::WebClient>().Send({url}, Engine::Bind(this, finish));
}

std::optional<std::filesystem::path> CrossPromotionCache::GetCachedVideo(const std::string& url) {
    return IsVideoCached(url, false) ? GetVideoPath(url) : std::nullopt;
}

void CrossPromotionCache::CleanOutDates() {
    CalculateExpireDate();
    for (const std::string& url : m_knowUrls.UnusedForLongerThan(m_expireTimeSeconds)) {
        // A video whose file stays remains listed, so that a later clean-out deletes it.
        if (DeleteFromDisk(url)) {
            RemoveUrlFromCachedList(url);
        }
    }
}

void CrossPromotionCache::CalculateExpireDate() {
    m_expireTimeSeconds = std::max(GlobalSettings()->videoCacheExpireTime / 1000, MIN_EXPIRE_TIME_SECONDS);
}

} // namespace LmCrossPromotion
