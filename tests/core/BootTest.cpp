/*
 * Boots the framework in a harness and checks what a pause, a restart or a kill leaves behind:
 * usage counts, the vendor id, saved buckets and progress. The LoadGate tests start in the loading
 * scene and measure, in frames, how long the loading screen stays up and who can hold it. The
 * remaining tests cover a singleton created on demand and a routine that waits for a job on
 * another thread. Counts are read anew after a restart, because saved state is what they are
 * about.
 */
#include "FrameworkTest.h"
#include "core/behaviours/CoroutineHelper.h"
#include "core/behaviours/WaitForThreadedTask.h"
#include "core/boot/Bootstrap.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameCoreEvents.h"
#include "core/events/LmLoadEvents.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/save/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/Application.h"
#include "engine/io/Preferences.h"

#include <future>

namespace {

using testing::ElementsAre;

// Filled by the BootWitness components while the scene starts, so it is complete before the body
// of a LoadGate test runs.
Engine::RunStatic<std::vector<std::string>> s_witnesses;

// Writes its object's name, or "too early" if the haptics service is not there yet, so one list
// proves both the order and the readiness of the framework.
class BootWitness : public Engine::Component {
    void OnCreate() override { s_witnesses->push_back(Vovaduva::Haptics() ? Object().Name() : "too early"); }
};

class Lonely : public MonoSingleton<Lonely> {
public:
    int inits = 0;

private:
    void Init() override { ++inits; }
};

const Engine::Registration<BootWitness> BOOT_WITNESS("BootWitness");
// An instance created on demand names its object after this full name, while scene descriptions
// find the component as plain "Lonely".
const Engine::Registration<Lonely> LONELY("Testing.Lonely");

// Looks the manager up at each call, so tests need not carry a reference across a restart.
UseStatsManager& Stats() {
    return *Vovaduva::Core()->GetUseStats();
}

class Boot : public FrameworkTest {};

TEST_F(Boot, KeepsCountsTheVendorIdAndBucketsAcrossAPauseAndAKill) {
    EXPECT_EQ(Stats().GetNumberOfBoots(), 1);
    // The count for a version starts at 0 and the total at 1, which is why they read 1 and 2 after
    // the next boot.
    EXPECT_EQ(Stats().GetNumberOfBootsThisVersion(), 0);
    EXPECT_EQ(Stats().GetNumberOfSessions(), 1);
    const std::int64_t installTime = Stats().GetInstallTime();
    const std::string vendorID = VendorID::Get();
    EXPECT_THAT(vendorID, testing::MatchesRegex("[0-9A-F]{32}"));
    Lumora::RecordNewPlay();
    m_app.SkipTime(800);
    m_app.Pause();
    m_app.SkipTime(std::int64_t{36} * 3600 * 1000);
    // A second pause without a resume must not count the 36 hours away as play time; the total
    // stays at the 800 milliseconds before the first pause.
    Stats().DoOnApplicationPause(true);
    EXPECT_EQ(Stats().GetAccumulativeSessionTime(), 800);
    // Recorded after the pause has saved, and the kill allows no further save, so this play is
    // lost.
    Lumora::RecordNewPlay();

    m_app.KillAndRestart();
    EXPECT_EQ(Stats().GetNumberOfBoots(), 2);
    EXPECT_EQ(Stats().GetNumberOfBootsThisVersion(), 1);
    EXPECT_EQ(Stats().GetNumberOfSessions(), 2);
    EXPECT_EQ(Stats().GetTotalNumberOfPlays(), 1) << "the play after the pause was never saved";
    EXPECT_EQ(Stats().GetNumberOfPlaysThisBoot(), 0);
    EXPECT_EQ(Stats().GetAccumulativeSessionTime(), 800);
    EXPECT_EQ(Stats().GetInstallTime(), installTime);
    // 36 hours hold one full day but cross two midnights, so the two ways of counting give 1 and
    // 2.
    EXPECT_EQ(Stats().NumberOfDaysSinceInstall(), 1);
    EXPECT_EQ(Stats().NumberOfDaysSinceInstallIgnoringTime(), 2);
    EXPECT_EQ(Lumora::GetString(BucketDevice::VENDOR_ID), vendorID);
}

TEST_F(Boot, AnUpdateRestartsTheCountsOfTheVersion) {
    m_app.Restart();
    EXPECT_FALSE(Stats().GetHasBeenUpdated());
    // Makes the stored data look as if an older version had written it, so the next boot sees an
    // update. The total still goes on to 3 boots, while the count for the version starts over.
    Lumora::SetString(BucketUseStats::CURRENT_INSTALL_VERSION, "1.0");
    Lumora::SetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "1.0");
    m_app.Restart();
    EXPECT_TRUE(Stats().GetHasBeenUpdated());
    EXPECT_EQ(Stats().GetNumberOfBoots(), 3);
    EXPECT_EQ(Stats().GetNumberOfBootsThisVersion(), 0);
    EXPECT_EQ(Stats().GetNumberOfSessionsThisVersion(), 1);
}

