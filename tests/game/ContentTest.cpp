#include "content/Painter.h"
#include "content/Rules.h"
#include "content/Scorer.h"
#include "engine/render/Sprite.h"
#include "platform/files/ProgramFolder.h"
#include "support/Harness.h"

#include <yaml-cpp/yaml.h>

namespace {

namespace Rules = Content::Rules;
using Content::Picture;
using Engine::Colour;

bool AreToldApart(const Colour& a, const Colour& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) >= Rules::TOLERANCE;
}

class ContentTest : public testing::Test {
protected:
    void ForEachPicture(const std::function<void(const Picture&)>& check) const {
        for (const Picture& picture : m_pictures) {
            SCOPED_TRACE(picture.id);
            check(picture);
        }
    }

    /// Leaves out the tutorial, which has neither a score nor opponents.
    void ForEachDuel(const std::function<void(const Picture&)>& check) const {
        ForEachPicture([&](const Picture& picture) {
            if (!picture.IsTutorial()) {
                check(picture);
            }
        });
    }

    const std::filesystem::path m_assets = Platform::ProgramFolder() / "assets";
    const std::vector<Picture> m_pictures = Picture::LoadAll(m_assets);
};

TEST_F(ContentTest, TheDefaultSettingsOfferEveryPictureAndSuitTheRecordings) {
    const YAML::Node settings = YAML::LoadFile(m_assets / "Configs/GameSettings.json")["gameplaySettings"];
    auto offered = settings["startingImages"].as<std::vector<std::string>>();
    for (const YAML::Node& level : settings["xpSettings"]["levelData"]) {
        std::ranges::copy(level["reward"].as<std::vector<std::string>>(), std::back_inserter(offered));
    }
    std::vector<std::string> listed;
    ForEachDuel([&](const Picture& picture) { listed.push_back(picture.id); });

    EXPECT_EQ(offered, listed);
    EXPECT_EQ(m_pictures.size(), listed.size() + 1);
    EXPECT_FLOAT_EQ(settings["brushSize"].as<float>(), Rules::BRUSH_SIZE);
    EXPECT_GE(settings["gameLength"].as<float>() / 1000, Rules::ROUND_SECONDS);
}

TEST_F(ContentTest, EveryIdFindsItsOwnEntryAndEveryPaletteIsDistinct) {
    ForEachPicture([&](const Picture& picture) {
        EXPECT_EQ(picture.id.find('_'), std::string::npos);
        const auto holdsId = [&](const Picture& other) { return other.id.find(picture.id) != std::string::npos; };
        EXPECT_EQ(std::ranges::count_if(m_pictures, holdsId), 1);

        EXPECT_THAT(picture.palette, testing::SizeIs(testing::AllOf(testing::Ge(3), testing::Le(5))));
        EXPECT_TRUE(AreToldApart(picture.palette.at(picture.defaultColour), picture.background));
        for (const Colour& colour : picture.palette) {
            const auto isConfused = [&](const Colour& other) { return !AreToldApart(colour, other); };
            EXPECT_EQ(std::ranges::count_if(picture.palette, isConfused), 1);
            EXPECT_TRUE(colour == picture.background || !isConfused(picture.background));
        }
    });
}

TEST_F(ContentTest, EveryShapeCanBePaintedFromThePalette) {
    ForEachDuel([](const Picture& picture) {
        const std::vector<Content::Coat> coats = picture.Coats(Content::SIGHT_SIZE);
        EXPECT_TRUE(coats.front().colour.IsCloseTo(picture.background));
        for (std::size_t i = 1; i < coats.size(); ++i) {
            EXPECT_TRUE(picture.Offers(coats[i].colour)) << "coat " << i;
        }
    });
}

TEST_F(ContentTest, EveryStencilIsAnOutlineOfItsPicture) {
    const Testing::Harness harness;
    ForEachPicture([](const Picture& picture) {
        const auto sprite = Engine::Resources::Load<Engine::Sprite>("Images/Stencils/" + picture.id + "-Stencil");
        ASSERT_TRUE(sprite);
        const Engine::Bitmap stencil = sprite->GetTexture()->Read();
        const Engine::Bitmap image =
            Engine::Resources::Load<Engine::Sprite>("Images/" + picture.id)->GetTexture()->Read();
        ASSERT_EQ(stencil.width, image.width);

        // Along a few rows, the stencil has ink wherever the picture changes colour, and little elsewhere.
        int edges = 0;
        int inkedEdges = 0;
        int inked = 0;
        for (int y = 8; y < image.height; y += 16) {
            for (int x = 1; x < image.width; ++x) {
                const bool isEdge = AreToldApart(image.At(x - 1, y), image.At(x, y));
                const bool isInked = stencil.At(x, y).a > 0;
                edges += isEdge;
                inkedEdges += isEdge && isInked;
                inked += isInked;
            }
        }
        EXPECT_GT(inkedEdges, edges * 9 / 10);
        EXPECT_LT(inked, image.width * (image.height / 16) / 5);
    });
}

TEST_F(ContentTest, NeitherABlankBoardNorAFloodOfOneColourScoresWell) {
    const Testing::Harness harness;
    ForEachDuel([](const Picture& picture) {
        std::vector<Colour> floods = picture.palette;
        floods.push_back(picture.background);
        for (const Colour& colour : floods) {
            Picture flooded = picture;
            flooded.background = colour;
            EXPECT_LE(Content::Score(flooded, {}), Rules::MAX_FLOOD_SCORE);
        }
    });
}

TEST_F(ContentTest, OpponentsRangeFromWeakToStrongAndEarnTheScoresInTheirNames) {
    const Testing::Harness harness;
    ForEachDuel([](const Picture& picture) {
        const std::vector<int> scores = picture.RecordedScores();
        ASSERT_GE(scores.size(), 6U);
        EXPECT_GE(scores.back(), Rules::MIN_BEST_SCORE);
        EXPECT_GE(scores.back() - scores.front(), Rules::MIN_SCORE_SPREAD);
        for (const int score : {scores.front(), scores.back()}) {
            // Graphics drivers may round the edge of a stroke differently.
            EXPECT_NEAR(Content::Score(picture, Content::ReadRecording(picture.RecordingFile(score))), score, 1);
        }
    });
}

TEST_F(ContentTest, EveryRecordingUsesThePaletteAndReplaysWithinTheRound) {
    std::uintmax_t bytes = 0;
    ForEachDuel([&](const Picture& picture) {
        for (const int score : picture.RecordedScores()) {
            SCOPED_TRACE(score);
            bytes += std::filesystem::file_size(picture.RecordingFile(score));
            float clock = 0;
            for (const Content::Stroke& stroke : Content::ReadRecording(picture.RecordingFile(score))) {
                EXPECT_TRUE(picture.Offers(stroke.colour));
                EXPECT_EQ(stroke.positions.size(), stroke.times.size());
                for (const float time : stroke.times) {
                    ASSERT_GE(time, clock + Testing::Harness::FRAME);
                    clock = time;
                }
            }
            EXPECT_LE(clock, Rules::REPLAY_SECONDS);
        }
    });
    EXPECT_LT(bytes, 6'000'000U);
}

} // namespace
