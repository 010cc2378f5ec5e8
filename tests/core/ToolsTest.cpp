/*
 * Checks the small shared helpers: random picks and edits on lists, walks over scene objects,
 * retry delays, the frame counter, text dumps, the assert window and the runner of unit tests.
 * Plain functions are called directly, while whatever needs a scene, a clock or a tap gets a
 * Testing::Harness whose frames the test steps by hand. Random helpers are judged by the set of
 * values that many seeded calls give.
 */
#include "core/behaviours/CoroutineHelper.h"
#include "core/tools/AssertManager.h"
#include "core/tools/Debugger.h"
#include "core/tools/DebuggerSettings.h"
#include "core/tools/LmUnitTest.h"
#include "core/utils/ExponentialRetry.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/TransformExtensions.h"
#include "engine/io/Files.h"
#include "engine/runtime/Time.h"
#include "support/Harness.h"

namespace {

namespace Lists = ListExtensions;
using testing::ElementsAre;
using Numbers = std::vector<int>;

/// Everything that 200 calls of `pick` give.
std::set<int> Outcomes(const std::function<int()>& pick) {
    // The fixed seed makes runs repeatable. 200 draws leave little to luck: with six equally
    // likely outcomes, a given one is missed with a chance of (5/6)^200, about 1.5e-16.
    Engine::Random::Seed(1);
    std::set<int> outcomes;
    std::generate_n(std::inserter(outcomes, outcomes.end()), 200, pick);
    return outcomes;
}

TEST(ListExtensions, RandomPicksReachWhatTheyShouldAndNothingElse) {
    const Numbers list{5, 6, 7};
    // One weight more than the list has elements: the surplus must not lead to a pick outside the
    // list, and the zero must keep 6 from coming up.
    const std::array weights{1.0f, 0.0f, 3.0f, 1.0f};
    EXPECT_THAT(Outcomes([&] { return Lists::GetRandom(list); }), ElementsAre(5, 6, 7));
    EXPECT_THAT(Outcomes([&] { return Lists::GetRandom(Numbers()); }), ElementsAre(0));
    EXPECT_THAT(Outcomes([&] { return Lists::GetRandomExcluding(list, 6); }), ElementsAre(5, 7));
    EXPECT_THAT(Outcomes([&] { return Lists::GetRandomExcluding(list, Numbers{5, 7}); }), ElementsAre(6));
    // With each element excluded, the pick falls back to the whole list.
    EXPECT_THAT(Outcomes([&] { return Lists::GetRandomExcluding(list, list); }), ElementsAre(5, 6, 7));
    // The predicate names the elements to pick from, not those to leave out: only 7 is above 6.
    EXPECT_THAT(Outcomes([&] { return Lists::GetRandomExcluding(list, [](int n) { return n > 6; }); }), ElementsAre(7));
    EXPECT_THAT(Outcomes([&] { return Lists::GetRandomExcludingIndex(list, 0); }), ElementsAre(6, 7));
    EXPECT_THAT(Outcomes([&] { return Lists::GetRandomExcludingIndex(list, 3); }), ElementsAre(5));
    EXPECT_THAT(Outcomes([&] { return Lists::GetRandomWithWeights(list, weights); }), ElementsAre(5, 7));
    const auto shuffled = [] {
        Numbers digits{1, 2, 3};
        Lists::Shuffle(digits);
        // Packs an order into one number, {2, 3, 1} into 231, so that the set can show all six
        // orders.
        return digits[0] * 100 + digits[1] * 10 + digits[2];
    };
    EXPECT_THAT(Outcomes(shuffled), ElementsAre(123, 132, 213, 231, 312, 321));
}

TEST(ListExtensions, IndicesAndEditsStayInsideTheList) {
    Numbers list{5, 7, 5};
    EXPECT_THAT((Numbers{Lists::ClampIndex(list, -1), Lists::ClampIndex(list, 1), Lists::ClampIndex(list, 9),
                         Lists::ClampIndex(Numbers(), 2)}),
                ElementsAre(0, 1, 2, 0));
    EXPECT_THAT(Lists::Split(list, 1, 3), ElementsAre(7, 5));
    // The end is exclusive and must not pass the size: 1 to 3 gives two elements, 1 to 4 gives
    // none rather than a shortened part.
    EXPECT_THAT(Lists::Split(list, 1, 4), ElementsAre());
    EXPECT_EQ(Lists::Pop(list), 5);
    EXPECT_THAT(Lists::Concatenate(list, list), ElementsAre(5, 7, 5, 7));
    Lists::Fill(list, 0, 2, 5);
    Lists::Fill(list, 1, 3, 4);
    Lists::RemoveDuplicates(list);
    EXPECT_THAT(list, ElementsAre(5, 7, 1));
}

TEST(TransformExtensions, ReachInactiveObjectsOnlyWhenAsked) {
    Testing::Harness game;
    const auto root = game.Build("children: [{name: On, children: [{name: Deep}]}, {name: Off, active: false}]");
    TransformExtensions::SetLayer(*root, "drawing", false, true);
    EXPECT_EQ(root->Find("Deep")->GetLayer(), Engine::Layer::DRAWING);
    EXPECT_EQ(root->Find("Off")->GetLayer(), Engine::Layer::DEFAULT);
    EXPECT_EQ(TransformExtensions::GetFirstLevelChildren(root->GetTransform(), false).size(), 1);

    TransformExtensions::DestroyAllChildren(root->GetTransform());
    game.Step();
    EXPECT_TRUE(root->Children().empty());
}

TEST(ExponentialRetry, BacksOffToAMinuteUntilItIsReset) {
    Numbers delays;
    int seconds = 0;
    ExponentialRetry retry([&] { delays.push_back(seconds); });
    for (int attempt = 0; attempt < 6; ++attempt) {
        retry.StartRetryTimer();
        if (attempt == 4) {
            // Resets after the fifth timer has started: that one still takes 60 seconds, and the
            // sixth is back at 5. The delays before it fit 5 * (2^n - 1): 5, 15, 35, then 75 cut
            // to 60.
            retry.ResetPow();
        }
        for (seconds = 1; seconds < 200; ++seconds) {
            retry.Update(1);
        }
    }
    EXPECT_THAT(delays, ElementsAre(5, 15, 35, 60, 60, 5));
}

TEST(FrameCounterWidget, AveragesTheLastThirtyFramesAndSkipsThoseThatTookNoTime) {
    Testing::Harness game;
    game.Build("{name: Counter, rect: {}, Text: {}, FrameCounterWidget: {}}");
    game.Step(40, 0.125f);
    game.Step(1, 0);
    EXPECT_EQ(game.TextOf("Counter"), "FPS: 8");
    // The last thirty frames are now 15 at 8 per second and 15 at 0.5. The mean of these rates is
    // (120 + 7.5) / 30 = 4.25, whereas frames divided by total time would give less than 1.
    game.Step(15, 2);
    EXPECT_EQ(game.TextOf("Counter"), "FPS: 4.25");
}

TEST(Debugger, DumpsATableEntryByEntry) {
    const Json::Table table{{"a", "x"}, {"t", Json::Table{}}, {"l", Json::List{1, true, nullptr}}, {"n", nullptr}};
    EXPECT_EQ(Debugger::ServerObjectAsString(table), "\n{\n\t\"a\" : \"x\",\n\t\"t\" : \n\t{\n\t},"
                                                     "\n\t\"l\": [\n\t\t1,\n\t\tTrue,\n\t\t null,\n\t],"
                                                     "\n\t\"n\" : null\n}");
}

TEST(Debugger, HasASettingForEverySystemByName) {
    const DebuggerSettingsScriptable settings;
    ASSERT_EQ(settings.DebuggerSettings().size(), 50);
    EXPECT_EQ(settings.DebuggerSettings().front().DebugSystem(), SharedSystems::Systems::ADS);
    EXPECT_EQ(settings.DebuggerSettings().back().DebugSystem(), SharedSystems::Systems::XPSYSTEM);
}

TEST(AssertManager, PausesTheGameForEachErrorThatIsNotIgnored) {
    Testing::Harness game;
    // A scale other than 1 tells a restored value from a reset one.
    Engine::Time::SetScale(0.5f);
    const auto asserts = Engine::SceneObject::Create("Asserts")->AddComponent<AssertManager>();
    for (const char* message : {"first", "first", "second"}) {
        asserts->HandleError("CORE", message);
    }
    EXPECT_EQ(game.TextOf("Assert/Message"), "CORE\nfirst");
    // Ignoring a message covers its repeats: the other "first" is passed over, and the game stays
    // paused because "second" is still open.
    game.Tap("Assert/Ignore");
    EXPECT_EQ(game.TextOf("Assert/Message"), "CORE\nsecond");
    EXPECT_EQ(Engine::Time::Scale(), 0);
    game.Tap("Assert/Close");
    asserts->HandleError("CORE", "first");
    EXPECT_FALSE(game.IsShown("Assert"));
    EXPECT_EQ(Engine::Time::Scale(), 0.5f);
}

TEST(LmUnitTestNodeManager, RunsEditTestsByGroupAndPriorityAndWritesTheResults) {
    // Static, because the lambda in waits captures nothing and must still reach it.
    static LmUnitTestCallback s_pending;
    const LmUnitTestMethod passes{.invoke = [](const LmUnitTestCallback& callback) { callback.Success(); }};
    const LmUnitTestMethod waits{.invoke = [](const LmUnitTestCallback& callback) { s_pending = callback; }};
    // Declared in reverse of the running order. Groups sort without regard to case, a before B,
    // and priorities as numbers, 9 before 10. Constructing an attribute is enough for the manager
    // to find it.
    const LmUnitTestAttribute third(UnitTestType::EDIT_MODE, "B", "Third", 0, passes);
    const LmUnitTestAttribute second(UnitTestType::EDIT_MODE, "a", "Second", 10, passes);
    const LmUnitTestAttribute first(UnitTestType::EDIT_MODE, "a", "First", 9, waits);
    const LmUnitTestAttribute never(UnitTestType::PLAY_MODE, "a", "Never", 0, waits);

    Testing::Harness game;
    const LmUnitTestNodeManager manager;
    const Engine::RoutineHandle run = CoroutineHelper::Run(manager.RunAllMethodsEdit());
    game.Step(3);
    // The last of group a is Second. It has no callback yet, since the run waits for First to
    // report.
    EXPECT_FALSE(manager.NodeInfoGroupEDIT().Find("a")->back()->onFinishedCallback);
    s_pending.Failed();
    game.Step();
    EXPECT_FALSE(run.IsRunning());

    // SaveToJson writes below the working folder, which the whole process shares. The checks
    // before it is put back are EXPECT, which does not leave the test early.
    const auto workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(game.DataFolder());
    EXPECT_FALSE(LmUnitTestNodeManager::SaveToJson({}, "NONE"));
    EXPECT_TRUE(LmUnitTestNodeManager::SaveToJson(manager.NodeInfoGroupEDIT(), "EDIT"));
    std::filesystem::current_path(workingFolder);
    auto text = Engine::Files().Read(game.DataFolder() / "LmTools/tmp/LumoraUnitTestResults_EDIT.json").value();
    std::erase_if(text, isspace);
    EXPECT_EQ(text, R"({"UnitTestInfo":[{"GroupName":"a","TestName":"First","Priority":9,"Result":false},)"
                    R"({"GroupName":"a","TestName":"Second","Priority":10,"Result":true},)"
                    R"({"GroupName":"B","TestName":"Third","Priority":0,"Result":true}]})");
}

} // namespace
