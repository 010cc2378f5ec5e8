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

void WriteRecording(const std::filesystem::path& file, const Recording& recording, int score);

} // namespace Content
