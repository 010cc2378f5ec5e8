/*
 * Plays the game through test harnesses and saves numbered PNG files in a folder for each shape,
 * and where it matters for each language and case. The fixtures start a harness for their
 * parameters; the cases then wait for named scene objects, tap through the game and shoot on the
 * way. The pictures are not compared with anything: a case fails when the game does not get to a
 * screen, or when SaveScreen finds the text of a missing key. Videos and web pages run in real
 * time, so those cases also sleep.
 */
#include "ads/HouseAdsTest.h"
#include "ads/promotion/CrossPromotionDisplay.h"
#include "ads/promotion/CrossPromotionManager.h"
#include "analytics/named/AnalyticDebugProvider.h"
#include "analytics/named/AnalyticsHandler.h"
#include "core/facade/Lumora.h"
#include "core/tools/AssertManager.h"
#include "core/ui/PopUpBase.h"
#include "core/utils/Crypto.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/flow/GameScreenManager.h"
#include "game/matchmaking/RandomAINameManager.h"
#include "game/pictures/ColourManager.h"
#include "game/round/TimeManager.h"
#include "game/scoring/RenderCameraController.h"
#include "kit/economy/SimpleBank.h"
#include "kit/rewards/PrizeBox.h"
#include "kit/rewards/ProgressReward.h"
#include "kit/scores/Ranking.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/files/ProgramFolder.h"
#include "platform/standin/StandInAdNetwork.h"
#include "records/settings/AdSettings.h"
#include "records/settings/GameSettings.h"
#include "records/settings/GameplaySettings.h"
#include "records/settings/KitSettings.h"
#include "records/settings/ServiceSettings.h"
#include "support/KitFixtures.h"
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

// The name becomes a folder and a part of the case's name, where GoogleTest takes only letters,
// digits and underscores. PrintTo makes its messages show that name instead of raw bytes.
struct Shape {
    std::string name;
    glm::ivec2 size;

    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }
};

const std::vector<Shape> SHAPES = {{"9x16", {540, 960}}, {"9x21", {540, 1260}}, {"3x4", {720, 960}}};
// The first two letters name the folder and the case, so no two entries may begin alike.
const std::vector<std::string> LANGUAGES = {"en_US", "es_ES", "de_DE", "ja_JP"};

/// The pop-ups that need nothing but their template. The others are opened the way the game opens them.
const std::vector<const char*> POP_UPS = {"PopUpInfo", "PopupForceUpgrade",           "PopUpIDFA",
                                          "RatePopUp", "SubscriptionFullScreenPopUp", "RewardAdBlocker"};

/// What a missing localisation key shows.
constexpr std::string_view MISSING_TEXT = "-KEY NOT FOUND-";

// The path is empty when the variable is not set, which the cases take as the sign to skip.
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

/// The folder of the running case in that shape and language, named after the case without its parameters.
std::filesystem::path CaseFolder(const Shape& shape, const std::string& language, const std::string& prefix = "") {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // For the case Journey/9x16_en this is 9x16/en/Journey. The prefix keeps fixtures apart whose
    // cases share a name: PopUps of the kit goes to KitPopUps, or its files would mix with those
    // of the game's PopUps.
    const auto folder = OutputFolder() / shape.name / language.substr(0, 2) / (prefix + test.substr(0, test.find('/')));
    std::filesystem::create_directories(folder);
    return folder;
}

/// Lets the motion settle for a moment and saves the screen.
void SaveScreen(Testing::Harness& game, const std::filesystem::path& file, float settle) {
    game.Run(settle);
    game.SavePng(file);
    // Read without another step in between, so the texts are those of the frame just saved.
    for (const std::string& text : VisibleTexts()) {
        EXPECT_EQ(text.find(MISSING_TEXT), std::string::npos) << file.filename();
    }
}

/// A case's name from its shape and language.
std::string ShapeAndLanguage(const testing::TestParamInfo<std::tuple<Shape, std::string>>& test) {
    // Gives names such as 9x16_en. They must be unique within a suite.
    return std::get<0>(test.param).name + "_" + std::get<1>(test.param).substr(0, 2);
}

