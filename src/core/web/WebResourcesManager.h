#pragma once

#include "core/web/CachedFiles.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

/// Downloads files from the content address once and keeps them across runs. A `url` is relative to that address.
class WebResourcesManager : public Engine::Tracked {
public:
    /// Its implementer is also an Engine::Tracked; one that is gone by then is not told.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) = 0;
    };

    static constexpr std::int64_t MIN_EXPIRE_TIME_SECONDS = 259'200;

    /// Loads the list of cached files. An unreadable list is deleted.
    void Initialise() { m_cachedResources.LoadList(); }

    /// Reports exactly once: at once when the file is cached, the address is empty or the file is already being
    /// downloaded (which counts as a failure), and otherwise when the download ends.
    void CacheResource(const std::string& url, const std::string& resourceId, const Engine::Ref<IDelegate>& del);

    /// Forgets a resource whose file has gone.
    bool IsResourceCached(const std::string& url, bool updateTimeStamp);

    /// The local file; none when the resource is not cached.
    std::optional<std::filesystem::path> GetCachedResource(const std::string& url);

    /// Forgets the resources that have not been asked for within the limit. Their files stay.
    void RemoveExpiredResources();
    void SetExpireDate(std::int64_t seconds) { m_expireTimeSeconds = seconds; }

    /// False, and logged, when the file stays.
    [[nodiscard]] bool DeleteFromDisk(const std::string& url) { return m_cachedResources.DeleteFile(url); }

private:
    CachedFiles m_cachedResources{"WebResourcesCachedList", "WebResourcesCachedData/"};
    std::set<std::string> m_downloadingResources;
    std::int64_t m_expireTimeSeconds = MIN_EXPIRE_TIME_SECONDS;
};
