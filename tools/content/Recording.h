#pragma once

#include "engine/base/Colour.h"

#include <filesystem>
#include <vector>

namespace Content {

struct Stroke {
    std::vector<Engine::Vector2> positions;
    std::vector<float> times;
    Engine::Colour colour;
};

using Recording = std::vector<Stroke>;

// Both use the text form that the game reads, and throw when the file cannot be read or written.
Recording ReadRecording(const std::filesystem::path& file);
void WriteRecording(const std::filesystem::path& file, const Recording& recording, int score);

} // namespace Content