class Shots : public testing::TestWithParam<std::tuple<Shape, std::string>> {
protected:
    // A skip in SetUp also keeps the body of the case from running, so m_game and m_player may
    // stay null here.
    void SetUp() override {
        if (OutputFolder().empty()) {
            GTEST_SKIP() << "PICTODUEL_SCREENSHOTS names no folder";
        }
        const auto& [shape, language] = GetParam();
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        m_folder = CaseFolder(shape, language);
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

    // In region DE the question for consent comes first in each case, so SetUp answers it before
    // the case goes on. Its two shots take the numbers 01 and 02, and a case's own shots start at
    // 03.
    void AnswerConsent() {
        Await("PopUpGDPR");
        Shoot("Consent");
        m_game->Tap("TickBox");
        m_game->Tap("Agree");
        Shoot("Consent-Agreed", 0.5f);
        m_game->Tap("Okay");
        ASSERT_TRUE(m_game->WaitUntilGone("PopUpGDPR"));
    }

    // The number counts up within a case and has two digits, so that the files sort in the order
    // in which a player sees the screens, as in 03-Tutorial-Pink.png.
    void Shoot(const std::string& name, float settle = 1.5f) {
        SaveScreen(*m_game, m_folder / (fmt::format("{:02}-", ++m_shots) + name + ".png"), settle);
    }

    void Await(std::string_view name) { m_player->Await(name); }

    /// Shows a pop-up from its template, photographs it and closes it again.
    void ShootPopUp(const std::string& path, float settle = 2) {
        // The last part of the path names the shot: Prefabs/Popups/PopUpInfo gives PopUpInfo.
        const std::string name = std::filesystem::path(path).filename();
        const auto popUp = PopUpBase::ShowPopup<PopUpBase>(path);
        ASSERT_TRUE(popUp) << path;
        Shoot(name, settle);
        Dismiss(popUp);
    }

    // A Ref turns false once its pop-up is destroyed, and that is what the wait looks for. A
    // pop-up that has already gone needs no closing.
    void Dismiss(const Engine::Ref<PopUpBase>& popUp) {
        if (popUp) {
            popUp->Close();
            ASSERT_TRUE(m_game->RunUntil([&] { return !popUp; }, 10));
        }
    }

    void Dismiss(std::string_view name) {
        // A pop-up that the game opens by itself may still be on its way, so it must be there
        // before Get asks for it.
        ASSERT_TRUE(m_game->WaitFor(name, 10)) << name;
        Dismiss(Engine::Ref<PopUpBase>(&m_game->Get<PopUpBase>(name)));
    }

    std::unique_ptr<Testing::OnlineHarness> m_game;
    // Plays on the harness in m_game, so it is declared after it and destroyed before it.
    std::unique_ptr<Player> m_player;
    std::filesystem::path m_folder;
    int m_shots = 0;
};

// Follows a new player through the two strokes of the tutorial, a first round whose reward is
// doubled by a video, and further rounds up to the first new level. The steps build on each other,
// so their order cannot change.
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
    // Waits for the round's clock and not for a screen, so that the short settle after it catches
    // the first moments of the round.
    ASSERT_TRUE(m_game->RunUntil([] { return TimeManager::Instance()->HasStarted(); }));
    Shoot("Round-Start", 0.2f);
    m_player->TracePicture();
    Shoot("Round-Drawing", 0.5f);
    m_player->RunOutClock();
    // Shot after just 0.3 seconds, because the results screen follows by itself and would take the
    // place of this one.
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

// Starts from the home screen and returns to it after each pop-up, since one left open would stand
// in the next shot. The settings changed on the way stay changed, so what follows a change runs
// under it.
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
    // The check does more than answer: it also opens the pop-up that is shot next. The pop-up goes
    // by itself once the connection is back.
    EXPECT_FALSE(Lumora::CheckCanPlay());
    Shoot("PopUpForceConnection");
    m_game->SetOnline(true);
    ASSERT_TRUE(m_game->WaitUntilGone("PopUpForceConnection"));

