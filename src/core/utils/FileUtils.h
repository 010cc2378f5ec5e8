#pragma once

#include "engine/base/Log.h"
#include "engine/io/Files.h"

/// Whole text files.
namespace FileUtils {

/// Creates the folder and replaces the file in one step. A failure is logged and leaves the old file as it was.
[[nodiscard]] inline bool CreateWriteTextFile(const std::filesystem::path& folder, std::string_view fileName,
                                              std::string_view contents) {
    return Engine::Files().Write(folder / fileName, contents);
}

[[nodiscard]] inline bool CreateWriteTextFile(const std::filesystem::path& folder, std::string_view fileName,
                                              std::int64_t contents) {
    return CreateWriteTextFile(folder, fileName, std::to_string(contents));
}

/// Tries the path with ".txt" added when there is no file at the path itself. None when nothing can be read.
inline std::optional<std::string> ReadTextFile(std::filesystem::path file) {
    if (!Engine::Files().Exists(file)) {
        file += ".txt";
    }
    return Engine::Files().Read(file);
}

} // namespace FileUtils
