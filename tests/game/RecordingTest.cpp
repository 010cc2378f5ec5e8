/*
 * Checks the path of a recorded drawing: its JSON form, the thinning of its points, saving under a
 * name and loading by that name. Reading is strict about broken data but passes over unknown keys
 * and empty strokes. Saving refuses names that are taken or would lead out of the folder, and the
 * stored last name changes with a successful save. The tests that use the fixture work on real
 * files in the harness's data folder.
 */
#include "engine/io/Files.h"
#include "game/RoundFixture.h"
#include "game/recording/DataManager.h"
#include "game/recording/DouglasPeucker.h"
#include "support/LogWatch.h"

namespace {

using Drawing = DrawingData::DrawingDataContainer;
using Points = std::vector<Engine::Vector2>;
using Recordings = RoundFixture;

TEST(StrokeFormat, IsWrittenInItsKeyOrderAndReadBackExactly) {
    // The value 1e-7 is included because fixed decimals would round it to zero, and the comparison
    // after reading back is exact.
    const Drawing drawing{{{{{0.1f, -2}, {1e-7f, 3}}, {0, 1.5f}, {1, 0.5f, 0, 1}, 0.07f}}};
    EXPECT_EQ(drawing.ToJson(), "{\"strokeData\":[\n"
                                R"({"positions":[{"x":0.1,"y":-2},{"x":1e-07,"y":3}],"times":[0,1.5],)"
                                R"("colour":{"r":1,"g":0.5,"b":0,"a":1},"score":0.07})"
                                "\n]}\n");
    EXPECT_EQ(Drawing::FromJson(drawing.ToJson())->strokeData, drawing.strokeData);
    // The score is padded to two digits, so 7 becomes "07".
    EXPECT_EQ(Drawing::NameFor("Cat", 7), "Cat_07");
}

TEST(StrokeFormat, UnknownKeysAndEmptyStrokesArePassedOver) {
    const auto drawing =
        Drawing::FromJson(R"({"by":"me","strokeData":[{},{"positions":[{"x":2}],"times":[1],"z":0}]})");
    ASSERT_TRUE(drawing);
    ASSERT_EQ(drawing->strokeData.size(), 1U);
    // The empty first stroke is dropped, and the absent y is read as 0.
    EXPECT_EQ(drawing->strokeData[0].positions, (Points{{2, 0}}));
}

TEST(StrokeFormat, DamagedTextIsNoDrawing) {
    // Beyond broken syntax, the cases cover a drawing left without strokes, two times for one
    // point, a number written as text, and 1e300, which is too large for a float.
    for (const char* text : {"", "[1]", "{}", R"({"strokeData":[)", R"({"strokeData":[]})", R"({"strokeData":[{}]})",
                             R"({"strokeData":7})", R"({"strokeData":[{"positions":[{"x":1}],"times":[1,2]}]})",
                             R"({"strokeData":[{"positions":[{"x":"1"}],"times":[1]}]})",
                             R"({"strokeData":[{"positions":[{"x":1e300}],"times":[1]}]})"}) {
        EXPECT_FALSE(Drawing::FromJson(text)) << text;
    }
}

TEST(PointReduction, KeepsTheCornersWithTheirTimes) {
    // In the first case (1, 0.05) lies 0.05 off the line from (0, 0) to (2, 0), below the
    // tolerance of 0.1, and is dropped, while the corner (2, 0) stays. The second case ends where
    // it begins, so there is no line to measure from. In the third all points coincide, and the
    // two ends remain.
    const struct {
        Points points;
        std::vector<float> kept;
    } cases[] = {{{{0, 0}, {1, 0.05f}, {2, 0}, {2, 1}, {2, 2}}, {0, 2, 4}},
                 {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}}, {0, 1, 2, 3, 5}},
                 {{{3, 3}, {3, 3}, {3, 3}}, {0, 2}}};
    for (const auto& [points, kept] : cases) {
        std::vector<float> times;
        // Each time equals the index of its point, so a kept time also tells which point must have
        // been kept.
        const Points reduced = DrawingHelper::ReducePoints(points, {0, 1, 2, 3, 4, 5}, times, 0.1);
        ASSERT_EQ(times, kept);
        for (std::size_t index = 0; index < kept.size(); ++index) {
            EXPECT_EQ(reduced.at(index), points[static_cast<std::size_t>(kept[index])]);
        }
    }
}

TEST_F(Recordings, AreNeverOverwrittenAndNeverLeaveTheirFolder) {
    const auto folder = game.DataFolder() / "DrawingData";
    EXPECT_TRUE(DataManager::SaveDrawingData("first", "Cat_50"));
    // After the name already taken come a parent folder, a backslash, an embedded zero byte and a
    // name too long for common file systems. The length 6 is given because the string would
    // otherwise end at the zero byte.
    for (const std::string& name : {std::string("Cat_50"), std::string("../Cat_50"), std::string("a\\b_50"),
                                    std::string("a\0b_50", 6), std::string(300, 'x')}) {
        EXPECT_FALSE(DataManager::SaveDrawingData("second", name)) << name;
    }
    EXPECT_THAT(Engine::Files().List(folder), testing::ElementsAre(folder / "Cat_50.txt"));
    EXPECT_EQ(Engine::Files().Read(folder / "Cat_50.txt"), "first");
    EXPECT_FALSE(Engine::Files().Exists(game.DataFolder() / "Cat_50.txt"));
    // The refused saves leave the name of the last successful one in place.
    EXPECT_EQ(Lumora::GetString(BucketGameplay::LAST_DRAWING_FILENAME), "Cat_50");
}

TEST_F(Recordings, AFailedWriteIsReportedAndRemembersNoName) {
    // A file where the folder belongs makes every write fail.
    ASSERT_TRUE(Engine::Files().Write(game.DataFolder() / "DrawingData", "in the way"));
    EXPECT_FALSE(DataManager::SaveDrawingData("drawing", "Cat_50"));
    EXPECT_TRUE(Testing::WasLogged("Cannot write"));
    EXPECT_EQ(Engine::Files().Read(game.DataFolder() / "DrawingData"), "in the way");
    EXPECT_EQ(Lumora::GetString(BucketGameplay::LAST_DRAWING_FILENAME), "");
}

TEST_F(Recordings, AShippedOneLoadsByItsName) {
    std::vector<bool> loaded;
    const std::string shipped = DifficultyManager::Instance()->GetCurrentGroup()->drawings.front().textAsset->Name();
    for (const std::string& name : {shipped, std::string("Nothing_10")}) {
        // The callback is called for a failed load too, with an empty drawing; otherwise the list
        // below would have one entry.
        TimeManager::Instance()->StartRoutine(
            DataManager::TextResourceLoadSync(name, 0, [&](const auto& drawing) { loaded.push_back(bool(drawing)); }));
    }
    // The callbacks refer to the local list, so both routines have to finish before the test
    // returns.
    game.Step(2);
    EXPECT_THAT(loaded, testing::ElementsAre(true, false));
}

TEST_F(Recordings, LeavingTheScreenStopsItsClock) {
    Show(ScreenID::RECORD_DRAWING_SCREEN);
    game.Tap("Record");
    ASSERT_TRUE(TimeManager::Instance()->HasStarted());
    game.Tap("Leave");
    EXPECT_FALSE(TimeManager::Instance()->HasStarted());
    EXPECT_TRUE(game.IsShown("StartScreen"));
}

} // namespace
