#pragma once

#include "engine/base/Colour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One stroke of a recorded drawing.
struct DrawingData {
    struct DrawingDataContainer;

    void AddPoint(Engine::Vector2 position, float time) {
        positions.push_back(position);
        times.push_back(time);
    }
    void SetColour(Engine::Colour newColour) { colour = newColour; }
    void SetScore(float newScore) { score = newScore; }
    void CompressVectors() {}

    bool operator==(const DrawingData&) const = default;

    std::vector<Engine::Vector2> positions; ///< In world units.
    std::vector<float> times;               ///< For each position, the seconds since the round clock started.
    Engine::Colour colour;
    float score = 0; ///< From 0 to 1. On the last stroke it is the score of the whole drawing.
};

/// A recorded drawing: its strokes in the order they were drawn.
struct DrawingData::DrawingDataContainer {
    /// Null when the text is no drawing: malformed, without a point, or with a stroke whose lists differ in length.
    /// Otherwise there is at least one stroke, and each has at least one point.
    static std::shared_ptr<DrawingDataContainer> FromJson(std::string_view text);
    std::string ToJson() const;

    /// What a recording of that picture is called, given its score in percent: "Cat_07".
    static std::string NameFor(std::string_view pictureID, int score);

    /// Multiplies every position so that four recorded units span the smaller side of `board`.
    void ScaleTo(Engine::Vector2 board);

    int PointCount() const;

    std::vector<DrawingData> strokeData;
};
