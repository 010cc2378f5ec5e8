#pragma once

#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Downloaded files in the data folder, found by their address through a list that is kept there too.
class CachedFiles {
public:
    /// Both are below the data folder. A file is named by `filePrefix`, the MD5 of its address, a dot and its format.
    CachedFiles(std::string listName, std::string filePrefix)
        : m_listName(std::move(listName)), m_filePrefix(std::move(filePrefix)) {}

    /// What follows the last dot, or the whole address.
    static std::string FormatOf(const std::string& url) { return url.substr(url.rfind('.') + 1); }

    /// Without a list file nothing changes. A damaged one is deleted and counts as empty.
    void LoadList();
    [[nodiscard]] bool SaveList() const;

    /// Forgets an address whose file has gone.
    bool Contains(const std::string& url, bool updateTimeStamp);

    /// Where the list says the file is; none for an address that is not listed.
    std::optional<std::filesystem::path> ListedPath(const std::string& url) const;
    std::filesystem::path ComposePath(const std::string& url, std::string_view format) const;

    [[nodiscard]] bool Store(const std::string& url, const std::string& format, std::string_view bytes);

    /// The file stays.
    void Forget(const std::string& url);

    /// The address stays listed until it is next asked for. False, and logged, when the file stays.
    [[nodiscard]] bool DeleteFile(const std::string& url);

    std::vector<std::string> UnusedForLongerThan(std::int64_t seconds) const;

private:
    struct Entry {
        std::int64_t timeStamp = 0; ///< Of the download or the last use, in epoch seconds.
        std::string format;
    };

    std::filesystem::path ListPath() const;
    bool ReadList();

    std::string m_listName;
    std::string m_filePrefix;
    Engine::OrderedMap<std::string, Entry> m_entries;
};
