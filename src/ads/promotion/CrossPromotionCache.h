#pragma once

#include "core/web/CachedFiles.h"
#include "engine/base/Ref.h"

#include <set>

namespace LmCrossPromotion {

/// Keeps the ads' videos on disk, so that each is downloaded once. A `url` is a whole address.
class CrossPromotionCache : public Engine::Tracked {
public:
    static constexpr std::int64_t MIN_EXPIRE_TIME_SECONDS = 259'200;
    static constexpr const char* LIST_PATH = "crossPromoCachedList";
    static constexpr const char* VIDEO_PATH = "crossPromoCachedVideo";

    void Init() { LoadListFromDisk(); }

    /// A damaged list counts as empty.
    void LoadListFromDisk() { m_knowUrls.LoadList(); }
    [[nodiscard]] bool SaveListToDisk() const { return m_knowUrls.SaveList(); }

    /// Downloads the video unless it is cached or on its way. One that fails simply stays uncached.
    void CacheVideo(const std::string& url);
    void DownloadVideo(const std::string& url, const std::string& format);

    /// Forgets a video whose file has gone.
    bool IsVideoCached(const std::string& url, bool updateTimeStamp) {
        return m_knowUrls.Contains(url, updateTimeStamp);
    }

    /// The local file; none when the video is not cached.
    std::optional<std::filesystem::path> GetCachedVideo(const std::string& url);

    /// The same without checking that the file exists.
    std::optional<std::filesystem::path> GetVideoPath(const std::string& url) const {
        return m_knowUrls.ListedPath(url);
    }
    std::filesystem::path ComposeVideoPath(const std::string& url, std::string_view format) const {
        return m_knowUrls.ComposePath(url, format);
    }

    void RemoveUrlFromCachedList(const std::string& url) { m_knowUrls.Forget(url); }
    [[nodiscard]] bool DeleteFromDisk(const std::string& url) { return m_knowUrls.DeleteFile(url); }

    /// Deletes the videos that have gone unused for longer than the remote settings allow.
    void CleanOutDates();
    void CalculateExpireDate();

private:
    CachedFiles m_knowUrls{LIST_PATH, VIDEO_PATH};
    std::set<std::string> m_downloadingVideos;
    std::int64_t m_expireTimeSeconds = MIN_EXPIRE_TIME_SECONDS;
};

} // namespace LmCrossPromotion
