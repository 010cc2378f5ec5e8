#pragma once

#include <filesystem>
#include <optional>

namespace Platform {

// Where an install puts the modules and the assets, below its prefix. The install rules use the same folders. The
// assets stay out of share/pictoduel, which is the default data folder of an install in ~/.local: clearing one's
// progress must not remove the game.
inline const std::filesystem::path INSTALLED_MODULES = "lib/pictoduel";
inline const std::filesystem::path INSTALLED_DATA = "share/games/pictoduel";

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Where the program's own file or folder `name` is: beside the program, as in a build folder, or where an install
/// puts it, `installedFolder` below the parent of the program's folder. None when it is in neither place.
std::optional<std::filesystem::path> FindProgramFile(const std::filesystem::path& name,
                                                     const std::filesystem::path& installedFolder);

} // namespace Platform