    // An interstitial that is slow to start, under its clear cover.
    AdSettings& ads = *Lumora::GetGameSettings()->adSettings;
    // With both start delays at 0 the ad need not wait for time to pass after the launch.
    ads.firstTimeInterstitialStartDelay = 0;
    ads.interstitialStartDelay = 0;
    Testing::Harness::AdNetwork().interstitial.showDelay = 2;
    Lumora::ShowInterstitialAd("interstitial_results", nullptr);
    Await("SampleInterstitial");
    Shoot("Ad-Interstitial");
    m_game->Tap("CloseAd");
    ASSERT_TRUE(m_game->WaitUntilGone("SampleInterstitial"));

    // The clear covers of an ad that is slow to come, once their hint has faded in.
    for (const char* name : {"ClearInterstitialPopUp", "PopupClearInterstitial"}) {
        ShootPopUp(std::string("Prefabs/Popups/") + name, 2.6f);
    }

    // The button is there because SetUp switches developerButton on for this case.
    m_game->Tap("Developer");
    m_game->Tap("Record");
    Shoot("Record");

    // No road of the game leads to these two.
    GameScreenManager::PushScreen(GameScreenManager::ScreenID::LEVEL_SELECT);
    Shoot("LevelSelectScreen");
    GameScreenManager::PushScreen(GameScreenManager::ScreenID::GAME_OVER);
    Shoot("GameOverScreen");

    // A developer's tools: the latest analytics events over the game, and a failed check that pauses it.
    m_game->Build("{name: DebugPopupCanvas, rect: {}, Canvas: {}}");
    LmAnalytics::AnalyticsHandler analytics;
    analytics.AddProvider(std::make_shared<LmAnalytics::AnalyticDebugProvider>());
    analytics.SendEvent("level_start", {{"level", 4}, {"picture", "Teapot"}});
    analytics.SendEvent("colour_picked", {{"colour", "#F25C8A"}});
    analytics.SendProductPurchased({.transactionID = "t-1042", .receipt = "receipt"});
    Shoot("AnalyticsDebug", 0.5f);
    const auto asserts = Engine::SceneObject::Create("Asserts")->AddComponent<AssertManager>();
    asserts->HandleError("CORE", "The save data has no bucket named \"Kit\"");
    Shoot("Assert", 0.5f);
    m_game->Tap("Assert/Close");
}

// Shows a round in which the player draws nothing, so the shots have the opponents' pictures
// beside an empty one and the results of a blank sheet.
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
    // Gives the opponents 10 seconds to draw. The shot then needs no settle of its own.
    m_game->Run(10);
    Shoot("Round-Opponents", 0);
    // The second colour of the palette; at() would throw if the palette had just one.
    m_player->PickColour(ColourManager::Instance()->GetPalette().at(1));
    Shoot("Round-Palette", 0.1f);
    m_player->RunOutClock();
    Await("Claim");
    Shoot("Results-Blank", 3);
}

// Three shapes times four languages make 12 runs of each case.
INSTANTIATE_TEST_SUITE_P(Everywhere, Shots, testing::Combine(testing::ValuesIn(SHAPES), testing::ValuesIn(LANGUAGES)),
                         ShapeAndLanguage);

/// Our own games' ads, a picture and then a video, as the server plans them.
class HouseAdShots : public HouseAdsTest, public testing::WithParamInterface<Shape> {
protected:
    // GetParam is static, so it can be called here although the base that declares it is
    // constructed only after HouseAdsTest.
    HouseAdShots() : HouseAdsTest({.screenSize = GetParam().size}) {}
};

