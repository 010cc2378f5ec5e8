/*
 * Reads the command line into Options and settles the data folder, falling back on the environment
 * when none is named.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace App {
namespace {

// Unset, empty and relative values are all passed over, as the first character must be a slash.
// With just HOME=/home/player, the result is /home/player/.local/share/pictoduel.
std::filesystem::path DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "pictoduel";
    }
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return std::filesystem::path(home) / ".local/share/pictoduel";
    }
    throw std::runtime_error("there is no home folder to keep the game's data in; name one with --data-dir");
}

} // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App parser("Pictoduel: copy the picture before the time runs out.", "pictoduel");
    parser.set_version_flag("--version", "Pictoduel " PICTODUEL_VERSION);
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/pictoduel)")
        ->option_text("DIR");
    // Each --config takes a single file, so several files need the option repeated.
    parser.add_option("--config", options.configurationFiles, "A YAML file of settings; of several, the later wins")
        ->allow_extra_args(false)
        ->option_text("FILE");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    }
    // The default is looked up only if needed, so a missing home folder does no harm when
    // --data-dir is given.
    options.dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : absolute(options.dataFolder);
    return options;
}

} // namespace App
