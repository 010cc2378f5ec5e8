/*
 * Tests how levels are ordered, grouped and loaded, from the server's list and from lists made by
 * designers. A level index past the end is first brought into range by looping, then turned into
 * scene names, and SceneHandler lays those scenes end to end. The server tests share a fixture
 * whose reply holds awkward entries: an unknown id, a piece without a type and a path outside the
 * scenes.
 */
#include "engine/scene/Scenes.h"
#include "kit/MotionTest.h"
#include "kit/levels/LevelOrder.h"
#include "kit/levels/SceneChaining.h"
#include "server/requests/LevelRequest.h"
#include "support/OnlineHarness.h"

#include <fmt/format.h>

namespace {

using namespace LmGameplay;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

TEST(LoopedLevels, PastTheEndTheLastFewRepeatAndABadBufferIsHeldInRange) {
    const std::tuple<int, int, int, int> cases[] = {
        {9, 10, 3, 9},  {10, 10, 3, 7},  {11, 10, 3, 8},  {12, 10, 3, 9}, {13, 10, 3, 7},
        {10, 10, 0, 9}, {12, 10, -4, 9}, {12, 10, 50, 2}, {0, 0, 3, -1},
    };
    // With 10 levels and a buffer of 3, index 10 gives 7, 12 gives 9 and 13 starts over at 7. A
    // buffer below 1 acts as 1, so the last level repeats; one of 50 acts as 10, so index 12 gives
    // 2. Without levels the result is -1.
    for (const auto& [index, n, buffer, expected] : cases) {
        EXPECT_EQ(LoopedLevel(index, n, buffer), expected) << index << " " << n << " " << buffer;
    }
    EXPECT_EQ(LevelOrderManager::GetSenarioKey(0, 2), "l0s2");
}

/// The stand-in server offers two levels of two pieces each, the second ending in capitals, and an order that names
/// one level it does not have.
class Levels : public testing::Test {
protected:
    void SetUp() override {
        // An end stage closes a level, in either case of letters: a and b form level 0, c and d
        // form level 1. The unknown id is skipped, and c, which has no type, counts as an ordinary
        // piece.
        game.peer.PatchFixture("levels", R"({"hits": {
            "a": {"object_type": "pictoduel_level", "client_id": "Straight", "level_type": "stage"},
            "b": {"object_type": "pictoduel_level", "client_id": "Bend", "level_type": "end_stage"},
            "c": {"object_type": "pictoduel_level", "client_id": "Straight"},
            "d": {"object_type": "pictoduel_level", "client_id": "../Prefabs/Kit/Indicator", "level_type": "END_STAGE"}},
            "helper_objects": {"level_order": {"ordered_level_ids": ["a", "b", "gone", "c", "d"]}}})");
        ASSERT_TRUE(game.Settle());
    }

    static Engine::Vector3 At(std::string_view name) { return Engine::Scenes::Find(name)->GetTransform().Position(); }

    Testing::OnlineHarness game{{.scene = "Kit"}};
};

TEST_F(Levels, ServerLevelsAreGroupedByTheirEndStagesAndRegroupedWhenTheOrderChanges) {
    game.Build("{name: Order, LevelOrderManager: {order: levelsWithChunks}}");
    ASSERT_TRUE(game.Settle());
    auto& order = *LevelOrderManager::Instance();
    EXPECT_THAT(order.GetScenes(0, 0), ElementsAre("Straight", "Bend"));
    // Grouped as chunks, a level is a single stage holding all its pieces, so its size is 1
    // although it has two scenes.
    EXPECT_EQ(order.GetLevelSize(0), 1);
    EXPECT_EQ(order.GetUniqueId(0, 0), "Straight;Bend;");
    // Index 7 is past the two levels and loops onto the second.
    EXPECT_THAT(order.GetScenes(7, 0), ElementsAre("Straight", "../Prefabs/Kit/Indicator"));

    // A reply that the cache gives at once is grouped as single levels, and again once the order is known.
    LevelDataOrvik cached;
    // Before the order is set each piece is a level of its own. With stages, level 0 has two
    // stages of one scene each.
    EXPECT_EQ(cached.GetLevelSizeInternal(3), 1);
    cached.SetOrder(OrderType::LEVELS_WITH_STAGES);
    EXPECT_EQ(cached.GetLevelSizeInternal(0), 2);
    EXPECT_THAT(cached.GetScenesInternal(1, 1), ElementsAre("../Prefabs/Kit/Indicator"));
    EXPECT_EQ(cached.GetServerMetadata(0, 1)->clientID, "Bend");
    // A stage past the end gives null, not the nearest piece.
    EXPECT_FALSE(cached.GetServerMetadata(0, 5));
}

