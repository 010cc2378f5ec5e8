/*
 * Checks ranking, experience and best scores, both in the managers and in the widgets that show
 * them. Tests change points or award experience, step the game so that events are raised and
 * widgets refresh, and then read the order, the texts or the fill. Experiences reuses the ranking
 * fixture for its harness, and builds its levels from text so that they can be made again after a
 * restart.
 */
#include "support/Harness.h"

#include "kit/scores/Ranking.h"
#include <fmt/format.h>

namespace {

using namespace LmGameplay;
using testing::ElementsAre;

class Rankings : public testing::Test {
protected:
    // Init gives the name and says whether the player is local; both settle ties, so they are set
    // before the points.
    Engine::Ref<RankedPlayer> Join(const std::string& name, bool local, int points) {
        const auto player = game.Build("{name: " + name + ", RankedPlayer: {}}")->GetComponent<RankedPlayer>();
        player->Init(name, local);
        player->SetPoints(points);
        return player;
    }

    // Reads the ranking as it stands. Changes to points show up here after the next step.
    static std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const auto& player : Ranking::RankedPlayers()) {
            names.push_back(player->Name());
        }
        return names;
    }

    Testing::Harness game{{.scene = "Kit"}};
};

TEST_F(Rankings, MorePointsFirstThenTheLocalPlayerThenNamesBackwards) {
    int changes = 0;
    Engine::Tracked witness;
    Ranking::RankingChanged.Subscribe(&witness, [&] { ++changes; });
    Join("Ann", false, 10);
    Join("Bea", false, 10);
    const auto me = Join("Me", true, 10);
    Join("Zed", false, 4);
    Join("You", true, 10);
    // Five joins raise no event by themselves; the next step raises a single one for all of them.
    EXPECT_EQ(changes, 0);
    game.Step();
    EXPECT_EQ(changes, 1);
    // Four players tie on 10. The two locals go first, You before Me because names run backwards,
    // then Bea before Ann. Zed has fewer points and comes last.
    EXPECT_THAT(Order(), ElementsAre("You", "Me", "Bea", "Ann", "Zed"));
    // A strict order: no one comes before themselves, and two tied locals are not both first.
    EXPECT_FALSE(Ranking::Instance()->Compare(*me, *me));

    me->AddPoints(1);
    me->AddPoints(1);
    // Two additions before one step also make one event.
    game.Step();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Order().front(), "Me");
}

TEST_F(Rankings, FixedRowsShowTheLeadersAndAnExtraRowTheLocalPlayerBelowThem) {
    for (int i = 0; i < 8; ++i) {
        // The points run from 100 for P0 down to 93 for P7, so the local player is eighth, below
        // the five rows.
        Join(fmt::format("P{}", i), i == 7, 100 - i);
    }
    const auto board = game.Build(R"({name: Board, rect: , Canvas: , Layout: {spacing: 12}, children: [
        {name: Row1, include: Prefabs/Kit/RankingCell}, {name: Row2, include: Prefabs/Kit/RankingCell},
        {name: Row3, include: Prefabs/Kit/RankingCell}, {name: Row4, include: Prefabs/Kit/RankingCell},
        {name: Row5, include: Prefabs/Kit/RankingCell}, {name: Gap, rect: {size: [900, 40]}},
        {name: Mine, include: Prefabs/Kit/RankingCell}],
        RealTimeRankingWidget: {elements: [Row1, Row2, Row3, Row4, Row5], extraElement: Mine}})");
    game.Step(2);
    EXPECT_EQ(game.TextOf("Row1/Name"), "P0");
    EXPECT_EQ(game.TextOf("Row1/Points"), "100 pts");
    EXPECT_EQ(game.TextOf("Mine/Place"), "8");
    EXPECT_EQ(game.TextOf("Mine/Name"), "P7");

    // Index 7 is P7. At 99 it ties with P1 and wins as the local player, which puts it in the
    // second row, so the extra row is hidden.
    Ranking::RankedPlayers()[7]->SetPoints(99);
    game.Step();
    EXPECT_EQ(game.TextOf("Row2/Name"), "P7");
    EXPECT_FALSE(game.IsShown("Mine"));
}

} // namespace

#include "kit/scores/Experience.h"
#include "kit/scores/Score.h"

namespace {

class Experiences : public Rankings {
protected:
    // Doubled braces come out as single ones, and the flag is written into the text as true or
    // false.
    Engine::Ref<Experience> MakeLevels(bool accumulative) {
        return game
            .Build(fmt::format(R"({{name: Levels, Experience: {{accumulativeXP: {},
            xpData: {{levelData: [{{nextLevelXP: 100, reward: 1}}, {{nextLevelXP: 250, reward: 2}},
                                  {{nextLevelXP: 500, reward: 3}}]}}}}, ExperienceManager: {{saveBetweenBoots: true}}}})",
                               accumulative))
            ->GetComponent<Experience>();
    }
};

