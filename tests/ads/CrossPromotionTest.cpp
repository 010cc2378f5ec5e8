/*
 * Checks cross-promotion ads from the fetched list of locations to what the player sees: the boot
 * pop-up with its cached video, the home screen's tile and the banner. The constructor patches the
 * fixture before the game settles, so each boot reads the same ads. The peer's request log shows
 * whether a video was downloaded again or taken from the cache, and several tests restart the game
 * to check what the saved data and files carry over.
 */
#include "ads/promotion/CrossPromotion.h"
#include "ads/AdEvents.h"
#include "ads/promotion/CrossPromotionCache.h"
#include "ads/promotion/CrossPromotionDisplay.h"
#include "ads/promotion/CrossPromotionManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/CrossPromotionAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/save/Buckets.h"
#include "core/utils/Crypto.h"
#include "engine/io/Files.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "platform/files/DiskFileSystem.h"
#include "support/OnlineHarness.h"
#include "support/Player.h"

#include <filesystem>
#include <fstream>

namespace {

using testing::ElementsAre;

constexpr const char* POP_UP = "CrossPromotionPopUp";
constexpr const char* VIDEO_PATH = "content/house-ads/snorkelump.mp4";

/// The boot pop-up may show on every other boot; it shows the one video of the interstitial location, which a player
/// may close after three seconds. The banner location has a picture for its only ad. The home screen's tile shows a
/// picture for a second three times, pauses for two seconds and shows another picture.
constexpr const char* LOCATIONS = R"({
  "hits": {
    "boot_slot": {"object_type": "cross_promotion_ad", "location_id": "boot", "name": "slot", "status": "empty"},
    "popup_ad": {"object_type": "cross_promotion_ad", "location_id": "popup", "name": "snorkelump",
                 "status": "active", "video_url": "${address}content/house-ads/snorkelump.mp4",
                 "actioned_url": "https://snorkelump.example/"},
    "banner_ad": {"object_type": "cross_promotion_ad", "location_id": "banner", "name": "moonbloop",
                  "status": "active", "backup_image_url": "house-ads/moonbloop.jpg", "timer_ms": 2000,
                  "actioned_url": "https://moonbloop.example/"},
    "tile_first": {"object_type": "cross_promotion_ad", "location_id": "tile", "name": "first", "status": "active",
                   "backup_image_url": "house-ads/moonbloop.jpg", "timer_ms": 1000, "loop_count": 2},
    "tile_pause": {"object_type": "cross_promotion_ad", "location_id": "tile", "name": "pause", "status": "empty",
                   "timer_ms": 2000},
    "tile_second": {"object_type": "cross_promotion_ad", "location_id": "tile", "name": "second", "status": "active",
                    "backup_image_url": "house-ads/moonbloop.jpg", "timer_ms": 1000}
  },
  "helper_objects": {
    "boot": {"object_type": "cross_promotion_location", "name": "Boot", "show_ads": true,
             "custom_settings": {"bootsBeforeFirst": 0, "bootsBetween": 1}},
    "popup": {"object_type": "cross_promotion_location", "name": "Interstitial", "show_ads": true,
              "custom_settings": {"loopList": true, "delayBeforeClose": 3000}},
    "banner": {"object_type": "cross_promotion_location", "name": "Banner", "show_ads": true,
               "custom_settings": {"adsBeforeFirst": 0}},
    "tile": {"object_type": "cross_promotion_location", "name": "Ambient", "show_ads": true, "mute": true}
  }
})";

class CrossPromotionTest : public testing::Test {
protected:
    CrossPromotionTest() { m_game.peer.PatchFixture("cross-promotion", LOCATIONS); }

    // The file name contains the MD5 hash of the full address, the peer's own part included, and
    // must be formed just as the cache forms it.
    std::filesystem::path CachedVideo() const {
        const std::string url = m_game.peer.Address() + VIDEO_PATH;
        return m_game.DataFolder() / ("crossPromoCachedVideo" + Encryption::CalculateMD5Hash(url) + ".mp4");
    }

    // Settling is not enough, because the download may still be running then. The tests that need
    // the cached video start from here.
    [[nodiscard]] bool WaitForTheVideo() {
        return m_game.Settle() && m_game.RunUntil([this] { return exists(CachedVideo()); });
    }

    std::size_t VideoDownloads() const { return m_game.peer.Requests(VIDEO_PATH).size(); }

    Testing::OnlineHarness m_game{{.scene = "Boot"}};
    Engine::Tracked m_listener;
};

