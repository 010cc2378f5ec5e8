#include "ads/HouseAdsTest.h"
#include "core/facade/Lumora.h"
#include "core/ui/PopUpBase.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/flow/GameScreenManager.h"
#include "game/matchmaking/RandomAINameManager.h"
#include "game/pictures/ColourManager.h"
#include "game/round/TimeManager.h"
#include "game/scoring/RenderCameraController.h"
#include "platform/files/ProgramFolder.h"
#include "platform/standin/StandInAdNetwork.h"
#include "records/settings/AdSettings.h"
#include "records/settings/GameSettings.h"
#include "records/settings/ServiceSettings.h"
#include "support/OnlineHarness.h"
#include "support/Player.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <thread>

/// Renders every screen and pop-up of the game to PNG files, for people to look at. Run by scripts/screenshots, which
/// names the folder in PICTODUEL_SCREENSHOTS; without it each case is skipped.
namespace {

using Testing::Player;

struct Shape {
    std::string name;
    glm::ivec2 size;

    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }
};

const std::vector<Shape> SHAPES = {{"9x16", {540, 960}}, {"9x21", {540, 1260}}, {"3x4", {720, 960}}};
const std::vector<std::string> LANGUAGES = {"en_US", "es_ES", "de_DE", "ja_JP"};

/// The pop-ups that need nothing but their template. The others are opened the way the game opens them.
const std::vector<const char*> POP_UPS = {"PopUpInfo", "PopupForceUpgrade",           "PopUpIDFA",
                                          "RatePopUp", "SubscriptionFullScreenPopUp", "RewardAdBlocker"};

/// What a missing localisation key shows.
constexpr std::string_view MISSING_TEXT = "-KEY NOT FOUND-";

std::filesystem::path OutputFolder() {
    const char* folder = std::getenv("PICTODUEL_SCREENSHOTS");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

/// Every active text on screen, so that a shot also tells when a key is missing.
std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Engine::SceneObject* root : Engine::Scenes::Roots()) {
        if (!root->IsActive()) {
            continue;
        }
        for (const auto& text : root->GetComponentsInChildren<Engine::Text>()) {
            texts.push_back(text->GetText());
        }
    }
    return texts;
}

class Shots : public testing::TestWithParam<std::tuple<Shape, std::string>> {
protected:
    void SetUp() override {
        if (OutputFolder().empty()) {
            GTEST_SKIP() << "PICTODUEL_SCREENSHOTS names no folder";
        }
        const auto& [shape, language] = GetParam();
        // The name of the case without its parameters.
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        m_folder = OutputFolder() / shape.name / language.substr(0, 2) / test.substr(0, test.find('/'));
        std::filesystem::create_directories(m_folder);
        m_game = std::make_unique<Testing::OnlineHarness>(Testing::HarnessOptions{
            .scene = "Boot",
            // Only the pop-ups' tour goes on to the recording screen.
            .configuration = test.starts_with("PopUps") ? "game: {developerButton: true}" : "",
            .screenSize = shape.size,
            .ads = true,
            .language = language,
            // Where the player is asked for consent.
            .region = "DE",
        });
        // An offer that is due at once, for the home screen.
        if (test.starts_with("PopUps")) {
            m_game->peer.PatchFixture("products", R"({"helper_objects": {"offer_no_ads": {"cooldown_timer": 0,
            "cooldown_boots": 0, "cooldown_sessions": 0, "triggers": [{"condition_type": "boot_count", "value": 0}]}}})");
        }
        m_player = std::make_unique<Player>(*m_game);
        ASSERT_TRUE(m_game->WaitUntilGone("LoadingScreen"));
        AnswerConsent();
    }

    void AnswerConsent() {
        Await("PopUpGDPR");
        Shoot("Consent");
        m_game->Tap("TickBox");
        m_game->Tap("Agree");
        Shoot("Consent-Agreed", 0.5f);
        m_game->Tap("Okay");
        ASSERT_TRUE(m_game->WaitUntilGone("PopUpGDPR"));
    }

    /// Lets the motion settle for a moment and saves the screen.
    void Shoot(const std::string& name, float settle = 1.5f) {
        m_game->Run(settle);
        m_game->SavePng(m_folder / (fmt::format("{:02}-", ++m_shots) + name + ".png"));
        for (const std::string& text : VisibleTexts()) {
            EXPECT_EQ(text.find(MISSING_TEXT), std::string::npos) << name;
        }
    }

    void Await(std::string_view name) { m_player->Await(name); }

    /// Shows a pop-up from its template, photographs it and closes it again.
    void ShootPopUp(const std::string& path) {
        const std::string name = std::filesystem::path(path).filename();
        const auto popUp = PopUpBase::ShowPopup<PopUpBase>(path);
        ASSERT_TRUE(popUp) << path;
        Shoot(name, 2);
        Dismiss(popUp);
    }

    void Dismiss(const Engine::Ref<PopUpBase>& popUp) {
        if (popUp) {
            popUp->Close();
            ASSERT_TRUE(m_game->RunUntil([&] { return !popUp; }, 10));
        }
    }

    void Dismiss(std::string_view name) {
        ASSERT_TRUE(m_game->WaitFor(name, 10)) << name;
        Dismiss(Engine::Ref<PopUpBase>(&m_game->Get<PopUpBase>(name)));
    }

    std::unique_ptr<Testing::OnlineHarness> m_game;
    std::unique_ptr<Player> m_player;
    std::filesystem::path m_folder;
    int m_shots = 0;
};