TEST_P(HouseAdShots, PictureAndVideo) {
    if (OutputFolder().empty()) {
        GTEST_SKIP() << "PICTODUEL_SCREENSHOTS names no folder";
    }
    const std::filesystem::path folder = OutputFolder() / GetParam().name / "HouseAds";
    std::filesystem::create_directories(folder);
    // The picture lasts 2000 ms. The first shot comes 1 second in, and the further 1.5 seconds
    // lead to 2.5, half a second into the video.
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

/// A playable ad, a page of its own that the player plays in the web view.
TEST_P(HouseAdShots, Playable) {
    if (OutputFolder().empty()) {
        GTEST_SKIP() << "PICTODUEL_SCREENSHOTS names no folder";
    }
    const std::filesystem::path folder = OutputFolder() / GetParam().name / "HouseAds";
    std::filesystem::create_directories(folder);
    Plan({{"playable", {{.url = PLAYABLE, .skip = 50'000, .close = 1000}}}});
    ShowInterstitial();
    m_app.Run(0.2f);
    // The page runs in real time, in a process of its own, while the game's clock stands still.
    const auto runPage = [this](std::chrono::milliseconds time) {
        for (auto left = time; left.count() > 0; left -= std::chrono::milliseconds(25)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            m_app.Step(2, 0);
        }
    };
    // Its pink background reaches the bottom of the screen once it has loaded.
    const glm::ivec2 size = GetParam().size;
    const auto loaded = [&] {
        // Looks at one pixel in the middle, 10 above the bottom edge, and allows each channel to
        // be up to 13 off, so that small differences in the drawn colour do not matter.
        const auto shown = Engine::ToBytes(m_app.Screenshot().At(size.x / 2, size.y - 10));
        return std::abs(shown[0] - 0xFF) < 14 && std::abs(shown[1] - 0xC9) < 14 && std::abs(shown[2] - 0xDE) < 14;
    };
    // Waits for up to 240 times 500 ms, two minutes of rests, and stops as soon as the colour is
    // there. Running out of tries does not fail the case; the shot then shows how far the page
    // came.
    for (int tries = 0; tries < 240 && !loaded(); ++tries) {
        runPage(std::chrono::milliseconds(500));
    }
    // The background can be there before the rest of the page, which gets two more seconds.
    runPage(std::chrono::seconds(2));
    m_app.SavePng(folder / "03-Playable.png");
    m_app.TapAt({static_cast<float>(size.x) / 2, static_cast<float>(size.y) / 2});
    runPage(std::chrono::seconds(2));
    m_app.SavePng(folder / "04-Playable-Played.png");
}

// These cases vary by shape alone, so the shape's name is enough to tell them apart.
INSTANTIATE_TEST_SUITE_P(Everywhere, HouseAdShots, testing::ValuesIn(SHAPES),
                         [](const auto& test) { return test.param.name; });

/// Ads for our other games: one video for the boot pop-up, a picture for the banner and a picture for the home
/// screen's tile.
constexpr const char* PROMOTIONS = R"({
  "hits": {
    "popup_ad": {"object_type": "cross_promotion_ad", "location_id": "popup", "name": "snorkelump",
                 "status": "active", "video_url": "${address}content/house-ads/snorkelump.mp4",
                 "actioned_url": "https://snorkelump.example/"},
    "banner_ad": {"object_type": "cross_promotion_ad", "location_id": "banner", "name": "moonbloop",
                  "status": "active", "backup_image_url": "house-ads/moonbloop.jpg", "timer_ms": 8000,
                  "actioned_url": "https://moonbloop.example/"},
    "tile_ad": {"object_type": "cross_promotion_ad", "location_id": "tile", "name": "moonbloop", "status": "active",
                "backup_image_url": "house-ads/moonbloop.jpg", "timer_ms": 8000}
  },
  "helper_objects": {
    "popup": {"object_type": "cross_promotion_location", "name": "Interstitial", "show_ads": true,
              "custom_settings": {"loopList": true, "delayBeforeClose": 3000}},
    "banner": {"object_type": "cross_promotion_location", "name": "Banner", "show_ads": true,
               "custom_settings": {"adsBeforeFirst": 0}},
    "tile": {"object_type": "cross_promotion_location", "name": "Ambient", "show_ads": true, "mute": true}
  }
})";

/// The boot location, which lets the pop-up through on every other launch.
constexpr const char* BOOT_LOCATION = R"({
  "hits": {
    "boot_slot": {"object_type": "cross_promotion_ad", "location_id": "boot", "name": "slot", "status": "empty"}
  },
  "helper_objects": {
    "boot": {"object_type": "cross_promotion_location", "name": "Boot", "show_ads": true,
             "custom_settings": {"bootsBeforeFirst": 0, "bootsBetween": 1}}
  }
})";

class PromotionShots : public testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        if (OutputFolder().empty()) {
            GTEST_SKIP() << "PICTODUEL_SCREENSHOTS names no folder";
        }
        m_folder = OutputFolder() / GetParam().name / "CrossPromotion";
        std::filesystem::create_directories(m_folder);
        // Patched in for both cases, so that the promotions are there when the game asks its
        // server for them.
        m_game.peer.PatchFixture("cross-promotion", PROMOTIONS);
    }

    void Save(const std::string& name) { m_game.SavePng(m_folder / (name + ".png")); }

    /// A video is decoded in real time, beside the game's clock.
    void RunVideo(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            m_game.Step(1);
        }
    }

    Testing::OnlineHarness m_game{{.scene = "Boot", .screenSize = GetParam().size}};
    std::filesystem::path m_folder;
};

