#include "content/Painter.h"
#include "content/Scorer.h"
#include "content/Stencil.h"
#include "engine/runtime/Runtime.h"
#include "platform/window/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <map>

namespace Content {

namespace {

constexpr int RECORDINGS_PER_PICTURE = 7;
constexpr int PAINTERS_PER_PICTURE = 18;
/// How far the weakest recording should lie below the best, so that a beginner has someone to beat.
constexpr int WANTED_SPREAD = Rules::MIN_SCORE_SPREAD + 4;

using ByScore = std::map<int, Recording>;

/// Depends on the id alone, so that adding a picture leaves the other pictures' recordings as they are.
std::uint32_t SeedFor(const std::string& id, int painter) {
    std::seed_seq sequence(id.begin(), id.end());
    std::uint32_t seed = 0;
    sequence.generate(&seed, &seed + 1);
    return seed + painter;
}

/// Lets painters of every skill draw the picture, and then more beginners for as long as none is weak enough.
ByScore Audition(const Picture& picture) {
    const std::vector<Coat> coats = picture.Coats(SIGHT_SIZE);
    ByScore drawings;
    for (int i = 0; i < 3 * PAINTERS_PER_PICTURE; ++i) {
        if (i >= PAINTERS_PER_PICTURE && drawings.rbegin()->first - drawings.begin()->first >= WANTED_SPREAD) {
            break;
        }
        Painter painter(1 - static_cast<float>(i) / PAINTERS_PER_PICTURE, SeedFor(picture.id, i));
        const Recording recording = Perform(painter, Plan(painter, picture, coats));
        drawings.emplace(std::min(Score(picture, recording), Rules::MAX_SCORE), recording);
    }
    return drawings;
}

/// Picks the best drawing, the first that is far enough below it, and others at even steps between the two.
ByScore Select(ByScore drawings) {
    const int best = drawings.rbegin()->first;
    int weakest = drawings.begin()->first;
    for (const auto& [score, recording] : drawings) {
        weakest = score <= best - WANTED_SPREAD ? score : weakest;
    }
    ByScore chosen;
    for (int i = 0; i < RECORDINGS_PER_PICTURE && !drawings.empty(); ++i) {
        const int wanted = weakest + (best - weakest) * i / (RECORDINGS_PER_PICTURE - 1);
        chosen.insert(drawings.extract(
            std::ranges::min_element(drawings, {}, [&](const auto& entry) { return std::abs(entry.first - wanted); })));
    }
    return chosen;
}

void WriteRecordings(const Picture& picture) {
    const ByScore chosen = Select(Audition(picture));
    for (const int score : picture.RecordedScores()) {
        std::filesystem::remove(picture.RecordingFile(score));
    }
    for (const auto& [score, recording] : chosen) {
        WriteRecording(picture.RecordingFile(score), recording, score);
    }
}

void Generate(const std::filesystem::path& assets, const std::vector<std::string>& ids) {
    const std::vector<Picture> pictures = Picture::LoadAll(assets);
    for (const std::string& id : ids) {
        if (std::ranges::count(pictures, id, &Picture::id) == 0) {
            throw std::runtime_error(fmt::format("there is no picture \"{}\"", id));
        }
    }

    Engine::Runtime runtime({.assetFolders = {assets}});
    Platform::OpenWindow({.offscreen = true});
    for (const Picture& picture : pictures) {
        if (ids.empty() || std::ranges::count(ids, picture.id) > 0) {
            WriteStencil(picture);
            if (!picture.IsTutorial()) {
                WriteRecordings(picture);
            }
            fmt::print("{:<16}{}\n", picture.id, fmt::join(picture.RecordedScores(), " "));
            // The engine releases the scored strokes between frames.
            runtime.Step(0, false);
        }
    }
}

} // namespace

} // namespace Content

int main(int argc, char** argv) try {
    std::filesystem::path assets = "assets";
    std::vector<std::string> ids;
    CLI::App options("Derives the pictures' stencils and paints the opponents' recordings.");
    options.add_option("--assets", assets, "The game's assets folder")->check(CLI::ExistingDirectory);
    options.add_option("pictures", ids, "The ids of the pictures to work on; all of them by default");
    CLI11_PARSE(options, argc, argv);

    Content::Generate(assets, ids);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "pictoduel-content: {}\n", error.what());
    return 1;
}