TEST_F(Experiences, OneAwardGainsOneLevelAndTheLastLevelIsNeverLeft) {
    std::vector<std::pair<int, int>> levelUps;
    Engine::Tracked witness;
    ExperienceManager::LevelUp.Subscribe(&witness,
                                         [&](int level, int reward) { levelUps.emplace_back(level, reward); });
    MakeLevels(true);
    auto& manager = *ExperienceManager::Instance();
    manager.GiveXP(120);
    EXPECT_EQ(manager.Level(), 1);
    // The bar measures progress within the level: (120 - 100) / (250 - 100) = 0.1333.
    EXPECT_NEAR(manager.CurrentXPNormalized(), 0.1333f, 1e-4f);
    manager.GiveXP(400);
    // The total of 520 passes both 250 and 500, yet one award gains just one level.
    EXPECT_EQ(manager.Level(), 2);
    manager.GiveXP(1000);
    manager.GiveXP(1000);
    // Level 2 is the last. Experience still adds up to 2520, but the level stays and the bar is
    // held at 1.
    EXPECT_EQ(manager.Level(), 2);
    EXPECT_EQ(manager.CurrentXP(), 2520);
    EXPECT_FLOAT_EQ(manager.CurrentXPNormalized(), 1);
    // The reward is that of the level reached: level 1 pays the second entry's 2.
    EXPECT_THAT(levelUps, ElementsAre(std::pair{1, 2}, std::pair{2, 3}));

    game.Restart();
    MakeLevels(true);
    EXPECT_EQ(ExperienceManager::Instance()->Level(), 2);
    EXPECT_EQ(ExperienceManager::Instance()->CurrentXP(), 2520);
}

TEST_F(Experiences, WithoutAccumulationTheRemainderCarriesOver) {
    const auto levels = MakeLevels(false);
    EXPECT_TRUE(levels->GiveXP(120));
    // Level 0 costs 100 of the 120, and the remaining 20 count towards the next level's 250.
    EXPECT_EQ(levels->CurrentXP(), 20);
    EXPECT_FLOAT_EQ(levels->CurrentXPNormalized(), 20.0f / 250);
}

TEST_F(Experiences, TheBarCountsUpInShrinkingStepsAndLandsOnItsTarget) {
    MakeLevels(true);
    const auto bar = game.Build("{name: Bar, ExperienceWidget: {}}")->GetComponent<ExperienceWidget>();
    bar->SetValue(0.2f, false);
    bar->SetValue(0.8f, true);
    std::vector<float> shown;
    // The cap of 40 steps ends the loop even if the bar never arrives.
    for (int step = 0; step < 40 && bar->ShownFill() < 0.8f; ++step) {
        game.Step(1, 0.03f);
        shown.push_back(bar->ShownFill());
    }
    ASSERT_GE(shown.size(), 3U);
    // A step covers a quarter of what is left: 0.2 + 0.6 / 4 = 0.35, then 0.35 + 0.45 / 4 =
    // 0.4625.
    EXPECT_NEAR(shown[0], 0.35f, 1e-5f);
    EXPECT_NEAR(shown[1], 0.4625f, 1e-5f);
    EXPECT_FLOAT_EQ(shown.back(), 0.8f);
    // No step is smaller than 0.02, or the bar would creep ever more slowly towards its target.
    // The last one is left out because it stops at the target and may be shorter.
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
        EXPECT_GE(shown[i] - shown[i - 1], 0.02f - 1e-6f);
    }
}

TEST_F(Experiences, AGameOverShowsTheOldBestAndOnlyABetterRunIsARecord) {
    auto& scores = *ScoreManager::Instance();
    const std::string widget =
        R"({name: Over, ScoreWidget: {where: gameOver, score: Score, bestScore: Best, bestTag: Tag,
        suffix: " pts"}, children: [{name: Score, Text: }, {name: Best, Text: }, {name: Tag}]})";
    scores.AddScore(30);
    game.Build(widget);
    game.Step();
    EXPECT_TRUE(game.IsShown("Tag"));
    // The widget shows the best from before this run, although 30 is already stored as the new
    // one.
    EXPECT_EQ(game.TextOf("Over/Best"), "0 pts");
    EXPECT_EQ(scores.BestScore(), 30);
    game.Object("Over").DestroyNow();

    // A second run of 30 equals the best without beating it, so it earns no tag.
    scores.AddScore(30);
    game.Build(widget);
    game.Step();
    EXPECT_FALSE(game.IsShown("Tag"));
    EXPECT_EQ(game.TextOf("Over/Best"), "30 pts");

    int placements = 0;
    Engine::Tracked witness;
    ScoreManager::PlacementChanged.Subscribe(&witness, [&] { ++placements; });
    // The default placement is already in use, so this raises no event and the count ends at 1.
    scores.ChangePlacement(std::string(ScoreManager::DEFAULT));
    scores.ChangePlacement("hard");
    EXPECT_EQ(placements, 1);
    // Each placement has its own best: hard starts at 0 and the default keeps its 30.
    EXPECT_EQ(scores.BestScore(), 0);
    EXPECT_EQ(scores.GetBestScore(std::string(ScoreManager::DEFAULT)), 30);
}

} // namespace
