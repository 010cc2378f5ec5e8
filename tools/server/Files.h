#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace StandIn {

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step by one that only its owner can read. Throws on failure.
void WritePrivateFile(const std::filesystem::path& path, std::string_view bytes);

/// The folder that the server writes to. Given no path, it is a temporary one that is removed with this object.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    bool m_temporary;
    std::filesystem::path m_path;
};

} // namespace StandIn