TEST_P(Shots, Journey) {
    Await("PinkHint");
    Shoot("Tutorial-Pink");
    m_player->Scribble(Player::PINK_TARGET);
    Await("PickColour");
    Shoot("Tutorial-Blue");
    m_player->PickColour(RenderCameraController::FTUE_COLOUR_BLUE);
    m_player->Scribble(Player::BLUE_TARGET);
    Shoot("Tutorial-Complete", 0.6f);

    Await("FindingPlayersScreen");
    Shoot("Matchmaking-Spinning", 1);
    ASSERT_TRUE(m_game->RunUntil([] { return TimeManager::Instance()->HasStarted(); }));
    Shoot("Round-Start", 0.2f);
    m_player->TracePicture();
    Shoot("Round-Drawing", 0.5f);
    m_player->RunOutClock();
    Shoot("Round-TimeUp", 0.3f);
    Await("LevelCompleteScreen");
    Shoot("Results-CountUp", 1);
    Await("Claim");
    Shoot("Results", 3);
    m_game->Tap("Double");
    Await("SampleVideo");
    Shoot("Ad-RewardedVideo");
    m_game->Tap("CollectReward");
    Shoot("Results-Doubled", 1);
    ASSERT_TRUE(m_game->WaitUntilGone("LevelCompleteScreen"));

    // A new player reaches the next level within three rounds.
    for (int round = 2; !m_game->IsShown("LevelUpScreen"); ++round) {
        ASSERT_LE(round, 3);
        Await("StartScreen");
        if (round == 2) {
            Shoot("Home-AfterARound", 3);
        }
        m_player->PlayRound(Player::Effort::TRACE);
        Await("Claim");
        m_player->Claim();
    }
    Await("LevelUpScreen");
    Shoot("LevelUp-Reveal", 1);
    Shoot("LevelUp", 4);
    m_game->Tap("NoThanks");
    Await("StartScreen");
    Shoot("Home", 3);
}

TEST_P(Shots, PopUps) {
    m_player->SkipTutorial();
    ASSERT_TRUE(m_game->Settle());
    // The offer is due at once, and comes by itself.
    Shoot("SpecialOfferPopup", 3);
    Dismiss("SpecialOfferPopup");
    Shoot("Home", 2);

    m_game->Tap("StartScreen/Settings");
    Shoot("Settings");
    m_game->Get<PopUpBase>("PopUpSettings").Close();
    ASSERT_TRUE(m_game->WaitUntilGone("PopUpSettings"));

    for (const char* name : POP_UPS) {
        ShootPopUp(std::string("Prefabs/Popups/") + name);
    }

    m_game->Tap("NoAds");
    Await("PurchaseSheet");
    Shoot("PurchaseSheet");
    m_game->Tap("Cancel");
    ASSERT_TRUE(m_game->WaitUntilGone("PurchaseSheet"));

    // Play waits for a connection once the rule applies.
    ForceConnectionSettings& rule = *Lumora::GetGameSettings()->forceConnectionSettings;
    rule.showAfterXBoots = rule.showAfterXSessions = rule.showAfterXGames = 0;
    rule.enabled = true;
    m_game->SetOnline(false);
    EXPECT_FALSE(Lumora::CheckCanPlay());
    Shoot("PopUpForceConnection");
    m_game->SetOnline(true);
    ASSERT_TRUE(m_game->WaitUntilGone("PopUpForceConnection"));

    // An interstitial that is slow to start, under its clear cover.
    AdSettings& ads = *Lumora::GetGameSettings()->adSettings;
    ads.firstTimeInterstitialStartDelay = 0;
    ads.interstitialStartDelay = 0;
    Testing::Harness::AdNetwork().interstitial.showDelay = 2;
    Lumora::ShowInterstitialAd("interstitial_results", nullptr);
    Await("SampleInterstitial");
    Shoot("Ad-Interstitial");
    m_game->Tap("CloseAd");
    ASSERT_TRUE(m_game->WaitUntilGone("SampleInterstitial"));

    m_game->Tap("Developer");
    m_game->Tap("Record");
    Shoot("Record");

    // No road of the game leads to these two.
    GameScreenManager::PushScreen(GameScreenManager::ScreenID::LEVEL_SELECT);
    Shoot("LevelSelectScreen");
    GameScreenManager::PushScreen(GameScreenManager::ScreenID::GAME_OVER);
    Shoot("GameOverScreen");
}