TEST_F(CrossPromotionTest, TheBootPopUpComesFromTheSecondLaunchOnWithItsCachedVideo) {
    ASSERT_TRUE(WaitForTheVideo());
    // The video was not in the cache when this first launch could have shown the pop-up, so there
    // is nothing to show yet.
    EXPECT_FALSE(m_game.IsShown(POP_UP));

    std::vector<std::string> shown;
    LmAds::AdEvents::CrossPromotionAdShown.Subscribe(&m_listener,
                                                     [&](const std::string& location) { shown.push_back(location); });
    // The boots rule counts in the save data: it lets the pop-up through on one boot in two.
    for (const bool expected : {true, false, true}) {
        // With no boots before the first and one between, the pop-up shows, is held back once and
        // shows again.
        m_game.Restart();
        m_game.Step(3);
        ASSERT_EQ(m_game.IsShown(POP_UP), expected);
        if (!expected) {
            continue;
        }
        // A second request is refused while the pop-up is already on screen.
        EXPECT_FALSE(Vovaduva::CrossPromotion()->TryShowCrossPromotionBootInterstitial());
        ASSERT_TRUE(m_game.WaitFor("CrossPromotionPopUp/Visual", 5));
        // The count runs on while the game stands still.
        Engine::Time::SetScale(0);
        // The delay of 3000 milliseconds gives the counts 3, 2 and 1, each for a second, and the
        // close button stays hidden until they are over.
        for (const char* seconds : {"3", "2", "1"}) {
            EXPECT_EQ(m_game.TextOf("CrossPromotionPopUp/Countdown"), seconds);
            EXPECT_FALSE(m_game.IsShown("CrossPromotionPopUp/Close"));
            m_game.Run(1);
        }
        m_game.Step();
        m_game.Tap("CrossPromotionPopUp/Close");
        ASSERT_TRUE(m_game.WaitUntilGone(POP_UP));
        // Restored before the next restart, so that the following boots run at normal speed.
        Engine::Time::SetScale(1);
    }
    // The boot location has only an empty slot, so the ad comes from the interstitial location and
    // is reported under that name, once for each of the two boots that showed it.
    EXPECT_THAT(shown, ElementsAre("Interstitial", "Interstitial"));
    // Three restarts later there is still only the first download.
    EXPECT_EQ(VideoDownloads(), 1);
}

TEST_F(CrossPromotionTest, TheTilePlaysEachAdAsOftenAsItLoopsAndHidesForAPause) {
    Testing::Player(m_game).SkipTutorial();
    ASSERT_TRUE(m_game.Settle());
    // A damaged save starts the list from its first ad.
    Vovaduva::Core()->SetInt(BucketCrossPromotion::LOCATION_INDEX, -5, "Ambient");
    m_game.Restart();
    EXPECT_FALSE(Engine::Application::RunsInBackground());
    ASSERT_TRUE(m_game.WaitFor("AmbientTile/Visual"));
    EXPECT_TRUE(Engine::Application::RunsInBackground());
    // Fetched after the restart, since the tile belongs to the scene of the current boot.
    const auto& tile = m_game.Get<LmCrossPromotion::CrossPromotion>("CrossPromotionAmbient");
    const auto shows = [&](const char* name) {
        return m_game.IsShown("AmbientTile/Visual") && tile.GetCurrentAdAnalyticName() == name;
    };
    const auto hides = [&] { return !m_game.IsShown("AmbientTile/Visual"); };

    EXPECT_TRUE(shows("first"));
    // A loop count of 2 means three plays of one second. The ad is still there at 2.8 seconds and
    // must be gone before 3.3.
    m_game.Run(2.8f);
    EXPECT_TRUE(shows("first"));
    ASSERT_TRUE(m_game.RunUntil(hides, 0.5f));
    // A pause is an entry of the list with its own name, although nothing is drawn for it.
    EXPECT_EQ(tile.GetCurrentAdAnalyticName(), "pause");
    // The pause lasts two seconds: the tile is still hidden after 1.7, and the second picture must
    // follow within another 0.6.
    m_game.Run(1.7f);
    EXPECT_TRUE(hides());
    ASSERT_TRUE(m_game.RunUntil([&] { return shows("second"); }, 0.6f));
    // The list has ended, and does not start again.
    ASSERT_TRUE(m_game.RunUntil(hides, 1.2f));
    m_game.Run(3);
    EXPECT_TRUE(hides());
}

