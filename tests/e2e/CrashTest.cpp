#include "e2e/RunLength.h"
#include "game/progression/XPManager.h"
#include "platform/files/DiskFileSystem.h"
#include "support/Player.h"

#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

/// However the game ends, and whatever the disk does, the next start finds the old save or the new one, never a
/// damaged one and never less than was saved. A long run of kills takes a seed and a count from the environment:
///
///     PICTODUEL_KILL_SEED=5 PICTODUEL_KILLS=200 build/release/e2e_tests --gtest_filter='Crash.*'
namespace {

using Effort = Testing::Player::Effort;
using Progress = std::pair<int, int>;

/// Names the data folder of a game that plays on until it is killed; set only in that child process.
constexpr const char* WORKER_FOLDER = "PICTODUEL_KILL_FOLDER";
constexpr const char* PROGRESS_LINE = "saved:";

Progress CurrentProgress() {
    return {XPManager::GetXPLevel(), XPManager::GetCurrentXP()};
}

/// What the game says when it finds a file it cannot use.
bool FoundDamage() {
    return Testing::WasLogged("cannot be read") || Testing::WasLogged("is damaged");
}

/// Gives what the game that has just started found in its folder.
Progress ReadOnStart(Testing::Harness& game) {
    const bool started = game.RunUntil([&] { return game.IsShown("StartScreen") || game.IsShown("PinkHint"); }, 60);
    EXPECT_TRUE(started) << "the game does not start on its save";
    EXPECT_FALSE(FoundDamage());
    return CurrentProgress();
}

/// Plays round after round in a child process, and after each award reports the progress it has just saved.
class Child {
public:
    Child(const std::filesystem::path& folder, std::uint64_t seed) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string program = std::filesystem::read_symlink("/proc/self/exe");
        std::vector<std::string> arguments{program, "--gtest_filter=Crash.WorkerPlaysUntilKilled"};
        std::vector<std::string> environment{fmt::format("{}={}", WORKER_FOLDER, folder.string()),
                                             fmt::format("PICTODUEL_KILL_SEED={}", seed), "SDL_VIDEODRIVER=offscreen"};
        const int spawned = posix_spawn(&m_id, program.c_str(), &actions, nullptr, Pointers(arguments).data(),
                                        Pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        m_output = ends[0];
        if (spawned != 0) {
            close(m_output);
            throw std::runtime_error("cannot start the game");
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { close(m_output); }

    /// Kills it, and gives the last progress it reported as saved.
    Progress Kill() {
        kill(m_id, SIGKILL);
        int status = 0;
        waitpid(m_id, &status, 0);
        std::string text;
        char buffer[4096];
        for (ssize_t count; (count = read(m_output, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(count));
        }
        Progress reported{1, 0};
        std::istringstream lines(text);
        for (std::string word; lines >> word;) {
            if (word == PROGRESS_LINE) {
                lines >> reported.first >> reported.second;
            }
        }
        return reported;
    }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        pointers.reserve(texts.size() + 1);
        for (std::string& text : texts) {
            pointers.push_back(text.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t m_id = 0;
    int m_output = -1;
};

TEST(Crash, WorkerPlaysUntilKilled) {
    const char* folder = std::getenv(WORKER_FOLDER);
    if (!folder) {
        GTEST_SKIP() << "run by the test below, in a process of its own";
    }
    Testing::Harness game(
        {.scene = "Boot", .seed = Testing::FromEnvironment("PICTODUEL_KILL_SEED", 1), .dataFolder = folder});
    Testing::Player player(game);
    if (!game.WaitFor("StartScreen", 60)) {
        player.SkipTutorial();
    }
    for (int round = 0;; ++round) {
        player.PlayRound(round % 2 == 0 ? Effort::TRACE : Effort::BLANK);
        const Progress before = CurrentProgress();
        game.Tap("Claim");
        ASSERT_TRUE(game.RunUntil([&] { return CurrentProgress() != before; }));
        fmt::print("{} {} {}\n", PROGRESS_LINE, CurrentProgress().first, CurrentProgress().second);
        std::fflush(stdout);
        ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("StartScreen") || game.IsShown("NoThanks"); }));
        if (game.IsShown("NoThanks")) {
            game.Tap("NoThanks");
        }
        player.Await("StartScreen");
        if (round % 3 == 2) {
            game.Restart();
            player.Await("StartScreen");
        }
    }
}

TEST(Crash, AKillAtAnyMomentLeavesTheOldOrTheNewSave) {
    const std::uint64_t seed = Testing::FromEnvironment("PICTODUEL_KILL_SEED", 1);
    const auto kills = static_cast<int>(Testing::FromEnvironment("PICTODUEL_KILLS", 4));
    fmt::print("kills: seed {}, {} kills\n", seed, kills);
    std::mt19937_64 random(seed);
    Testing::TemporaryFolder folder;
    Progress saved{1, 0};
    for (int kill = 1; kill <= kills; ++kill) {
        Child child(folder.Path(), seed + static_cast<std::uint64_t>(kill));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(200, 6000)(random)));
        const Progress reported = std::max(saved, child.Kill());

        Testing::Harness game({.scene = "Boot", .dataFolder = folder.Path()});
        const Progress found = ReadOnStart(game);
        ASSERT_GE(found, reported) << "kill " << kill << " lost progress that had been saved";
        saved = found;
    }
    fmt::print("kills: ended at level {} with {} points\n", saved.first, saved.second);
}

/// A disk that fails every change from some step on, as a full one does; from the first step, as a read-only one.
class FailingDisk : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        player.SkipTutorial();
        player.PlayRound(Effort::BLANK);
        player.Claim();
        ASSERT_TRUE(game.WaitFor("StartScreen"));
        game.Restart();
        player.Await("StartScreen");
    }

    Testing::Harness game{{.scene = "Boot"}};
    Testing::Player player{game};
};

TEST_P(FailingDisk, LeavesTheOldOrTheNewSave) {
    const Progress old = CurrentProgress();
    const auto stepsLeft = std::make_shared<int>(GetParam());
    game.Options().beforeStart = [stepsLeft] {
        const auto gate = [stepsLeft] { return (*stepsLeft)-- > 0; };
        Engine::Services::Provide<Engine::FileSystem>(std::make_shared<Platform::DiskFileSystem>(gate));
    };
    game.Restart();
    player.Await("StartScreen");
    EXPECT_EQ(CurrentProgress(), old);
    player.PlayRound(Effort::BLANK);
    player.Claim();
    const Progress played = CurrentProgress();
    ASSERT_GT(played, old);
    game.Quit();

    game.Options().beforeStart = nullptr;
    game.Start();
    const Progress found = ReadOnStart(game);
    EXPECT_GE(found, old);
    EXPECT_LE(found, played);
    if (GetParam() == 0) {
        EXPECT_EQ(found, old) << "a read-only disk changed";
    }
}

INSTANTIATE_TEST_SUITE_P(FromTheStart, FailingDisk, testing::Values(0, 1, 2, 3, 5, 8, 13, 21, 34, 55));

} // namespace
