#include "content/Recording.h"

#include <fmt/format.h>
#include <fmt/os.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Content {

Recording ReadRecording(const std::filesystem::path& file) {
    const auto document = nlohmann::json::parse(std::ifstream(file));
    Recording recording;
    for (const nlohmann::json& entry : document.at("strokeData")) {
        Stroke& stroke = recording.emplace_back();
        for (const nlohmann::json& position : entry.at("positions")) {
            stroke.positions.emplace_back(position.at("x").get<float>(), position.at("y").get<float>());
        }
        entry.at("times").get_to(stroke.times);
        const nlohmann::json& colour = entry.at("colour");
        stroke.colour = {colour.at("r"), colour.at("g"), colour.at("b"), colour.at("a")};
    }
    return recording;
}

void WriteRecording(const std::filesystem::path& file, const Recording& recording, int score) {
    std::vector<std::string> strokes;
    for (const Stroke& stroke : recording) {
        std::vector<std::string> positions;
        for (const Engine::Vector2& position : stroke.positions) {
            positions.push_back(fmt::format(R"({{"x":{},"y":{}}})", position.x, position.y));
        }
        strokes.push_back(fmt::format(
            R"({{"positions":[{}],"times":[{}],"colour":{{"r":{:.3g},"g":{:.3g},"b":{:.3g},"a":1}},"score":{}}})",
            fmt::join(positions, ","), fmt::join(stroke.times, ","), stroke.colour.r, stroke.colour.g, stroke.colour.b,
            &stroke == &recording.back() ? score / 100.0 : 0));
    }
    std::filesystem::create_directories(file.parent_path());
    fmt::output_file(file.string()).print("{{\"strokeData\":[\n{}\n]}}\n", fmt::join(strokes, ",\n"));
}

} // namespace Content
