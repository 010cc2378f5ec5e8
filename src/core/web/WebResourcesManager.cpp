/*
 * Answers from the list of cached files where it can and otherwise downloads the resource, storing
 * it under its relative url before the delegate is told, with a set of full addresses to keep one
 * file from being fetched twice at once.
 */
#include "core/web/WebResourcesManager.h"

#include "core/web/ContentAddress.h"
#include "engine/io/WebClient.h"

void WebResourcesManager::CacheResource(const std::string& url, const std::string& resourceId,
                                        const Engine::Ref<IDelegate>& del) {
    const auto report = [del, resourceId](bool succeeded) {
        if (del) {
            del->GetWebResourceCacheFinished(resourceId, succeeded);
        }
    };
    if (IsResourceCached(url, true)) {
        report(true);
        return;
    }
    const std::string address = ContentAddress(url);
    // The empty url is tested first so that it is not inserted, as no download would take it out
    // again.
    if (url.empty() || !m_downloadingResources.insert(address).second) {
        report(false);
        return;
    }
    const auto finish = [this, url, address, report](const Engine::WebResponse& response) {
        // Erased before the report, so that the delegate can ask for the same resource again from
        // its callback.
        m_downloadingResources.erase(address);
        report(response.Succeeded() && m_cachedResources.Store(url, CachedFiles::FormatOf(url), response.body));
    };
    Engine::Services::Get<Engine::WebClient>().Send({address}, Engine::Bind(this, finish));
}

bool WebResourcesManager::IsResourceCached(const std::string& url, bool updateTimeStamp) {
    return m_cachedResources.Contains(url, updateTimeStamp);
}

std::optional<std::filesystem::path> WebResourcesManager::GetCachedResource(const std::string& url) {
    return IsResourceCached(url, false) ? m_cachedResources.ListedPath(url) : std::nullopt;
}

void WebResourcesManager::RemoveExpiredResources() {
    for (const std::string& url : m_cachedResources.UnusedForLongerThan(m_expireTimeSeconds)) {
        m_cachedResources.Forget(url);
    }
}