TEST_P(PromotionShots, BootPopUp) {
    // Adds the boot location to what SetUp patched in. The patches build on each other, as this
    // case still needs the video from the first one.
    m_game.peer.PatchFixture("cross-promotion", BOOT_LOCATION);
    const std::string url = m_game.peer.Address() + "content/house-ads/snorkelump.mp4";
    // The game names the cached file after the MD5 hash of the address, so the address built here
    // must match the one in the promotions character for character, with ${address} filled in.
    const auto video = m_game.DataFolder() / ("crossPromoCachedVideo" + Encryption::CalculateMD5Hash(url) + ".mp4");
    // The restart has to wait for the file. The pop-up shows the cached video, so a launch without
    // it would have nothing to show.
    ASSERT_TRUE(m_game.Settle() && m_game.RunUntil([&] { return exists(video); }));
    // From the second launch on, with the video at hand.
    m_game.Restart();
    ASSERT_TRUE(m_game.WaitFor("CrossPromotionPopUp/Visual", 5));
    ASSERT_TRUE(m_game.WaitUntilGone("LoadingScreen"));
    // 20 steps stay well within the delayBeforeClose of 3000, so the countdown is still up and the
    // button to close has not yet taken its place.
    RunVideo(20);
    EXPECT_TRUE(m_game.IsShown("CrossPromotionPopUp/Countdown"));
    Save("01-BootPopUp-Countdown");
    ASSERT_TRUE(m_game.WaitFor("CrossPromotionPopUp/Close", 5));
    RunVideo(30);
    Save("02-BootPopUp-Close");
}

TEST_P(PromotionShots, HomeTileAndBanner) {
    // The tile belongs to the home screen, so the tutorial must be behind the player before the
    // restart.
    Testing::Player(m_game).SkipTutorial();
    ASSERT_TRUE(m_game.Settle());
    m_game.Restart();
    ASSERT_TRUE(m_game.WaitFor("AmbientTile/Visual"));
    m_game.Run(1);
    Save("03-HomeTile");

    // The banner is driven by a manager and a display of the case's own. The display is given the
    // manager's address, so the manager is declared first and is destroyed last.
    LmCrossPromotion::CrossPromotionManager manager;
    manager.Initialise();
    ASSERT_TRUE(m_game.Settle());
    LmCrossPromotion::CrossPromotionDisplay display;
    display.Initialise(Engine::Scenes::FindComponent<LmCrossPromotion::CrossPromotionInterface>(), &manager);
    // Holds from the start because adsBeforeFirst is 0 for the banner's location.
    ASSERT_TRUE(display.CanShowCrossPromotionBanner());
    display.ShowCrossPromotionBanner([] {}, [] {});
    ASSERT_TRUE(m_game.WaitFor("CrossPromotionBanner/Visual", 10));
    m_game.Run(1);
    Save("04-Banner");
}

INSTANTIATE_TEST_SUITE_P(Everywhere, PromotionShots, testing::ValuesIn(SHAPES),
                         [](const auto& test) { return test.param.name; });

/// The demo: still until a finger is down, on its way, and at its end.
class DemoShots : public testing::TestWithParam<Shape> {
protected:
    Testing::Harness m_game{{.scene = "Demo", .screenSize = GetParam().size}};
};

TEST_P(DemoShots, Show) {
    if (OutputFolder().empty()) {
        GTEST_SKIP() << "PICTODUEL_SCREENSHOTS names no folder";
    }
    const std::filesystem::path folder = OutputFolder() / GetParam().name / "Demo";
    std::filesystem::create_directories(folder);
    m_game.Run(1);
    m_game.SavePng(folder / "01-Waiting.png");
    // The finger stays down through the next two shots and is lifted only at the end, since the
    // demo moves under a held finger.
    m_game.Press(m_game.PointOn("Area"));
    m_game.Run(3);
    m_game.SavePng(folder / "02-Playing.png");
    ASSERT_TRUE(m_game.WaitFor("Complete", 10));
    m_game.Run(1.5f);
    m_game.SavePng(folder / "03-Complete.png");
    m_game.Release();
}

