#pragma once

#include "game/recording/DrawingData.h"

#include <filesystem>
#include <vector>

namespace Content {

using Stroke = DrawingData;
using Recording = std::vector<Stroke>;

// Both throw when the file cannot be read or written.
Recording ReadRecording(const std::filesystem::path& file);
void WriteRecording(const std::filesystem::path& file, const Recording& recording, int score);

} // namespace Content
