#include "support/Harness.h"

#include "kit/scores/Ranking.h"
#include <fmt/format.h>

namespace {

using namespace LmGameplay;
using testing::ElementsAre;

class Rankings : public testing::Test {
protected:
    Engine::Ref<RankedPlayer> Join(const std::string& name, bool local, int points) {
        const auto player = game.Build("{name: " + name + ", RankedPlayer: {}}")->GetComponent<RankedPlayer>();
        player->Init(name, local);
        player->SetPoints(points);
        return player;
    }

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
    EXPECT_EQ(changes, 0);
    game.Step();
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(Order(), ElementsAre("You", "Me", "Bea", "Ann", "Zed"));
    // A strict order: no one comes before themselves, and two tied locals are not both first.
    EXPECT_FALSE(Ranking::Instance()->Compare(*me, *me));

    me->AddPoints(1);
    me->AddPoints(1);
    game.Step();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Order().front(), "Me");
}

TEST_F(Rankings, FixedRowsShowTheLeadersAndAnExtraRowTheLocalPlayerBelowThem) {
    for (int i = 0; i < 8; ++i) {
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

    Ranking::RankedPlayers()[7]->SetPoints(99);
    game.Step();
    EXPECT_EQ(game.TextOf("Row2/Name"), "P7");
    EXPECT_FALSE(game.IsShown("Mine"));
}

} // namespace
