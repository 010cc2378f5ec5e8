/*
 * Finds the running program's folder through /proc and looks for its companion files from there.
 */
#include "platform/files/ProgramFolder.h"

namespace Platform {

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::optional<std::filesystem::path> FindProgramFile(const std::filesystem::path& name,
                                                     const std::filesystem::path& installedFolder) {
    const std::filesystem::path folder = ProgramFolder();
    // For /usr/bin/game and "lib/pictoduel", this tries /usr/bin first, then /usr/lib/pictoduel.
    for (const std::filesystem::path& candidate : {folder / name, folder.parent_path() / installedFolder / name}) {
        std::error_code error;
        if (exists(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace Platform
