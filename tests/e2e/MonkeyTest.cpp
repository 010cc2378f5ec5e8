#include "core/facade/Lumora.h"
#include "e2e/RunLength.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "game/flow/GameplayEvents.h"
#include "game/pictures/PictureManager.h"
#include "game/progression/XPManager.h"
#include "game/round/TimeManager.h"
#include "support/OnlineHarness.h"
#include "support/Player.h"

#include <fmt/format.h>

#include <random>
#include <set>

/// A player who does anything at all: taps, drags, presses Escape, pauses, restarts, kills the game and loses the
/// network, for many rounds against the stand-in server. The short run is part of the suite; a long one takes a seed
/// and a number of actions from the environment:
///
///     PICTODUEL_MONKEY_SEED=7 PICTODUEL_MONKEY_ACTIONS=5000 build/sanitize/e2e_tests --gtest_filter='Monkey.*'
namespace {

using Engine::Vector2;

/// Game time in which a purposeful player must be able to get from wherever the monkey left off back into a round.
constexpr float WAY_BACK_SECONDS = 240;
constexpr int ACTIONS_BETWEEN_WAYS_BACK = 40;
constexpr float IDLE_FRAME = 0.25f;
constexpr std::size_t TRACE_LENGTH = 12;

/// The controls that lead on, tried before any other when finding the way back.
constexpr std::array FORWARD_CONTROLS{"StartScreen/Play", "Claim",    "PlainChoice", "Continue",
                                      "TapToContinue",    "NoThanks", "CloseAd",     "Close"};

Vector2 MiddleOf(const Engine::Button& button) {
    const auto& rect = *button.Object().GetComponent<Engine::RectTransform>();
    return Engine::LocalToScreenPoint(rect, rect.LocalRect().Min() + rect.Size() * 0.5f);
}

/// As Harness::CanReach, for a control that may share its name with others.
bool CanReach(const Engine::Button& button) {
    const Engine::Ref<Engine::SceneObject> hit = Engine::Pointer::HitTest(MiddleOf(button));
    return button.IsInteractable() && hit && hit->IsWithin(button.Object());
}

/// What the player has earned; none of it may ever be taken away.
struct Earnings {
    int level = 0;
    int experience = 0;
    std::set<std::string> pictures;
    bool noAds = false;

    static Earnings Now() {
        const auto unlocked = PictureManager::GetUnlockedImages();
        return {XPManager::GetXPLevel(),
                XPManager::GetCurrentXP(),
                {unlocked.begin(), unlocked.end()},
                Lumora::HasPurchasedNoAds()};
    }

    /// Where `earlier` is kept in full.
    bool Keeps(const Earnings& earlier) const {
        return std::pair(level, experience) >= std::pair(earlier.level, earlier.experience) &&
               std::ranges::includes(pictures, earlier.pictures) && noAds >= earlier.noAds;
    }

    std::string Describe() const {
        return fmt::format("level {} with {} points, {} pictures{}", level, experience, pictures.size(),
                           noAds ? ", no ads" : "");
    }
};

class Monkey : public testing::Test {
protected:
    void SetUp() override {
        fmt::print("monkey: seed {}, {} actions\n", m_seed, m_actions);
        GameplayEvents::LevelComplete.Subscribe(&m_listener, [this] { ++m_rounds; });
        Testing::Player(m_game).SkipTutorial();
        m_best = Earnings::Now();
    }

    void TearDown() override { GameplayEvents::LevelComplete.UnsubscribeAll(&m_listener); }

    struct Action {
        const char* name;
        double weight;
        std::function<void()> run;
    };

    void Act() {
        std::vector<double> weights;
        std::ranges::transform(m_menu, std::back_inserter(weights), &Action::weight);
        const Action& chosen = m_menu.at(std::discrete_distribution(weights.begin(), weights.end())(m_random));
        m_trace.emplace_back(chosen.name);
        if (m_trace.size() > TRACE_LENGTH) {
            m_trace.erase(m_trace.begin());
        }
        chosen.run();
    }

    std::string Trace() const { return fmt::format("; the last actions: {}", fmt::join(m_trace, ", ")); }

    /// Earnings are read only where the game has booted, and never while a restart is still loading the save.
    void CheckEarnings(int action) {
        if (!m_game.IsShown("StartScreen") && !IsInRound()) {
            return;
        }
        const Earnings now = Earnings::Now();
        ASSERT_TRUE(now.Keeps(m_best)) << "after action " << action << " the player has " << now.Describe()
                                       << " where they had " << m_best.Describe() << Trace();
        m_best = now;
    }

