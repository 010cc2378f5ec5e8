/*
 * Maps each address to a format and a time stamp in memory, mirrors that table to a JSON list in
 * the data folder, and works out a file's path from its address and format instead of storing it.
 * LoadList fills the table; Store, Forget and a Contains that renews the time stamp write the
 * whole list again. Contains also compares the table with the disk and drops an entry whose file
 * is missing, which is how an entry left behind by DeleteFile goes away.
 */
#include "core/web/CachedFiles.h"

#include "core/json/JsonSerializer.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/runtime/Application.h"

void CachedFiles::LoadList() {
    if (Engine::Files().Exists(ListPath()) && !ReadList()) {
        // ReadList may have stopped half way, with the entries before the bad one already added.
        m_entries.clear();
        // A damaged list that stays is replaced by the next save, or set aside again at the next start.
        std::ignore = Engine::Files().Remove(ListPath());
    }
}

bool CachedFiles::ReadList() {
    const Json::Value list = JsonSerializer::JsonDecode(Engine::Files().Read(ListPath()).value_or(""));
    const auto* entries = list.If<Json::Table>();
    if (!entries) {
        return false;
    }
    m_entries.clear();
    for (const auto& [url, value] : *entries) {
        const auto* entry = value.If<Json::Table>();
        const auto* format = entry ? Json::Find<std::string>(*entry, "format") : nullptr;
        const auto* time = entry ? Json::Find<std::string>(*entry, "timeStamp") : nullptr;
        if (!format || !time) {
            return false;
        }
        // A time stamp that does not parse becomes 0, so the entry looks unused since 1970 and
        // soon expires.
        m_entries[url] = {Engine::Strings::Parse<std::int64_t>(*time).value_or(0), *format};
    }
    return true;
}

bool CachedFiles::SaveList() const {
    Json::Table entries;
    for (const auto& [url, entry] : m_entries) {
        // The time stamp is written as text because ReadList looks for a string there and
        // otherwise rejects the whole list.
        entries[url] = Json::Table{{"format", entry.format}, {"timeStamp", std::to_string(entry.timeStamp)}};
    }
    return Engine::Files().Write(ListPath(), JsonSerializer::JsonEncode(entries).value());
}

bool CachedFiles::Contains(const std::string& url, bool updateTimeStamp) {
    Entry* entry = m_entries.Find(url);
    if (!entry) {
        return false;
    }
    if (!Engine::Files().Exists(ComposePath(url, entry->format))) {
        // This erases what `entry` points to, so the pointer must not be used afterwards.
        Forget(url);
        return false;
    }
    if (updateTimeStamp) {
        entry->timeStamp = TimeUtils::GetEpochTimeSeconds();
        // The file is there either way; the list on disk catches up with the time stamp at its next save.
        std::ignore = SaveList();
    }
    return true;
}

std::optional<std::filesystem::path> CachedFiles::ListedPath(const std::string& url) const {
    const Entry* entry = m_entries.Find(url);
    return entry ? std::optional(ComposePath(url, entry->format)) : std::nullopt;
}

std::filesystem::path CachedFiles::ComposePath(const std::string& url, std::string_view format) const {
    // A format cut from an address can hold a slash, as "b/c" does for "a.b/c", so it is made a
    // safe file name first.
    return Engine::Application::DataFolder() /
           (m_filePrefix + Encryption::CalculateMD5Hash(url) + "." + Engine::ToSafeFileName(format));
}

bool CachedFiles::Store(const std::string& url, const std::string& format, std::string_view bytes) {
    // The file goes first, so a failed write leaves the list alone. If only the list fails to
    // save, the result is false although the entry is already in memory.
    if (!Engine::Files().Write(ComposePath(url, format), bytes)) {
        return false;
    }
    m_entries[url] = {TimeUtils::GetEpochTimeSeconds(), format};
    return SaveList();
}

void CachedFiles::Forget(const std::string& url) {
    m_entries.Erase(url);
    // A list on disk that still names the address is put right at its next save, or when the address is next asked
    // for.
    std::ignore = SaveList();
}

bool CachedFiles::DeleteFile(const std::string& url) {
    // Contains has to run first: after it returns true the address is listed, so ListedPath has a
    // value to dereference.
    return !Contains(url, false) || Engine::Files().Remove(*ListedPath(url));
}

std::vector<std::string> CachedFiles::UnusedForLongerThan(std::int64_t seconds) const {
    std::vector<std::string> urls;
    for (const auto& [url, entry] : m_entries) {
        // With a limit of 50, an entry stamped 100 is returned from 151 on, not at 150. Saturating
        // keeps an extreme time stamp from the list from overflowing.
        if (Engine::SaturatingSubtract(TimeUtils::GetEpochTimeSeconds(), entry.timeStamp) > seconds) {
            urls.push_back(url);
        }
    }
    return urls;
}

std::filesystem::path CachedFiles::ListPath() const {
    return Engine::Application::DataFolder() / m_listName;
}