TEST_F(CrossPromotionTest, ADamagedListOfVideosCountsAsEmptyAndIsReplaced) {
    ASSERT_TRUE(WaitForTheVideo());
    const std::filesystem::path list = m_game.DataFolder() / "crossPromoCachedList";
    // The list is damaged while the game is not running, so the game can neither overwrite it
    // first nor miss it at the start.
    m_game.Quit();
    std::ofstream(list) << "{\"https://";
    m_game.Start();

    // With the list unreadable the cache no longer knows its video, so it downloads it a second
    // time although the file is still there.
    ASSERT_TRUE(m_game.WaitForRequests(VIDEO_PATH, 2));
    // The new list may be written some time after the download, so it is read again until it
    // parses and names the video. A missing or unfinished file just means another try.
    ASSERT_TRUE(m_game.RunUntil([&] {
        const Json::Value saved = JsonSerializer::JsonDecode(Engine::Files().Read(list).value_or(""));
        const auto* entries = saved.If<Json::Table>();
        return entries && entries->Find(m_game.peer.Address() + VIDEO_PATH);
    }));
    m_game.Restart();
    ASSERT_TRUE(m_game.Settle());
    // The count stays at two because this boot finds the video through the repaired list.
    EXPECT_EQ(VideoDownloads(), 2);
}

TEST_F(CrossPromotionTest, AnExpiredVideoWhoseFileStaysIsDeletedByALaterCleanOut) {
    ASSERT_TRUE(WaitForTheVideo());
    LmCrossPromotion::CrossPromotionCache cache;
    cache.Init();
    const std::string url = m_game.peer.Address() + VIDEO_PATH;
    // Eight days, in milliseconds, takes the cached video past its expiry.
    m_game.SkipTime(std::int64_t{8} * 24 * 3600 * 1000);
    // The flag is shared with the callback because the file system that holds it may outlive this
    // function.
    const auto diskWorks = std::make_shared<bool>(false);
    Engine::Services::Provide<Engine::FileSystem>(
        std::make_shared<Platform::DiskFileSystem>([diskWorks] { return *diskWorks; }));

    // The disk refuses the deletion, so the entry has to stay in the cache. Dropping it would
    // leave a file that no later clean-out could find.
    cache.CleanOutDates();
    EXPECT_TRUE(exists(CachedVideo()));
    EXPECT_TRUE(cache.GetVideoPath(url));
    *diskWorks = true;
    cache.CleanOutDates();
    EXPECT_FALSE(exists(CachedVideo()));
    EXPECT_FALSE(cache.GetVideoPath(url));
}

TEST_F(CrossPromotionTest, ABannerReportsOnceHowItsPlayEnded) {
    ASSERT_TRUE(m_game.Settle());
    // The test uses its own manager and display, so it decides when a banner plays. The display
    // gets a pointer to the manager and is declared after it, so it is destroyed first.
    LmCrossPromotion::CrossPromotionManager manager;
    manager.Initialise();
    // The new manager needs time to fetch its locations before a banner can be offered.
    ASSERT_TRUE(m_game.Settle());
    LmCrossPromotion::CrossPromotionDisplay display;
    display.Initialise(Engine::Scenes::FindComponent<LmCrossPromotion::CrossPromotionInterface>(), &manager);

    std::vector<std::string> heard;
    // Makes a callback that adds its word to the list, so both the kind and the number of reports
    // can be checked.
    const auto note = [&heard](const char* what) { return [&heard, what] { heard.emplace_back(what); }; };
    ASSERT_TRUE(display.CanShowCrossPromotionBanner());
    display.ShowCrossPromotionBanner(note("played"), note("failed"));
    ASSERT_TRUE(m_game.WaitFor("CrossPromotionBanner/Visual", 10));
    // The picture is set to stay for 2000 milliseconds, after which the banner goes by itself and
    // reports that it has played.
    ASSERT_TRUE(m_game.WaitUntilGone("CrossPromotionBanner", 5));
    EXPECT_THAT(heard, ElementsAre("played"));

    // Offline nothing plays, and only the failure is reported.
    m_game.SetOnline(false);
    display.ShowCrossPromotionBanner(note("played"), note("failed"));
    m_game.Step(2);
    EXPECT_FALSE(m_game.IsShown("CrossPromotionBanner"));
    // One new entry means that the failure was reported once and that "played" did not come with
    // it.
    EXPECT_THAT(heard, ElementsAre("played", "failed"));
}

} // namespace