TEST_P(Shots, Round) {
    m_player->SkipTutorial();
    // Far enough down the table for names in Han characters and kana.
    for (int i = 0; i < 81; ++i) {
        RandomAINameManager::GetRandomName();
    }
    m_game->Tap("StartScreen/Play");
    Await("FindingPlayersScreen");
    ASSERT_TRUE(m_game->WaitFor("FoundTitle"));
    Shoot("Matchmaking-Found", 1);
    m_player->StartRound();
    Shoot("Round-Start", 0.1f);
    m_game->Run(10);
    Shoot("Round-Opponents", 0);
    m_player->PickColour(ColourManager::Instance()->GetPalette().at(1));
    Shoot("Round-Palette", 0.1f);
    m_player->RunOutClock();
    Await("Claim");
    Shoot("Results-Blank", 3);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Shots, testing::Combine(testing::ValuesIn(SHAPES), testing::ValuesIn(LANGUAGES)),
                         [](const auto& test) {
                             return std::get<0>(test.param).name + "_" + std::get<1>(test.param).substr(0, 2);
                         });

/// Our own games' ads, a picture and then a video, as the server plans them.
class HouseAdShots : public HouseAdsTest, public testing::WithParamInterface<Shape> {
protected:
    HouseAdShots() : HouseAdsTest({.screenSize = GetParam().size}) {}
};

TEST_P(HouseAdShots, PictureAndVideo) {
    if (OutputFolder().empty()) {
        GTEST_SKIP() << "PICTODUEL_SCREENSHOTS names no folder";
    }
    const std::filesystem::path folder = OutputFolder() / GetParam().name / "HouseAds";
    std::filesystem::create_directories(folder);
    Plan({{"picture", {{.duration = 2000}, {.url = VIDEO, .close = 1000, .duration = 6000}}}});
    ShowInterstitial();
    m_app.Run(1);
    m_app.SavePng(folder / "01-Picture.png");
    m_app.Run(1.5f);
    // The video is decoded in real time, beside the game's clock.
    for (int frame = 0; frame < 60; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        m_app.Step(1);
    }
    m_app.SavePng(folder / "02-Video.png");
}

INSTANTIATE_TEST_SUITE_P(Everywhere, HouseAdShots, testing::ValuesIn(SHAPES),
                         [](const auto& test) { return test.param.name; });

/// Every picture on one sheet, in the order in which a player meets them.
TEST(ContactSheet, OfEveryPicture) {
    if (OutputFolder().empty()) {
        GTEST_SKIP() << "PICTODUEL_SCREENSHOTS names no folder";
    }
    const Testing::Harness harness;
    const YAML::Node entries = YAML::LoadFile(Platform::ProgramFolder() / "assets/Configs/Pictures.yaml");
    constexpr int CELL = 160;
    constexpr int GAP = 8;
    constexpr int COLUMNS = 8;
    const int rows = (static_cast<int>(entries.size()) + COLUMNS - 1) / COLUMNS;
    Engine::Bitmap sheet = Engine::Bitmap::Filled(COLUMNS * (CELL + GAP) + GAP, rows * (CELL + GAP) + GAP,
                                                  Engine::Colour(0.96f, 0.94f, 0.9f, 1));
    int index = 0;
    for (const YAML::Node& entry : entries) {
        const std::string file = entry["filename"].as<std::string>();
        const std::string id = file.substr(0, file.find('.'));
        const auto sprite = Engine::Resources::Load<Engine::Sprite>("Images/" + id);
        ASSERT_TRUE(sprite) << id;
        const Engine::Bitmap image = sprite->GetTexture()->Read();
        const int left = GAP + (index % COLUMNS) * (CELL + GAP);
        const int top = GAP + (index / COLUMNS) * (CELL + GAP);
        for (int y = 0; y < CELL; ++y) {
            for (int x = 0; x < CELL; ++x) {
                // Pictures are stored bottom row first.
                const int sourceY = (CELL - 1 - y) * image.height / CELL;
                const std::size_t from = image.Offset(x * image.width / CELL, sourceY);
                const std::size_t to = sheet.Offset(left + x, sheet.height - 1 - (top + y));
                std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(from), 4,
                            sheet.pixels.begin() + static_cast<std::ptrdiff_t>(to));
            }
        }
        ++index;
    }
    std::filesystem::create_directories(OutputFolder());
    std::ofstream(OutputFolder() / "Pictures.png", std::ios::binary)
        << Engine::Services::Get<Engine::ImageCodec>().EncodePng(sheet);
}

} // namespace