TEST_F(Boot, SavesBetweenTheTwoPauseEventsEvenWhenAHandlerFails) {
    std::vector<bool> saved;
    const auto look = [&](bool) { saved.push_back(Engine::Preferences::HasKey("BUCKET_RATING")); };
    // The low priority handler is subscribed first, so the order seen below comes from the
    // priorities and not from the order of subscription.
    CoreEvents::lowPriorityOnApplicationPause.Subscribe(&m_listener, look);
    CoreEvents::highPriorityOnApplicationPause.Subscribe(&m_listener, look);
    // A failing handler must be reported without keeping the save or the low priority handlers
    // from running.
    CoreEvents::highPriorityOnApplicationPause.Subscribe(&m_listener, [](bool) { throw std::runtime_error("oops"); });
    Testing::ExpectError("oops");
    Lumora::SetBool(BucketRating::RATING_SHOWN, true);
    m_app.Pause();
    // The key is missing in the high priority handler and present in the low priority one, so the
    // save lies between them.
    EXPECT_THAT(saved, ElementsAre(false, true));
}

TEST_F(Boot, HappensOnceHoweverOftenItsSceneIsLoaded) {
    const auto audio = Vovaduva::Audio();
    // A later attempt to set the audio service must not displace the one in use.
    Vovaduva::InitialiseAudioVovaduva(nullptr);
    Engine::Scenes::Load("Framework");
    m_app.Step(2);
    EXPECT_EQ(Engine::Scenes::FindComponents<Bootstrap>().size(), 1);
    EXPECT_EQ(Stats().GetNumberOfBoots(), 1);
    EXPECT_EQ(Vovaduva::Audio(), audio);
    EXPECT_TRUE(Vovaduva::Core()->GetCanvas());
}

TEST_F(Boot, ProgressCompletesALevelOnReachingItsLastStageAndIsSaved) {
    int levelsCompleted = 0;
    GameCoreEvents::LevelCompleted.Subscribe(&m_listener, [&] { ++levelsCompleted; });
    auto& progress = Vovaduva::GameCore()->ProgressManager();
    EXPECT_FALSE(progress.CompleteStage(3, 10));
    // With 3 stages the level ends on the second call, when its last stage is reached, and not on
    // a third. The call with 0 completes no level, and level 1, stage 1 is what the restart must
    // bring back.
    EXPECT_TRUE(progress.CompleteStage(3, 10));
    EXPECT_FALSE(progress.CompleteStage(0, 10));
    EXPECT_EQ(levelsCompleted, 1);
    m_app.Restart();
    EXPECT_EQ(Vovaduva::GameCore()->ProgressManager().GetCurrentLevel(), 1);
    EXPECT_EQ(Vovaduva::GameCore()->ProgressManager().GetCurrentStage(), 1);
}

class LoadGate : public testing::Test {
protected:
    int FramesUntilOpen(float secondsEach) {
        int frames = 0;
        // The bound of 1000 frames turns a gate that stays shut into a failed expectation instead
        // of an endless loop.
        for (; m_app.IsShown("LoadingScreen") && frames < 1000; ++frames) {
            m_app.Step(1, secondsEach);
        }
        return frames;
    }

    Testing::Harness m_app{{.scene = "FrameworkLoading"}};
    // Serves both as the owner of the subscription and as the object that holds the gate. Being
    // declared after the harness, it is destroyed before it.
    Engine::Tracked m_holder;
};

TEST_F(LoadGate, CoversAFreshOfflineBootForItsWaitWhileTheGameStartsInOrder) {
    EXPECT_THAT(*s_witnesses, ElementsAre("First", "Second"));
    m_app.Step();
    EXPECT_EQ(m_app.TextOf("LoadingText"), "Mixing paints...");
    // 149 frames of 1/60 second, together with the step above, come to about 2.5 seconds.
    EXPECT_NEAR(FramesUntilOpen(1.0f / 60), 149, 1);
}

