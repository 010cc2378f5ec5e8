#pragma once

#include "engine/runtime/Service.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The files that the game keeps. Nothing here throws; a failure to change something is logged as a warning.
class FileSystem : public Service {
public:
    using Path = std::filesystem::path;

    virtual bool Exists(const Path& path) const = 0;

    /// None when the file is missing or unreadable.
    virtual std::optional<std::string> Read(const Path& path) const = 0;

    /// When the file was last written, in epoch milliseconds by the engine's Clock. None when it is missing.
    virtual std::optional<std::int64_t> WriteTime(const Path& path) const = 0;

    /// The files in a folder, sorted.
    virtual std::vector<Path> List(const Path& folder) const = 0;

    /// Replaces the file, creating its folders. Whatever goes wrong, even a loss of power, the file afterwards holds
    /// all of the old bytes or all of the new. Files and folders are private to the user.
    [[nodiscard]] virtual bool Write(const Path& path, std::string_view bytes) = 0;

    /// Replaces `to` in one step.
    [[nodiscard]] virtual bool Rename(const Path& from, const Path& to) = 0;

    /// True when the file or folder is gone afterwards.
    [[nodiscard]] virtual bool Remove(const Path& path) = 0;
};

inline FileSystem& Files() {
    return Services::Get<FileSystem>();
}

/// True when `name` is one path segment: not empty, "." or "..", and without separators or control characters.
bool IsSafeFileName(std::string_view name);

/// `text` with every separator and control character replaced by "_".
std::string ToSafeFileName(std::string_view text);

} // namespace Engine
