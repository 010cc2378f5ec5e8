/*
 * Checks the pictures, stencils, recordings, settings, texts, names, sounds and emojis against
 * each other and against the limits in Content::Rules. The fixture loads all pictures for each
 * test and hands them one by one to a check, with the tutorial left out where a test is about
 * duels. Tests that load resources or score drawings keep a Harness alive meanwhile. Several exact
 * counts are written into the tests, so adding or removing content means changing them as well.
 */
#include "content/Painter.h"
#include "content/Rules.h"
#include "content/Scorer.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "game/emojis/EmojiManager.h"
#include "platform/files/ProgramFolder.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <regex>

namespace {

namespace Rules = Content::Rules;
using Content::Picture;
using Engine::Colour;

// The largest difference in one channel decides, not the sum: 0.1 off in red, green and blue
// counts as 0.1. Alpha is left out.
bool AreToldApart(const Colour& a, const Colour& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) >= Rules::TOLERANCE;
}

class ContentTest : public testing::Test {
protected:
    void ForEachPicture(const std::function<void(const Picture&)>& check) const {
        for (const Picture& picture : m_pictures) {
            // Names the picture in each failure. An ASSERT inside check leaves only that call, so
            // the remaining pictures are still looked at.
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
    // Needs m_assets, which is initialised first because it is declared first; keep this order.
    const std::vector<Picture> m_pictures = Picture::LoadAll(m_assets);
};

TEST_F(ContentTest, TheDefaultSettingsOfferEveryPictureAndSuitTheRecordings) {
    const YAML::Node settings = YAML::LoadFile(m_assets / "Configs/GameSettings.json")["gameplaySettings"];
    auto offered = settings["startingImages"].as<std::vector<std::string>>();
    EXPECT_EQ(offered.size(), 6U);
    std::set<std::string> titles;
    for (const YAML::Node& level : settings["xpSettings"]["levelData"]) {
        const auto reward = level["reward"].as<std::vector<std::string>>();
        EXPECT_EQ(reward.size(), 3U);
        std::ranges::copy(reward, std::back_inserter(offered));
        titles.insert(level["title"].as<std::string>());
    }
    // One level for each painter's title.
    EXPECT_EQ(titles.size(), 16U);
    EXPECT_EQ(settings["xpSettings"]["levelData"].size(), 16U);
    std::vector<std::string> listed;
    ForEachDuel([&](const Picture& picture) { listed.push_back(picture.id); });

    // The order counts too: the starting images come first, then each level's rewards. 6 + 16 * 3
    // makes 54 pictures for duels, and the tutorial is the one more in m_pictures.
    EXPECT_EQ(offered, listed);
    EXPECT_EQ(m_pictures.size(), listed.size() + 1);
    EXPECT_FLOAT_EQ(settings["brushSize"].as<float>(), Rules::BRUSH_SIZE);
    // The setting is in milliseconds, the rule in seconds.
    EXPECT_GE(settings["gameLength"].as<float>() / 1000, Rules::ROUND_SECONDS);
}

TEST_F(ContentTest, EveryIdFindsItsOwnEntryAndEveryPaletteIsDistinct) {
    ForEachPicture([&](const Picture& picture) {
        EXPECT_EQ(picture.id.find('_'), std::string::npos);
        // An id may not be part of another: with Cat and Catfish, the search for Cat would count
        // 2. The expected 1 is the picture itself.
        const auto holdsId = [&](const Picture& other) { return other.id.find(picture.id) != std::string::npos; };
        EXPECT_EQ(std::ranges::count_if(m_pictures, holdsId), 1);

        EXPECT_THAT(picture.palette, testing::SizeIs(testing::AllOf(testing::Ge(3), testing::Le(5))));
        EXPECT_TRUE(AreToldApart(picture.palette.at(picture.defaultColour), picture.background));
        for (const Colour& colour : picture.palette) {
            const auto isConfused = [&](const Colour& other) { return !AreToldApart(colour, other); };
            // Each colour is confused with itself, so 1 means with no other. The background may be
            // in the palette, but then exactly; a near match fails.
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
        // Every sixteenth row is sampled, from 8 on; x starts at 1 because an edge is a difference
        // from the pixel to the left.
        for (int y = 8; y < image.height; y += 16) {
            for (int x = 1; x < image.width; ++x) {
                const bool isEdge = AreToldApart(image.At(x - 1, y), image.At(x, y));
                const bool isInked = stencil.At(x, y).a > 0;
                edges += isEdge;
                inkedEdges += isEdge && isInked;
                inked += isInked;
            }
        }
        // Over nine tenths of the edges need ink, and a picture without an edge fails, as 0 is not
        // greater than 0. At 512 by 512, 32 rows are sampled and fewer than 512 * 32 / 5 = 3276
        // pixels may be inked.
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
            // A flood is scored as a copy with another background and no strokes; the loaded
            // picture stays as it is. The background added to the palette gives the blank board.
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
        // The calls of front and back below stand for the weakest and strongest, so RecordedScores
        // has to be in ascending order. The ASSERT also keeps them from being called on an empty
        // list.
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
            // Kept across strokes, so the first point of a stroke must also come at least a frame
            // after the last point of the one before, and the first of all a frame after the
            // start.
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

/// The dotted keys of a language table, lists included.
void CollectKeys(const YAML::Node& node, const std::string& prefix, std::set<std::string>& keys) {
    // Anything but a map ends a key, so a list counts once: {Menu: {Play: x, Tips: [a, b]}} gives
    // Menu.Play and Menu.Tips.
    if (!node.IsMap()) {
        keys.insert(prefix);
        return;
    }
    for (const auto& member : node) {
        const std::string name = member.first.as<std::string>();
        CollectKeys(member.second, prefix.empty() ? name : fmt::format("{}.{}", prefix, name), keys);
    }
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Whatever looks like a "Section.Key" in code and data. A registered class name or an animated property looks alike,
/// so a key counts when its section is one of the tables' or it is where only a key can stand.
std::set<std::string> UsedKeys(const std::filesystem::path& root, const std::set<std::string>& sections) {
    static const std::regex LITERAL(R"re("([A-Z]\w*)\.([A-Za-z]\w*)")re");
    static const std::regex FIELD(R"re((?:key|label|stringKey|title): *"?([A-Z]\w*)\.([A-Za-z]\w*))re");
    // Takes unquoted keys in templates. The lookahead leaves the separator in place, so in
    // {A.B,C.D} the comma that ends the first match can open the second.
    static const std::regex PLAIN(R"re((?:^|[\s\[{,:])([A-Z]\w*)\.([A-Z]\w*)(?=[\s,}\]]|$))re");
    static const std::set<std::string> EXTENSIONS = {"svg", "yaml", "json", "txt", "png", "wav", "mp4"};
    std::set<std::string> keys;
    const auto collect = [&](const std::string& text, const std::regex& pattern, bool always) {
        for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
             ++match) {
            const std::string section = (*match)[1];
            const std::string name = (*match)[2];
            // Drops file names such as Cat.png. With always set, a section that no table has is
            // kept too, so a misspelt one shows up as a missing key.
            if (!EXTENSIONS.contains(name) && (always || sections.contains(section))) {
                keys.insert(fmt::format("{}.{}", section, name));
            }
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension();
        if (extension == ".cpp" || extension == ".h" || extension == ".json") {
            collect(ReadFile(entry.path()), LITERAL, false);
        } else if (extension == ".yaml") {
            const std::string text = ReadFile(entry.path());
            collect(text, FIELD, true);
            collect(text, PLAIN, false);
        }
    }
    return keys;
}

TEST_F(ContentTest, EveryTextThatCodeOrATemplateNamesIsInEveryLanguage) {
    std::map<std::string, std::set<std::string>> tables;
    for (const char* language : {"en", "es", "de", "ja"}) {
        const auto file = m_assets / fmt::format("Configs/Localisation/Localisation_{}.txt", language);
        CollectKeys(YAML::LoadFile(file)["text"], "", tables[language]);
    }
    const std::set<std::string>& english = tables.at("en");
    for (const auto& [language, keys] : tables) {
        EXPECT_EQ(keys, english) << language;
    }

    std::set<std::string> sections;
    for (const std::string& key : english) {
        sections.insert(key.substr(0, key.find('.')));
    }
    // Resolves links, so src is looked for beside the real assets folder.
    const std::filesystem::path top = std::filesystem::canonical(m_assets).parent_path();
    std::set<std::string> used = UsedKeys(top / "src", sections);
    used.merge(UsedKeys(m_assets, sections));
    // Guards against a search that finds next to nothing and so passes.
    EXPECT_GT(used.size(), 100U);
    for (const std::string& key : used) {
        EXPECT_TRUE(english.contains(key)) << key;
    }
}

/// The script of a name, from its first letter.
std::string ScriptOf(const std::string& name) {
    // Without the cast, a byte from 0x80 up would be negative where char is signed and pass for
    // Latin. The name must not be empty.
    const auto byte = static_cast<unsigned char>(name.front());
    if (byte < 0x80) {
        return "Latin";
    }
    // The first two bytes of UTF-8 tell the blocks apart: E3 81-83 kana, E4-E9 Han, EA-ED Hangul.
    const auto next = static_cast<unsigned char>(name[1]);
    if (byte == 0xE3 && next >= 0x81 && next <= 0x82) {
        return "Hiragana";
    }
    if (byte >= 0xE4 && byte <= 0xE9) {
        return "Han";
    }
    if (byte >= 0xEA && byte <= 0xED) {
        return "Hangul";
    }
    return "other";
}

std::size_t CodePoints(const std::string& text) {
    // Counts the bytes that do not continue a character: Zoë has four bytes, and the last, 0xAB,
    // is masked to 0x80 and skipped, which leaves 3.
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST_F(ContentTest, TheNameTablesHoldTheirRunsOfScripts) {
    const YAML::Node tables = YAML::LoadFile(m_assets / "Configs/OpponentNames.yaml");
    const auto names = tables["nameList"].as<std::vector<std::string>>();
    const auto restricted = tables["nameListRestricted"].as<std::vector<std::string>>();

    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& name : names) {
        EXPECT_THAT(CodePoints(name), testing::AllOf(testing::Ge(2U), testing::Le(9U))) << name;
        const std::string script = ScriptOf(name);
        // A run ends where the script changes, so a name of another script put inside a run splits
        // it and breaks the list below.
        if (runs.empty() || runs.back().first != script) {
            runs.emplace_back(script, 0);
        }
        ++runs.back().second;
    }
    using Run = std::pair<std::string, int>;
    EXPECT_THAT(runs, testing::ElementsAre(Run{"Latin", 62}, Run{"Han", 20}, Run{"Hiragana", 11}, Run{"Hangul", 10},
                                           Run{"Latin", 85}, Run{"Han", 20}, Run{"Hiragana", 11}, Run{"Hangul", 10},
                                           Run{"Latin", 26}));
    // The runs add up to 255 names, of which 251 differ.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size() - 4);

    ASSERT_EQ(restricted.size(), 271U);
    for (const std::string& name : restricted) {
        EXPECT_EQ(ScriptOf(name), "Latin") << name;
        EXPECT_THAT(CodePoints(name), testing::AllOf(testing::Ge(1U), testing::Le(13U))) << name;
    }
    const std::set distinct(restricted.begin(), restricted.end());
    EXPECT_EQ(distinct.size(), restricted.size() - 3);
    // Counted over the distinct names, 268 of them, so that a repeated one is not counted twice.
    EXPECT_EQ(std::ranges::count_if(distinct, [&](const auto& name) { return std::ranges::count(names, name) > 0; }),
              168);
}

TEST_F(ContentTest, EverySoundIsThereDistinctAndBelowFullScale) {
    const Testing::Harness harness;
    const YAML::Node list = YAML::LoadFile(m_assets / "Configs/AudioSoundList.yaml");
    EXPECT_EQ(list.size(), 32U);
    std::set<std::vector<std::int16_t>> heard;
    for (const auto& entry : list) {
        const std::string name = entry.first.as<std::string>();
        // An entry is one clip or a list of them; a single one is wrapped, so the loop below
        // handles both.
        const YAML::Node clips = entry.second.IsSequence() ? entry.second : YAML::Node(std::vector{entry.second});
        for (const YAML::Node& clip : clips) {
            SCOPED_TRACE(clip["audioClip"].as<std::string>());
            const auto sound = Engine::Resources::Load<Engine::AudioClip>(clip["audioClip"].as<std::string>());
            ASSERT_TRUE(sound);
            const std::span<const std::int16_t> samples = sound->Samples();
            ASSERT_FALSE(samples.empty());
            const int peak = std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(s); });
            // The peak is the sample itself and not its size, so it may be negative: for 100 and
            // -9000 it is -9000, hence the second abs.
            EXPECT_THAT(std::abs(peak), testing::AllOf(testing::Gt(8000), testing::Lt(30000)));
            // The set holds whole clips by their samples, so a copy under another name is caught
            // too.
            EXPECT_TRUE(heard.emplace(samples.begin(), samples.end()).second) << "the same clip as another";
            EXPECT_GT(sound->Length(), name.starts_with("Music") ? 15 : 0.05f);
            if (name.starts_with("Music")) {
                // A loop that jumps at its seam clicks every time round.
                EXPECT_LT(std::abs(samples.back() - samples.front()), 1500);
            }
        }
    }
}

TEST_F(ContentTest, EveryPlaceHasASetOfEmojisOfItsOwn) {
    Testing::Harness game({.scene = "Boot"});
    ASSERT_TRUE(game.WaitFor("PinkHint"));
    std::set<const Engine::Sprite*> seen;
    for (int place = 1; place <= 4; ++place) {
        const auto& emojis = EmojiManager::Instance()->GetEmojiData(place).emojis;
        EXPECT_GE(emojis.size(), 3U) << place;
        for (const auto& emoji : emojis) {
            ASSERT_TRUE(emoji) << place;
            // The set spans all places, so a sprite used twice, in one place or in two, fails.
            // Sprites are told apart by address.
            EXPECT_TRUE(seen.insert(emoji.get()).second) << place;
        }
    }
}

} // namespace