INSTANTIATE_TEST_SUITE_P(Everywhere, DemoShots, testing::ValuesIn(SHAPES),
                         [](const auto& test) { return test.param.name; });

/// The gameplay kit's pop-ups and widgets, in a game built on it: a catalogue of three cosmetics, a bar that fills
/// by 25, a prize box with a key every third level, offline earnings and a capped upgrade.
class KitShots : public testing::TestWithParam<std::tuple<Shape, std::string>> {
protected:
    void SetUp() override {
        if (OutputFolder().empty()) {
            GTEST_SKIP() << "PICTODUEL_SCREENSHOTS names no folder";
        }
        const auto& [shape, language] = GetParam();
        m_folder = CaseFolder(shape, language, "Kit");
        m_game = std::make_unique<Testing::Harness>(
            Testing::HarnessOptions{.scene = "Kit", .screenSize = shape.size, .online = true, .language = language});
        // The client IDs matter to the cases: the progress reward is set for "hat" by that name,
        // so it has to be in the catalogue.
        m_game->Build(R"({name: Catalogue, CosmeticManager: {
            defaultCosmetic: {clientID: plain, localKey: Cosmetic.Star, displayImage: UI/Art/Star},
            cosmetics: [{clientID: plain, localKey: Cosmetic.Star, displayImage: UI/Art/Star},
                        {clientID: hat, localKey: Cosmetic.Crown, displayImage: UI/Art/Crown},
                        {clientID: scarf, localKey: Cosmetic.Rosette, displayImage: UI/Art/Ribbon}]}})");
        // Changes the settings and managers that the harness has just set up, so it has to come
        // after it.
        Configure();
    }

    static void Configure() {
        Testing::KitFixtures::UseProgressRewards();
        Testing::KitFixtures::UsePrizeBox();
    }

    void Shoot(const std::string& name, float settle = 1.5f) {
        SaveScreen(*m_game, m_folder / (fmt::format("{:02}-", ++m_shots) + name + ".png"), settle);
    }

    /// Presses the next three closed chests.
    void OpenThree() {
        int opened = 0;
        for (const char* row : {"Row1", "Row2", "Row3"}) {
            for (Engine::SceneObject* chest : m_game->Object(row).Children()) {
                const auto cell = chest->GetComponent<LmGameplay::PrizeBoxCell>();
                // Goes on through all rows after the third chest, without effect. Since open
                // chests are passed over, a second call carries on where the first one stopped.
                // Each child of a row must have a PrizeBoxCell, which is used without a check.
                if (!cell->IsOpen() && opened < 3) {
                    cell->OnPress();
                    ++opened;
                }
            }
        }
    }

    std::unique_ptr<Testing::Harness> m_game;
    std::filesystem::path m_folder;
    int m_shots = 0;
};

