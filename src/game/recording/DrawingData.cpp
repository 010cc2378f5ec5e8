/*
 * Converts recorded drawings to and from JSON and scales them to a board. Reading goes through
 * nlohmann::json and is strict about number types and list lengths but lenient about missing keys;
 * writing builds the text directly with fmt. The key names in ReadStroke and WriteStroke must stay
 * the same, or saved recordings lose data when they are read back.
 */
#include "game/recording/DrawingData.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// The share of a board's smaller side that one recorded unit becomes.
constexpr float IMAGE_SCALE = 0.25f;

// Goes through double so that a value such as 1e39 is caught here instead of being converted out
// of range. Anything that is not a number makes the JSON library throw, and FromJson handles both
// cases.
float ToFloat(const nlohmann::json& number) {
    const auto value = number.get<double>();
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        throw std::range_error("a number is too large");
    }
    return static_cast<float>(value);
}

float NumberOf(const nlohmann::json& object, const char* key) {
    // A missing key reads as 0, and so does any key of a value that is no object.
    return object.contains(key) ? ToFloat(object[key]) : 0;
}

/// Null, which iterates as an empty list, when the key is missing.
const nlohmann::json& MemberOf(const nlohmann::json& object, const char* key) {
    // Static, because the function returns a reference that must outlive the call.
    static const nlohmann::json s_missing;
    return object.contains(key) ? object[key] : s_missing;
}

DrawingData ReadStroke(const nlohmann::json& object) {
    DrawingData stroke;
    for (const auto& position : MemberOf(object, "positions")) {
        stroke.positions.emplace_back(NumberOf(position, "x"), NumberOf(position, "y"));
    }
    for (const auto& time : MemberOf(object, "times")) {
        stroke.times.push_back(ToFloat(time));
    }
    // Code that walks a stroke pairs both lists by index, so a mismatch rejects the recording
    // instead of being trimmed.
    if (stroke.positions.size() != stroke.times.size()) {
        throw std::length_error("a stroke's positions and times differ in number");
    }
    // Without a colour all four channels become 0, alpha included.
    const auto& colour = MemberOf(object, "colour");
    stroke.colour = {NumberOf(colour, "r"), NumberOf(colour, "g"), NumberOf(colour, "b"), NumberOf(colour, "a")};
    stroke.score = NumberOf(object, "score");
    return stroke;
}

std::string WriteStroke(const DrawingData& stroke) {
    std::vector<std::string> positions;
    positions.reserve(stroke.positions.size());
    for (const Engine::Vector2& position : stroke.positions) {
        // Doubled braces are literal ones to fmt. Its default float format is the shortest that
        // reads back as the same value.
        positions.push_back(fmt::format(R"({{"x":{},"y":{}}})", position.x, position.y));
    }
    return fmt::format(R"({{"positions":[{}],"times":[{}],"colour":{{"r":{},"g":{},"b":{},"a":{}}},"score":{}}})",
                       fmt::join(positions, ","), fmt::join(stroke.times, ","), stroke.colour.r, stroke.colour.g,
                       stroke.colour.b, stroke.colour.a, stroke.score);
}

} // namespace

using Drawing = DrawingData::DrawingDataContainer;

std::shared_ptr<Drawing> Drawing::FromJson(std::string_view text) {
    auto drawing = std::make_shared<Drawing>();
    try {
        const auto document = nlohmann::json::parse(text);
        for (const auto& stroke : MemberOf(document, "strokeData")) {
            drawing->strokeData.push_back(ReadStroke(stroke));
        }
    } catch (const std::exception& failure) {
        // Covers malformed text as well as the errors thrown while reading strokes, so a single
        // bad stroke discards the whole drawing.
        Engine::Log::Warning("A recording cannot be read: {}", failure.what());
        return nullptr;
    }
    // Strokes without points are dropped first, so a drawing made only of those also counts as
    // none.
    std::erase_if(drawing->strokeData, [](const DrawingData& stroke) { return stroke.positions.empty(); });
    return drawing->strokeData.empty() ? nullptr : drawing;
}

std::string Drawing::ToJson() const {
    std::vector<std::string> strokes(strokeData.size());
    std::ranges::transform(strokeData, strokes.begin(), WriteStroke);
    return fmt::format("{{\"strokeData\":[\n{}\n]}}\n", fmt::join(strokes, ",\n"));
}

std::string Drawing::NameFor(std::string_view pictureID, int score) {
    return fmt::format("{}_{:02}", pictureID, score);
}

void Drawing::ScaleTo(Engine::Vector2 board) {
    // A board of 8 by 6 gives 6 * 0.25 = 1.5, so a recorded 4 becomes 6. The positions change in
    // place, and a second call would scale them again.
    const float scale = std::min(board.x, board.y) * IMAGE_SCALE;
    for (DrawingData& stroke : strokeData) {
        for (Engine::Vector2& position : stroke.positions) {
            position *= scale;
        }
    }
}

int Drawing::PointCount() const {
    std::size_t count = 0;
    for (const DrawingData& stroke : strokeData) {
        count += stroke.positions.size();
    }
    return static_cast<int>(count);
}