    /// Plays on as a player who wants a round would, from whatever state the monkey left.
    void FindTheWayBack(int action) {
        const bool found = m_game.RunUntil(
            [this] {
                if (IsInRound()) {
                    return true;
                }
                TapForward();
                return false;
            },
            WAY_BACK_SECONDS);
        ASSERT_TRUE(found) << "after action " << action << " no round could be reached" << Trace();
    }

    static bool IsInRound() { return TimeManager::Exist() && TimeManager::Instance()->HasStarted(); }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    Vector2 AnyPoint() {
        const glm::ivec2 size = m_game.Options().screenSize;
        return {Between(0, size.x - 1), Between(0, size.y - 1)};
    }

    static std::vector<Engine::Ref<Engine::Button>> ReachableControls() {
        auto controls = Engine::Scenes::FindComponents<Engine::Button>();
        std::erase_if(controls, [](const auto& button) { return !button || !CanReach(*button); });
        return controls;
    }

    void TapAnyControl() {
        const auto controls = ReachableControls();
        if (controls.empty()) {
            return m_game.Step();
        }
        const auto& chosen = controls.at(Between(0, static_cast<int>(controls.size()) - 1));
        m_game.TapAt(MiddleOf(*chosen));
    }

    void TapForward() {
        for (const char* name : FORWARD_CONTROLS) {
            if (m_game.CanReach(name)) {
                return m_game.TapAt(m_game.PointOn(name));
            }
        }
        if (Between(0, 3) == 0) {
            return m_game.PressKey(Engine::Key::ESCAPE);
        }
        TapAnyControl();
    }

    /// A stroke of a few points, mostly across the board when there is one.
    void Scrawl() {
        std::vector<Vector2> points(Between(1, 12));
        const bool onBoard = m_game.IsShown("Board") && Between(0, 4) > 0;
        for (Vector2& point : points) {
            point =
                onBoard ? m_game.PointOn("Board", {Between(0, 100) / 100.0f, Between(0, 100) / 100.0f}) : AnyPoint();
        }
        m_game.Drag(points);
    }

    void PauseAWhile() {
        m_game.Pause();
        m_game.Step(Between(1, 30));
        m_game.Resume();
    }

    /// Sometimes the device loses its connection, sometimes the server goes away.
    void ToggleNetwork() {
        if (Between(0, 1) == 0) {
            m_online = !m_online;
            m_game.SetOnline(m_online);
        } else {
            m_serverUp = !m_serverUp;
            if (m_serverUp) {
                m_game.peer.Start();
            } else {
                m_game.peer.Stop();
            }
        }
    }

    std::uint64_t m_seed = Testing::FromEnvironment("PICTODUEL_MONKEY_SEED", 1);
    int m_actions = static_cast<int>(Testing::FromEnvironment("PICTODUEL_MONKEY_ACTIONS", 120));
    std::mt19937_64 m_random{m_seed};
    Testing::OnlineHarness m_game{{.scene = "Boot", .seed = m_seed, .ads = true}};
    const std::vector<Action> m_menu{
        {"tap a control", 30, [this] { TapAnyControl(); }},
        {"tap anywhere", 12, [this] { m_game.TapAt(AnyPoint()); }},
        {"drag", 20, [this] { Scrawl(); }},
        {"Escape", 8, [this] { m_game.PressKey(Engine::Key::ESCAPE); }},
        {"wait", 14, [this] { m_game.Step(Between(1, 240), IDLE_FRAME); }},
        {"pause", 4, [this] { PauseAWhile(); }},
        {"restart", 3, [this] { m_game.Restart(); }},
        {"kill", 3, [this] { m_game.KillAndRestart(); }},
        {"network", 6, [this] { ToggleNetwork(); }},
    };
    Engine::Tracked m_listener;
    Earnings m_best;
    std::vector<std::string> m_trace;
    int m_rounds = 0;
    bool m_online = true;
    bool m_serverUp = true;
};

TEST_F(Monkey, NothingItDoesStrandsTheGameOrTakesBackWhatWasEarned) {
    for (int action = 1; action <= m_actions; ++action) {
        Act();
        ASSERT_NO_FATAL_FAILURE(CheckEarnings(action));
        if (action % ACTIONS_BETWEEN_WAYS_BACK == 0 || action == m_actions) {
            ASSERT_NO_FATAL_FAILURE(FindTheWayBack(action));
            ASSERT_NO_FATAL_FAILURE(CheckEarnings(action));
        }
    }
    fmt::print("monkey: {} rounds ended, {}\n", m_rounds, m_best.Describe());
}

} // namespace