TEST_P(KitShots, PopUps) {
    using namespace LmGameplay;
    // From 50 a step of 25 leads to 75, so this first bar moves but does not fill.
    ProgressRewardManager::Instance()->SetNewProgressForClientID("hat", 50);
    ProgressRewardManager::Instance()->TryDoUnlockFlow(0, [](ProgressRewardManager::Result) {});
    ASSERT_TRUE(m_game->WaitFor("PopUpProgressReward"));
    Shoot("PopUpProgressReward", 2);
    ASSERT_TRUE(m_game->WaitUntilGone("PopUpProgressReward", 6));
    // A bar that fills up offers the cosmetic for a video.
    Lumora::GetGameSettings()->gameplaySettings->progressRewardSettings->useRewardAd = true;
    ProgressRewardManager::Instance()->SetNewProgressForClientID("hat", 90);
    ProgressRewardManager::Instance()->TryDoUnlockFlow(0, [](ProgressRewardManager::Result) {});
    ASSERT_TRUE(m_game->WaitFor("PopUpProgressReward"));
    Shoot("PopUpProgressReward-Full", 3.5f);
    m_game->Tap("NoThanks");
    ASSERT_TRUE(m_game->WaitUntilGone("PopUpProgressReward", 6));

    // With a key for every third level, these three levels give the three keys that the first
    // round of chests uses up.
    for (int level : {3, 6, 9}) {
        PrizeManager::Instance()->TryGiveKey(level);
    }
    ASSERT_TRUE(PrizeManager::Instance()->TryDoUnlockFlow([] {}));
    ASSERT_TRUE(m_game->WaitFor("PopUpPrizeBox"));
    Shoot("PopUpPrizeBox");
    OpenThree();
    Shoot("PopUpPrizeBox-Opened");
    // The keys are spent: the box offers more for a video, and the next three hold the cosmetic.
    ASSERT_TRUE(m_game->WaitFor("MoreKeys", 3));
    Shoot("PopUpPrizeBox-MoreKeys", 0.5f);
    m_game->Tap("MoreKeys");
    m_game->Tap("CollectReward");
    // The new keys arrive a little after the video is closed. Chests pressed before that would
    // find no key to open them.
    ASSERT_TRUE(m_game->RunUntil([&] { return m_game->Get<PopUpPrizeBox>("PopUpPrizeBox").KeysLeft() == 3; }, 5));
    OpenThree();
    ASSERT_TRUE(m_game->WaitFor("PopUpCosmeticUnlock", 3));
    Shoot("PopUpCosmeticUnlock");
}

TEST_P(KitShots, OfflineEarnings) {
    Testing::KitFixtures::RegisterOfflineEarnings();
    // The time away is what lies between Pause and Resume, so the clock is moved between the two:
    // 45 times 60,000 ms, or 45 minutes.
    m_game->Pause();
    m_game->SkipTime(std::int64_t{45} * 60'000);
    m_game->Resume();
    ASSERT_TRUE(m_game->WaitFor("OfflineEarningsPopUp"));
    Shoot("OfflineEarningsPopUp", 1);
    // Comes 2 seconds after the first shot, 3 after the pop-up, when the button to collect has
    // appeared.
    Shoot("OfflineEarningsPopUp-Collect", 2);
}

TEST_P(KitShots, Widgets) {
    using namespace LmGameplay;
    UpgradeData speed;
    // The first level costs 10, which the 25 put into the bank below can pay, so the tap at the
    // end does buy an upgrade.
    speed.SetUpgradeCostObject({.initialValue = 10, .increaseValue = 10});
    speed.SetUpgradeValueObject({.initialValue = 1, .increaseValue = 0.5f});
    speed.SetUpgradeLevelCapObject({.isCapped = true, .maxLevel = 3});
    speed.SetName("Speed");
    // Shows one decimal: a value of 1.5 reads x1.5.
    speed.SetBenefitFormatString("x{0:F1}");
    // The data is moved into the manager, so speed must not be used after this line.
    UpgradeManager::Instance()->Register("Speed.Boost", std::move(speed), 0);
    UpgradeManager::Instance()->Configure(false);
    SimpleBank::Instance()->AddMoney(25, "prize_box");
    for (const auto& [name, points] : std::vector<std::pair<std::string, int>>{
             {"Mika", 120}, {"Ona", 95}, {"Theo", 80}, {"Ravi", 64}, {"Lu", 51}, {"Sam", 40}, {"You", 22}}) {
        const auto player = m_game->Build("{name: " + name + ", RankedPlayer: {}}")->GetComponent<RankedPlayer>();
        // Marks the player's own entry. With 22 points it is seventh of seven and falls outside
        // the three rows, which is the case that the extra element "Mine" is for.
        player->Init(name, name == "You");
        player->SetPoints(points);
    }
    m_game->Build(R"({name: Shop, rect: , Canvas: , Layout: {spacing: 24}, children: [
        {include: Prefabs/Kit/UpgradeButton, with: {type: Speed.Boost}}, {name: Gap, rect: {size: [900, 40]}},
        {name: Row1, include: Prefabs/Kit/RankingCell}, {name: Row2, include: Prefabs/Kit/RankingCell},
        {name: Row3, include: Prefabs/Kit/RankingCell}, {name: Mine, include: Prefabs/Kit/RankingCell},
        {name: Marks, rect: {size: [720, 360]}, children: [
            {name: Indicator, include: Prefabs/Kit/Indicator, rect: {at: [-200, 0]}},
            {name: Joystick, include: Prefabs/Kit/Joystick, rect: {at: [120, 0]}}]}],
        RealTimeRankingWidget: {elements: [Row1, Row2, Row3], extraElement: Mine}})");
    // The joystick shows only while a finger is down.
    m_game->Object("Marks").Find("Joystick")->SetActive(true);
    Shoot("Widgets");
    m_game->Tap("UpgradeButton/Tile");
    Shoot("Widgets-Upgraded", 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, KitShots,
                         testing::Combine(testing::ValuesIn(SHAPES), testing::ValuesIn(LANGUAGES)), ShapeAndLanguage);