TEST_F(Levels, AScenarioLaysItsPiecesEndToEndAndOnlyKnownScenesLoad) {
    game.Build("{name: Order, LevelOrderManager: {order: levelsWithChunks}}");
    game.Build("{name: Chain, SceneHandler: {sceneStartOffset: [0, 0, 1]}}");
    ASSERT_TRUE(game.Settle());
    auto& chain = *SceneHandler::Instance();
    int loaded = 0;
    chain.LoadScenario(
        LevelOrderManager::GetSenarioKey(0, 0), LevelOrderManager::Instance()->GetScenes(0, 0), [&] { ++loaded; }, true,
        false);
    // The callback waits for a later step, even when the scenes are at hand.
    EXPECT_EQ(loaded, 0);
    game.Step();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(IsNear(At("Straight"), {0, 0, 1}));
    // The offset of 1 plus the straight's 11 puts the bend at 12. The bend then runs 5 forward and
    // 5 to the right, so the next piece would start at {5, 0, 17} and face along x.
    EXPECT_TRUE(IsNear(At("Bend"), {0, 0, 12}));
    EXPECT_TRUE(IsNear(chain.PositionForNextRoot(), {5, 0, 17}));
    EXPECT_TRUE(IsNear(chain.OrientationForNextRoot(), {1, 0, 0}));
    EXPECT_EQ(chain.GetAllRootsForScenario("l0s0").size(), 2U);

    // The server's last piece names a file outside the scenes; it is never loaded.
    chain.LoadScenario("l1s0", LevelOrderManager::Instance()->GetScenes(1, 0), nullptr, false, true);
    game.Step();
    EXPECT_FALSE(game.IsShown("Indicator"));
    EXPECT_FALSE(SceneHelper::IsSceneValid("../Prefabs/Kit/Indicator"));

    chain.UnloadAll([&] { ++loaded; });
    // Unloading reports back in a later step too, never inside the call.
    EXPECT_EQ(loaded, 1);
    game.Step(2);
    EXPECT_EQ(loaded, 2);
    EXPECT_FALSE(game.IsShown("Straight"));
    EXPECT_FALSE(game.IsShown("Bend"));
    EXPECT_THAT(chain.GetAllRootsForScenario("l0s0"), IsEmpty());
}

} // namespace

namespace {

TEST(LocalLevels, DesignerListsLoopTheirLastLevelsAndPutChunksBetweenPieces) {
    Testing::Harness game{{.scene = "Framework"}};
    std::string simple = "{name: Simple, LevelDataLocal: {loopedLevelBuffer: 3, order: levels, simpleList: {"
                         "startScene: Start, finalScene: Finish, levels: [";
    for (int level = 0; level < 10; ++level) {
        // The comma goes before every entry but the first, and the doubled braces come out as
        // single ones.
        simple += fmt::format("{}{{scene: L{}}}", level ? ", " : "", level);
    }
    const auto local = game.Build(simple + "]}}}")->GetComponent<LevelDataLocal>();
    // Index 10 loops to L7, as does 13 below. The start and final scenes wrap the level but stay
    // out of its unique id.
    EXPECT_THAT(local->GetScenesInternal(10, 0), ElementsAre("Start", "L7", "Finish"));
    EXPECT_EQ(local->GetUniqueIdInternal(13, 0), "L7");
    EXPECT_EQ(local->GetLevelSizeInternal(4), 1);

    const auto chunks = game.Build(R"({name: Chunks, LevelDataLocal: {loopedLevelBuffer: 0, order: levelsWithChunks,
        multiList: {inbetweenScene: Gap, stageDifficultyData: {levels: [{difficulties: [0, 2, 4]}]},
        levels: [{clientId: a, scenes: [A1, A2, A3]}]}}})")
                            ->GetComponent<LevelDataLocal>();
    // Index 5 falls back to the only level. Gap goes between pieces, not before the first or after
    // the last, and does not count towards the size.
    EXPECT_THAT(chunks->GetScenesInternal(5, 0), ElementsAre("A1", "Gap", "A2", "Gap", "A3"));
    EXPECT_EQ(chunks->GetLevelSizeInternal(0), 3);
    EXPECT_EQ(chunks->GetUniqueIdInternal(0, 1), "A2");

    const MultiSceneListData list = {.levels = {{.clientId = "a"}, {.clientId = "b"}, {.clientId = "c"}}};
    // With three levels and a buffer of 2, b and c repeat: index 3 gives b and 4 gives c. An empty
    // list gives an empty id.
    EXPECT_EQ(list.GetClientId(4, 2), "c");
    EXPECT_EQ(MultiSceneListData().GetClientId(0, 1), "");
}

} // namespace
