#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace App {

/// What the command line asks for.
struct Options {
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> configurationFiles; ///< Each is laid over those before it.
};

/// None when the request was for help or the version, which has then been printed. Throws std::runtime_error for a
/// bad option.
std::optional<Options> ParseOptions(int argc, char** argv);

} // namespace App