/// Every picture on one sheet, in the order in which a player meets them.
TEST(ContactSheet, OfEveryPicture) {
    if (OutputFolder().empty()) {
        GTEST_SKIP() << "PICTODUEL_SCREENSHOTS names no folder";
    }
    // Not used by name, but the resources and the image codec below need the engine that it
    // starts.
    const Testing::Harness harness;
    const YAML::Node entries = YAML::LoadFile(Platform::ProgramFolder() / "assets/Configs/Pictures.yaml");
    constexpr int CELL = 160;
    constexpr int GAP = 8;
    constexpr int COLUMNS = 8;
    // Rounds up, so a last row that is not full still gets its space: 17 pictures give (17 + 7) /
    // 8 = 3 rows.
    const int rows = (static_cast<int>(entries.size()) + COLUMNS - 1) / COLUMNS;
    // Each cell brings one gap with it and one more closes the far edge, which makes the width 8
    // times 168 plus 8, or 1352.
    Engine::Bitmap sheet = Engine::Bitmap::Filled(COLUMNS * (CELL + GAP) + GAP, rows * (CELL + GAP) + GAP,
                                                  Engine::Colour(0.96f, 0.94f, 0.9f, 1));
    int index = 0;
    for (const YAML::Node& entry : entries) {
        const std::string file = entry["filename"].as<std::string>();
        // The part before the first dot is the picture's ID: Cat.png would give Cat.
        const std::string id = file.substr(0, file.find('.'));
        const auto sprite = Engine::Resources::Load<Engine::Sprite>("Images/" + id);
        ASSERT_TRUE(sprite) << id;
        const Engine::Bitmap image = sprite->GetTexture()->Read();
        // The tenth picture, index 9, stands in column 1 of row 1, so both its left and its top
        // are 8 + 168 = 176.
        const int left = GAP + (index % COLUMNS) * (CELL + GAP);
        const int top = GAP + (index / COLUMNS) * (CELL + GAP);
        for (int y = 0; y < CELL; ++y) {
            for (int x = 0; x < CELL; ++x) {
                // Pictures are stored bottom row first.
                const int sourceY = (CELL - 1 - y) * image.height / CELL;
                // Takes one source pixel for each pixel of the cell, without blending. Width and
                // height are scaled apart, so a picture that is not square is stretched to fill
                // its cell.
                const std::size_t from = image.Offset(x * image.width / CELL, sourceY);
                // The sheet is stored bottom row first as well, so the distance from the top is
                // turned round. For an image 320 high, y = 0 reads row 159 * 320 / 160 = 318 and
                // lands at the cell's upper edge.
                const std::size_t to = sheet.Offset(left + x, sheet.height - 1 - (top + y));
                // Copies the four bytes of one pixel; the offsets count bytes, not pixels.
                std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(from), 4,
                            sheet.pixels.begin() + static_cast<std::ptrdiff_t>(to));
            }
        }
        ++index;
    }
    // The sheet depends on neither shape nor language, so it lies directly in the output folder,
    // which may not exist yet when this case runs alone.
    std::filesystem::create_directories(OutputFolder());
    std::ofstream(OutputFolder() / "Pictures.png", std::ios::binary)
        << Engine::Services::Get<Engine::ImageCodec>().EncodePng(sheet);
}

} // namespace
