#pragma once

#include "content/Mask.h"
#include "engine/base/Colour.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// Shapes of one colour that follow one another in a picture, and so are painted in one go.
struct Coat {
    Engine::Colour colour;
    Mask shape;
    /// The part of the shape that no later coat covers.
    Mask visible;
};

/// A picture's colour entry and the files that belong to it. Whatever cannot be read throws.
struct Picture {
    std::filesystem::path assets;
    std::string id;
    std::vector<Engine::Colour> palette;
    Engine::Colour background;
    int defaultColour = 0;

    /// Every entry of the picture list, in its order.
    static std::vector<Picture> LoadAll(const std::filesystem::path& assets);

    /// The tutorial is played without opponents, so it has no recordings.
    bool IsTutorial() const { return id == "Paintings-FTUE"; }
    bool Offers(const Engine::Colour& colour) const;

    std::filesystem::path ImageFile() const;
    std::filesystem::path StencilFile() const;
    std::filesystem::path RecordingFile(int score) const;

    /// The scores for which there is a recording, lowest first.
    std::vector<int> RecordedScores() const;

    /// The image taken apart, back to front, the background first. It must be a flat list of one-colour shapes.
    std::vector<Coat> Coats(int size) const;
};

} // namespace Content