TEST_F(LoadGate, WaitsAsTheSettingsSayOnLaterBootsAndCountsAStallAsOneShortFrame) {
    // Pairs a timeout in milliseconds with the frames expected. A frame of half a second counts as
    // just 1/30 second, so 4000 gives 120 frames, not 8. A missing block falls back to 1000, which
    // gives 30; zero and negative values open after about one frame.
    const std::vector<std::pair<std::optional<int>, int>> cases{{4000, 120}, {std::nullopt, 30}, {0, 1}, {-5, 1}};
    for (const auto& [timeout, frames] : cases) {
        m_app.Restart();
        // A reference to the pointer inside the settings, so assigning null below removes the
        // block itself.
        auto& block = Lumora::GetGameSettings()->loadGameSettings;
        if (timeout) {
            block->timeoutOnSubsequentBoots = *timeout;
        } else {
            block = nullptr;
        }
        EXPECT_NEAR(FramesUntilOpen(0.5f), frames, 1) << timeout.value_or(1000);
    }
}

TEST_F(LoadGate, OpensWhenTheSettingsHaveComeAndTheLastHolderLetsGo) {
    int closings = 0;
    LmLoadEvents::LoadScreenClosedEvent.Subscribe(&m_holder, [&] { ++closings; });
    Vovaduva::GameCore()->RegisterObject(&m_holder);
    // Registering twice does not count twice: a single UnregisterObject below releases the gate.
    Vovaduva::GameCore()->RegisterObject(&m_holder);
    m_app.Step();
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    m_app.Step();
    EXPECT_EQ(closings, 0);
    Vovaduva::GameCore()->UnregisterObject(&m_holder);
    EXPECT_EQ(FramesUntilOpen(0.01f), 1);
    EXPECT_EQ(closings, 1);
    Vovaduva::GameCore()->UnregisterObject(&m_holder);
    // Unregistering with no holder left raises the event again at once, so its listeners must cope
    // with hearing it more than once.
    EXPECT_EQ(closings, 2);
}

TEST(MonoSingleton, IsCreatedOnDemandInitialisedOnceAndSurvivesRivalsAndLoads) {
    Testing::Harness app;
    EXPECT_FALSE(Lonely::Exist());
    const Engine::Ref<Lonely> instance = Lonely::Instance();
    EXPECT_EQ(instance->Object().Name(), "Testing.Lonely");
    EXPECT_TRUE(Lonely::IsTemporaryInstance());
    // The rival component is removed from its object, and the existing instance stays in place.
    EXPECT_FALSE(app.Build("Lonely: {}")->GetComponent<Lonely>());
    Engine::Scenes::Load("Framework");
    app.Step();
    EXPECT_EQ(Lonely::Instance(), instance);
    EXPECT_EQ(instance->inits, 1);

    app.Restart();
    // Placed before the first call of Instance in this run, the component from the scene becomes
    // the instance and no temporary one is created.
    const Engine::Ref<Engine::SceneObject> placed = app.Build("Lonely: {}");
    EXPECT_EQ(Lonely::Instance(), placed->GetComponent<Lonely>());
    EXPECT_EQ(Lonely::Instance()->inits, 1);
    EXPECT_FALSE(Lonely::IsTemporaryInstance());
}

Engine::Routine Work(std::function<void()> job, bool* resumed) {
    // The task lives in the routine's frame, so stopping the routine destroys it. It must then
    // wait for its job, which may still be using variables of the caller.
    const WaitForThreadedTask task(std::move(job));
    co_await task.Finished();
    *resumed = true;
}

TEST(WaitForThreadedTask, ResumesAfterItsJobAndOutlastsItWhenTheRoutineIsStopped) {
    Testing::Harness app;
    std::promise<void> go;
    bool resumed = false;
    CoroutineHelper::Run(Work([&] { go.get_future().wait(); }, &resumed));
    // The job is blocked on the promise, so these frames show that the routine waits without
    // holding up the game.
    app.Step(5);
    EXPECT_FALSE(resumed);
    go.set_value();
    // The thread finishes at a time of its own, so the number of frames until the routine resumes
    // is not fixed.
    while (!resumed) {
        app.Step();
    }

    resumed = false;
    // Atomic because the worker thread writes it while the test reads it.
    std::atomic<bool> done = false;
    const auto slowJob = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        done = true;
    };
    CoroutineHelper::Stop(CoroutineHelper::Run(Work(slowJob, &resumed)));
    app.Step();
    // The job sleeps 20 milliseconds and is still finished here, so stopping waited for it,
    // although the rest of the routine never ran.
    EXPECT_TRUE(done);
    EXPECT_FALSE(resumed);
}

} // namespace
