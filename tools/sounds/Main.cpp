#include "Library.h"

#include <exception>
#include <filesystem>
#include <iostream>

/// Synthesises every sound of the game into a folder. The same program always writes the same bytes.
int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: pictoduel-sounds FOLDER\nThe game reads its sounds from assets/Audio.\n";
        return 2;
    }
    try {
        Sounds::Library library;
        Sounds::AddEffects(library);
        Sounds::AddMusic(library);

        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto& [name, track] : library) {
            track.Save(folder / (name + ".wav"));
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
