/*
 * Reads the picture list, names the files that belong to each picture, and takes an SVG image
 * apart into masks of one colour. For the latter, Coats has ReadTags split the file into shapes,
 * draws each one alone through Render, merges neighbours of the same colour and finally works out
 * what stays visible. RecordedScores looks at the disk on every call, so its answer changes as
 * recordings are written or removed.
 */
#include "content/Picture.h"

#include "content/Rules.h"
#include "game/recording/DrawingData.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Content {

namespace {

Engine::Colour ReadColour(const YAML::Node& node) {
    if (const auto colour = Engine::Colour::Parse(node.as<std::string>())) {
        return *colour;
    }
    // The parser counts lines from zero.
    throw std::runtime_error(fmt::format("line {} of the picture list: not a colour", node.Mark().line + 1));
}

/// The opening tag of an SVG file, followed by its shapes.
std::vector<std::string> ReadTags(const std::filesystem::path& file) {
    std::vector<std::string> tags;
    std::ifstream stream(file);
    // Reading up to each '>' drops that character, so it is put back when the tag is stored. A
    // file that cannot be opened yields no tags and fails the size check below.
    for (std::string tag; std::getline(stream >> std::ws, tag, '>') && tag != "</svg";) {
        if (tag.starts_with("<?") || tag.starts_with("<!")) {
            continue;
        }
        // Only the opening tag may stay unclosed. Groups and other nested elements are refused,
        // because each shape is later drawn without its surroundings.
        if (!tags.empty() && !tag.ends_with('/')) {
            throw std::runtime_error(fmt::format("{}: {}> is not a plain shape", file.string(), tag));
        }
        tags.push_back(tag + '>');
    }
    if (tags.size() < 2) {
        throw std::runtime_error(fmt::format("{} is missing or empty", file.string()));
    }
    return tags;
}

/// None when the shape is too small to fill a single pixel.
std::optional<Coat> Render(const std::string& svg, int size) {
    // The stream reads straight from `svg` without copying it, and loading does not close it,
    // hence the explicit close below.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(source, size, size),
                                                                           SDL_FreeSurface);
    SDL_RWclose(source);
    // Must come before any pixel is read, since the indexing below takes the rows to be exactly
    // `size` wide.
    if (!surface || surface->w != size || surface->h != size) {
        throw std::runtime_error(fmt::format("cannot draw {} as a square", svg));
    }
    // Where a shape's outline overlaps its fill, rounding changes the colour a little, so the commonest one is taken.
    std::map<std::array<Uint8, 3>, int> counts;
    // One pass does two jobs: pixels that are more than half opaque form the shape, while only
    // fully opaque ones vote on its colour, as blended edges would distort it.
    const Mask shape = Mask::From(size, [&](Pixel pixel) {
        const SDL_Color texel = static_cast<const SDL_Color*>(surface->pixels)[pixel.y * size + pixel.x];
        if (texel.a == 255) {
            ++counts[{texel.r, texel.g, texel.b}];
        }
        return texel.a > 127;
    });
    // A thin shape may have half-covered pixels but no opaque one; it is dropped too, as there is
    // no colour to pick.
    if (counts.empty()) {
        return std::nullopt;
    }
    const auto [r, g, b] = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    return Coat{{r / 255.0f, g / 255.0f, b / 255.0f}, shape, shape};
}

} // namespace

std::vector<Picture> Picture::LoadAll(const std::filesystem::path& assets) {
    std::vector<Picture> pictures;
    for (const YAML::Node& entry : YAML::LoadFile(assets / "Configs/Pictures.yaml")) {
        Picture& picture = pictures.emplace_back();
        const auto filename = entry["filename"].as<std::string>();
        picture.assets = assets;
        // Cuts at the first dot, so "Cat.svg" becomes "Cat"; a name without a dot is kept whole.
        picture.id = filename.substr(0, filename.find('.'));
        for (const YAML::Node& colour : entry["palette"]["colours"]) {
            picture.palette.push_back(ReadColour(colour));
        }
        picture.background = ReadColour(entry["backGroundColour"]);
        picture.defaultColour = entry["defaultColour"].as<int>();
    }
    return pictures;
}

bool Picture::Offers(const Engine::Colour& colour) const {
    // A tolerant comparison, since the colours of coats come from rendered pixels in steps of
    // 1/255.
    return std::ranges::any_of(palette, [&](const Engine::Colour& offered) { return offered.IsCloseTo(colour); });
}

std::filesystem::path Picture::ImageFile() const {
    return assets / fmt::format("Images/{}.svg", id);
}

std::filesystem::path Picture::StencilFile() const {
    return assets / fmt::format("Images/Stencils/{}-Stencil.png", id);
}

std::filesystem::path Picture::RecordingFile(int score) const {
    return assets / "DrawingData" / (DrawingData::DrawingDataContainer::NameFor(id, score) + ".txt");
}

std::vector<int> Picture::RecordedScores() const {
    std::vector<int> scores;
    // Probes every possible score instead of parsing file names, so a recording above MAX_SCORE
    // would go unnoticed.
    for (int score = 0; score <= Rules::MAX_SCORE; ++score) {
        if (std::filesystem::exists(RecordingFile(score))) {
            scores.push_back(score);
        }
    }
    return scores;
}

std::vector<Coat> Picture::Coats(int size) const {
    const std::vector<std::string> tags = ReadTags(ImageFile());
    std::vector<Coat> coats;
    for (std::size_t i = 1; i < tags.size(); ++i) {
        // Every shape gets the image's own opening tag, so it keeps its place and scale when drawn
        // alone.
        const std::optional<Coat> coat = Render(tags.front() + tags[i] + "</svg>", size);
        // Only shapes that follow one another merge: red, red, blue, red gives three coats. A
        // shape too small to render does not interrupt a run.
        if (coat && !coats.empty() && coats.back().colour == coat->colour) {
            coats.back().shape = coats.back().shape | coat->shape;
        } else if (coat) {
            coats.push_back(*coat);
        }
    }
    Mask uncovered(size, 1);
    // Runs from front to back: the last coat is visible in full, and each earlier one loses what
    // the later ones cover. `visible` has to be taken before the coat's own shape leaves
    // `uncovered`.
    for (auto coat = coats.rbegin(); coat != coats.rend(); ++coat) {
        coat->visible = coat->shape & uncovered;
        uncovered = uncovered & ~coat->shape;
    }
    return coats;
}

} // namespace Content
