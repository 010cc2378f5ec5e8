/*
 * Converts between a recording, which is a plain list of strokes, and the JSON text of a drawing
 * container on disk. Writing rounds the colours of a copy, so the caller's recording keeps its
 * full precision.
 */
#include "content/Recording.h"

#include "engine/resources/Resources.h"

#include <fmt/os.h>

namespace Content {

Recording ReadRecording(const std::filesystem::path& file) {
    const auto drawing = DrawingData::DrawingDataContainer::FromJson(Engine::ResourceFile{.location = file}.ReadAll());
    if (!drawing) {
        throw std::runtime_error(file.string() + " is no drawing");
    }
    return drawing->strokeData;
}

void WriteRecording(const std::filesystem::path& file, const Recording& recording, int score) {
    // Three digits tell all 8-bit colours apart, and keep the files small.
    const auto shorten = [](float channel) { return std::round(channel * 1000) / 1000; };
    DrawingData::DrawingDataContainer drawing{recording};
    for (Stroke& stroke : drawing.strokeData) {
        stroke.SetColour({shorten(stroke.colour.r), shorten(stroke.colour.g), shorten(stroke.colour.b)});
        // Only the last stroke carries the score, as a fraction: 87 becomes 0.87 there, and the
        // strokes before it get 0.
        stroke.SetScore(&stroke == &drawing.strokeData.back() ? static_cast<float>(score) / 100 : 0);
    }
    std::filesystem::create_directories(file.parent_path());
    fmt::output_file(file.string()).print("{}", drawing.ToJson());
}

} // namespace Content
