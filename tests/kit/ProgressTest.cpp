/*
 * Checks how stages add up to levels and how a state machine times its changes. Progress is driven
 * through the one manager and read back after a restart, which shows what was saved. The state
 * machine test writes its hooks' calls into a diary, so both their order and the state time they
 * see can be compared.
 */
#include "kit/progress/GameProgressManager.h"
#include "kit/progress/StateMachine.h"
#include "support/Harness.h"

#include <fmt/format.h>

namespace {

using namespace LmGameplay;
using testing::ElementsAre;

class Progress : public testing::Test {
protected:
    Testing::Harness game{{.scene = "Kit"}};
};

TEST_F(Progress, TheLastStageOfALevelStartsTheNextOneAndBothAreKept) {
    int completed = 0;
    Engine::Tracked witness;
    GameProgressManager::LevelCompleted.Subscribe(&witness, [&] { ++completed; });
    auto& progress = *GameProgressManager::Instance();
    progress.StartStage();
    EXPECT_FALSE(progress.CompleteStage(3, 10));
    EXPECT_FALSE(progress.CompleteStage(3, 20));
    // The first argument is the level's number of stages, so the third completion ends it: the
    // level goes up and the stage returns to 0.
    EXPECT_TRUE(progress.CompleteStage(3, 30));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(GameProgressManager::CurrentLevel(), 1);
    EXPECT_EQ(GameProgressManager::CurrentStage(), 0);

    // A level of no known size never ends.
    for (int stage = 1; stage <= 5; ++stage) {
        EXPECT_FALSE(progress.CompleteStage(0, 0));
    }
    // A failed stage leaves the five completed ones counted, as the check after the restart shows.
    progress.FailStage(0);
    EXPECT_EQ(completed, 1);

    game.Restart();
    EXPECT_EQ(GameProgressManager::CurrentLevel(), 1);
    EXPECT_EQ(GameProgressManager::CurrentStage(), 5);
}

TEST_F(Progress, AMachineChangesStateOnlyAtItsNextUpdate) {
    enum class Phase { IDLE, RUN, END, COUNT };
    StateMachine machine(Phase::COUNT);
    std::vector<std::string> diary;
    const auto hooks = [&](const char* name) {
        // The time is read when the hook runs, not here, because the machine is captured by
        // reference.
        return std::tuple{[&, name] { diary.push_back(fmt::format("enter {} at {}", name, machine.GetStateTime())); },
                          [&, name] { diary.push_back(fmt::format("update {} at {}", name, machine.GetStateTime())); },
                          [&, name] { diary.push_back(fmt::format("exit {}", name)); }};
    };
    const auto [idleEnter, idleUpdate, idleExit] = hooks("idle");
    const auto [runEnter, runUpdate, runExit] = hooks("run");
    machine.RegisterState(Phase::IDLE, idleEnter, idleUpdate, idleExit);
    machine.RegisterState(Phase::RUN, runEnter, runUpdate, runExit);
    // Ending goes straight back to idle at the following update.
    machine.RegisterState(Phase::END, [&] { machine.SetState(Phase::IDLE); }, {}, {});

    machine.Update();
    EXPECT_EQ(machine.GetState(), StateMachine::NO_STATE);
    machine.SetState(Phase::IDLE);
    // The later request replaces the earlier one before any update, so idle is never entered.
    machine.SetState(Phase::RUN);
    game.Step();
    machine.Update();
    // Asking for the current state does not enter it again, and its time runs on to one frame.
    machine.SetState(Phase::RUN);
    game.Step();
    machine.Update();
    EXPECT_THAT(diary, ElementsAre("enter run at 0", "update run at 0",
                                   fmt::format("update run at {}", Testing::Harness::FRAME)));

    diary.clear();
    machine.SetState(Phase::END);
    machine.Update();
    EXPECT_TRUE(machine.IsState(Phase::END));
    // The request made inside END's enter hook had to wait for this update.
    machine.Update();
    EXPECT_TRUE(machine.IsState(Phase::IDLE));
    EXPECT_EQ(machine.GetLastState(), static_cast<int>(Phase::END));
    EXPECT_THAT(diary, ElementsAre("exit run", "enter idle at 0", "update idle at 0"));
}

} // namespace
