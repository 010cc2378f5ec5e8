#include "core/web/WebResourcesManager.h"

#include "core/json/JsonSerializer.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "core/web/ContentAddress.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/WebClient.h"
#include "engine/runtime/Application.h"

namespace {

constexpr std::string_view CACHED_DATA_LIST_PATH = "WebResourcesCachedList";
constexpr std::string_view CACHED_RESOURCES_PATH = "WebResourcesCachedData";

std::filesystem::path ListPath() {
    return Engine::Application::DataFolder() / CACHED_DATA_LIST_PATH;
}

} // namespace

std::filesystem::path WebResourcesManager::CacheData::File() const {
    return Engine::Application::DataFolder() / CACHED_RESOURCES_PATH /
           (Encryption::CalculateMD5Hash(url) + "." + Engine::ToSafeFileName(format));
}

void WebResourcesManager::Initialise() {
    if (Engine::Files().Exists(ListPath()) && !LoadList()) {
        m_cachedResources.clear();
        Engine::Files().Remove(ListPath());
    }
}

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
    if (url.empty() || !m_downloadingResources.insert(address).second) {
        report(false);
        return;
    }
    const auto finish = [this, url, address, report](const Engine::WebResponse& response) {
        m_downloadingResources.erase(address);
        report(response.Succeeded() && Store(url, response.body));
    };
    Engine::Services::Get<Engine::WebClient>().Send({address}, Engine::Bind(this, finish));
}

bool WebResourcesManager::IsResourceCached(const std::string& url, bool updateTimeStamp) {
    CacheData* entry = m_cachedResources.Find(url);
    if (!entry) {
        return false;
    }
    if (!Engine::Files().Exists(entry->File())) {
        m_cachedResources.Erase(url);
        SaveList();
        return false;
    }
    if (updateTimeStamp) {
        entry->timeStamp = TimeUtils::GetEpochTimeSeconds();
        SaveList();
    }
    return true;
}

std::optional<std::filesystem::path> WebResourcesManager::GetCachedResource(const std::string& url) {
    return IsResourceCached(url, false) ? std::optional(m_cachedResources[url].File()) : std::nullopt;
}

void WebResourcesManager::RemoveExpiredResources() {
    const auto before = std::exchange(m_cachedResources, {});
    for (const auto& [url, entry] : before) {
        if (Engine::SaturatingSubtract(TimeUtils::GetEpochTimeSeconds(), entry.timeStamp) <= m_expireTimeSeconds) {
            m_cachedResources[url] = entry;
        }
    }
    if (m_cachedResources.size() < before.size()) {
        SaveList();
    }
}

void WebResourcesManager::DeleteFromDisk(const std::string& url) {
    if (const auto file = GetCachedResource(url)) {
        Engine::Files().Remove(*file);
    }
}

bool WebResourcesManager::Store(const std::string& url, std::string_view bytes) {
    const CacheData entry{url, TimeUtils::GetEpochTimeSeconds(), url.substr(url.rfind('.') + 1)};
    if (!Engine::Files().Write(entry.File(), bytes)) {
        return false;
    }
    m_cachedResources[url] = entry;
    return SaveList();
}

bool WebResourcesManager::LoadList() {
    const Json::Value list = JsonSerializer::JsonDecode(Engine::Files().Read(ListPath()).value_or(""));
    const auto* entries = list.If<Json::Table>();
    if (!entries) {
        return false;
    }
    for (const auto& [url, value] : *entries) {
        const auto* entry = value.If<Json::Table>();
        const auto* format = entry ? Json::Find<std::string>(*entry, "format") : nullptr;
        const auto* time = entry ? Json::Find<std::string>(*entry, "timeStamp") : nullptr;
        if (!format || !time) {
            return false;
        }
        m_cachedResources[url] = {url, Engine::Strings::Parse<std::int64_t>(*time).value_or(0), *format};
    }
    return true;
}

bool WebResourcesManager::SaveList() const {
    Json::Table entries;
    for (const auto& [url, entry] : m_cachedResources) {
        entries[url] = Json::Table{{"format", entry.format}, {"timeStamp", std::to_string(entry.timeStamp)}};
    }
    return Engine::Files().Write(ListPath(), JsonSerializer::JsonEncode(entries).value());
}
