/*
 * Plays ads stage by stage and checks what is on the screen, which events come and which touches
 * reach the analytics. Pictures and videos follow the game's clock, which the tests move with Run
 * and Step, while pages run in real time and are waited for with WaitForPage. The buttons over a
 * page are found by pixel colour and tapped by position, the game's own by object name. Touches
 * reads back the recorded cells, and ExpectNothingLeftBehind looks for leftover objects once an ad
 * has ended.
 */
#include "HouseAdsTest.h"

#include "ads/house/display/TouchCounterRecorder.h"
#include "ads/house/display/XPromoHTMLState.h"
#include "core/utils/Crypto.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/media/VideoPlayer.h"
#include "engine/media/WebEngine.h"
#include "engine/media/WebView.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"

#include <fmt/format.h>
#include <thread>

namespace {

using Engine::Vector2;
using testing::ElementsAre;

/// The cells that were touched, as "cell:count ".
std::string Cells(const std::string& base64) {
    // Holds one byte per cell, so a byte's position is its cell's number.
    const std::string counts = Base64::Decode(base64).value();
    std::string cells;
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        // The cast prints a number where a char would print a character. The leading space lets
        // Touches append the cells directly, as in "1.0 5:1 42:1".
        cells += counts[cell] != 0 ? fmt::format(" {}:{}", cell, static_cast<int>(counts[cell])) : "";
    }
    return cells;
}

class HouseAdStageTest : public HouseAdsTest {
protected:
    // Where the page's buttons are on the screen.
    static constexpr Vector2 SKIP{47, 913};
    // The screen is 540 by 960 with y counted downwards, and the buttons sit 47 from its edges:
    // 540 - 47 = 493 and 960 - 47 = 913.
    static constexpr Vector2 CLOSE{493, 913};
    static constexpr Vector2 INFO{493, 47};

    using HouseAdsTest::HouseAdsTest;

    /// Each "ad_touches" event, as "stage.partition" followed by its cells.
    std::vector<std::string> Touches() {
        std::vector<std::string> touches;
        for (const Json::Table& event : EventsWith("app_ad_stage_index")) {
            // Without data the event is still listed, with no cells after its partition.
            const auto* data = Json::Find<std::string>(event, "app_ad_data");
            touches.push_back(fmt::format("{}.{}{}", *Json::Find<int>(event, "app_ad_stage_index"),
                                          *Json::Find<int>(event, "app_ad_partition_index"), Cells(data ? *data : "")));
        }
        // Batches travel side by side and may overtake one another.
        std::ranges::sort(touches);
        return touches;
    }

    bool Shows(Vector2 point, std::uint32_t rgb) {
        const auto shown = Engine::ToBytes(m_app.Screenshot().At(static_cast<int>(point.x), static_cast<int>(point.y)));
        // The shifts bind tighter than the &, so 0xFFC9DE becomes 255, 201, 222. A channel may be
        // off by up to 13.
        const glm::ivec3 wanted(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
        return glm::all(glm::lessThan(glm::abs(glm::ivec3(shown[0], shown[1], shown[2]) - wanted), glm::ivec3(14)));
    }

    /// A page runs in real time, in a process of its own. The game's clock stands still meanwhile.
    [[nodiscard]] bool WaitForPage(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            // Two frames of no length let the game take in what the page sent without moving its
            // countdowns or the load timeout.
            m_app.Step(2, 0);
        }
        return true;
    }

    /// The page has loaded once the game has given it its info button, the last of its overlay.
    [[nodiscard]] bool WaitForOverlay(std::uint32_t pageColour) {
        m_app.Run(0.2f);
        // The first point lies between the two lower buttons, where the page's own colour shows
        // through.
        return WaitForPage([&] { return Shows({270, 950}, pageColour) && Shows(INFO - Vector2(0, 4), 0xFFFFFF); });
    }

    /// Taps a page's button until it answers, which it does once its countdown is over.
    [[nodiscard]] bool TapUntil(Vector2 point, const std::function<bool()>& condition) {
        return WaitForPage([&] {
            // Asked before tapping, so no more taps follow once the condition holds. The false
            // after a tap makes WaitForPage step the game and come round again.
            if (condition()) {
                return true;
            }
            Engine::Input::ReportPress(0, point);
            Engine::Input::ReportRelease(0, point);
            return false;
        });
    }

    /// Shows a page with a blue background.
    void ShowPage(const std::string& body, std::vector<Stage> stages = {{.url = "page.html", .close = 1000}}) {
        // The page is on the server before the plan that names it. Stages passed in have to
        // include page.html for the body to be seen.
        m_app.peer.SetContent("page.html", "<!DOCTYPE html><body style='background: #00F'>" + body);
        Plan({{"page", std::move(stages)}});
        ShowInterstitial();
    }

    void ExpectNothingLeftBehind() {
        for (const char* name :
             {"Image State GB", "Video State GB", "AdWebView", "ClickThrough", "Background", "DurationCounter"}) {
            EXPECT_FALSE(m_app.IsShown(name)) << name;
        }
    }
};

// The cells form 5 columns and 10 rows, numbered from the lower left, while TapAt counts y from
// the top. On 1000 by 2000, (500, 1000) is column 2, row 5: cell 5 * 5 + 2 = 27. (999, 1999) is in
// the lower right cell, 4. (0, 0) turns into y = 2000, just past the top row, and is not counted.
TEST(HouseAdHeatMap, CountsOnlyWhatIsOnTheScreenAndWrapsRound) {
    Testing::Harness app({.screenSize = {1000, 2000}});
    const auto map = Engine::SceneObject::Create("Map")->AddComponent<LmXPromo::TouchCounterRecorder>();
    map->StartHeatMap(false);
    for (const Vector2& point : {Vector2(999, 1999), Vector2(0, 0), Vector2(500, 1000)}) {
        app.TapAt(point);
    }
    map->StopHeatMap();
    // Comes after the stop, so cell 27 stays at 1.
    app.TapAt({500, 1000});
    EXPECT_EQ(Cells(map->GetBase64()), " 4:1 27:1");

    // Starting again clears the counts. With true, taps are not picked up and UpdateCounter alone
    // counts; it takes y from the bottom, so (100, 300) is column 0, row 1: cell 5.
    map->StartHeatMap(true);
    app.TapAt({500, 1000});
    // -1 and 1000 are just outside the width, and 1e30 does not fit an int; none of the three may
    // reach a cell.
    for (const float x : {100.0f, -1.0f, 1000.0f, 1e30f}) {
        map->UpdateCounter(x, 300);
    }
    // A count is one byte, so 258 touches leave 258 - 256 = 2.
    for (int i = 0; i < 258; ++i) {
        map->UpdateCounter(0, 0);
    }
    EXPECT_EQ(Cells(map->GetBase64()), " 0:2 5:1");
}

TEST_F(HouseAdStageTest, APictureCountsDownLeadsToItsPageAndCloses) {
    // Closing ends the whole ad and not just the stage, so the video is never reached and no
    // touches of a stage 2 are expected.
    Plan({{"picture", {{.skip = 999, .close = 3500}, {.url = VIDEO, .close = 1000}}}});
    ShowInterstitial();
    // The countdown has to go on even when the game's time scale is 0.
    Engine::Time::SetScale(0);
    EXPECT_FALSE(m_app.IsShown("SkipButton"));
    // Read after 0.5, 1.5 and 2.5 seconds, when 3, 2 and 1 of the 3.5 seconds are left.
    for (const char* seconds : {"3", "2", "1"}) {
        m_app.Run(0.5f);
        EXPECT_EQ(m_app.TextOf("CloseButton/Seconds"), seconds);
        EXPECT_FALSE(m_app.IsShown("CloseButton/Button"));
        m_app.Run(0.5f);
    }
    EXPECT_TRUE(Shows({270, 200}, 0xE4DAFF));

    // Column 0 in the second row from the bottom is cell 5. The call to action lies in cell 42 and
    // the close button in cell 4.
    m_app.TapAt({100, 800});
    for (int visit = 0; visit < 2; ++visit) {
        m_app.Tap("CallToAction/Button");
        ASSERT_TRUE(WaitForPage([&] { return m_app.IsShown("ClickThrough/Unreachable"); }));
        m_app.Tap("ClickThrough/Done");
    }
    m_app.Tap("InfoButton/Button");
    m_app.Tap("InfoButton/Policy");
    m_app.Step();
    EXPECT_THAT(m_app.OpenedUrls(), ElementsAre("https://pictoduel.example/privacy"));

    m_app.Tap("CloseButton/Button");
    EXPECT_THAT(m_events, ElementsAre("started", "clicked", "clicked", "finished"));
    ExpectNothingLeftBehind();
    // A call to action stops the counting, and coming back from the privacy page starts it afresh.
    EXPECT_THAT(Touches(), ElementsAre("1.0 5:1 42:1", "1.1 5:1 42:1", "1.2 4:1"));
}

TEST_F(HouseAdStageTest, EachStageEndsOnceByItsOwnSkipOrTimeLimit) {
    m_app.peer.SetContent("damaged.png", "not a picture");
    // The video is left by its skip button, the picture by its time limit although it could be
    // skipped, and the damaged file by its time limit without failing the ad.
    Plan(
        {{"three",
          {{.url = VIDEO, .skip = 1000}, {.skip = 1000, .duration = 2000}, {.url = "damaged.png", .duration = 2000}}}});
    ShowInterstitial();
    m_app.Run(0.5f);
    EXPECT_TRUE(Shows({270, 20}, 0xFFDF9E));
    // Two crops taken half a second apart have to differ, or the video is standing still.
    const Engine::Bitmap before = m_app.Screenshot().Crop(100, 350, 340, 300);
    m_app.Run(0.5f);
    EXPECT_TRUE(m_app.Screenshot().Crop(100, 350, 340, 300).pixels != before.pixels);

    m_app.Tap("AudioButton/Button");
    EXPECT_TRUE(m_app.Get<Engine::VideoPlayer>("Video Player GB").IsMuted());
    m_app.Tap("SkipButton/Button");
    // Counted from the skip, the picture is still up at 1.9 of its 2 seconds. At 3.9 the damaged
    // stage has 0.1 left, and at 4.1 the ad is over.
    m_app.Run(1.9f);
    EXPECT_TRUE(m_app.IsShown("Image URL GB"));
    m_app.Run(2);
    EXPECT_THAT(m_events, ElementsAre("started"));
    m_app.Run(0.2f);
    EXPECT_THAT(m_events, ElementsAre("started", "finished"));
    ExpectNothingLeftBehind();
    // The skip button is in cell 0 and the audio button in cell 45. Stages that were not touched
    // are reported too.
    EXPECT_THAT(Touches(), ElementsAre("1.0 0:1 45:1", "2.0", "3.0"));
}

TEST_F(HouseAdStageTest, ThePlayableIsPlayedByPointerAndSurvivesItsCallToAction) {
    Plan({{"playable", {{.url = PLAYABLE, .skip = 50'000, .close = 1000}}}});
    ShowInterstitial();
    ASSERT_TRUE(WaitForOverlay(0xFFC9DE));
    ASSERT_TRUE(WaitForPage([&] { return Shows({200, 310}, 0xFF7FA5); }));
    // Far too early for a skip of 50 seconds: the tap is counted in cell 0 but does not end the
    // stage.
    m_app.TapAt(SKIP);
    m_app.TapAt({270, 500});
    // Wherever the second macaron was dropped, it covers one end of the first.
    ASSERT_TRUE(WaitForPage([&] { return Shows({170, 375}, 0x8EDFB4) || Shows({370, 375}, 0x8EDFB4); }));

    m_app.TapAt({270, 130});
    ASSERT_TRUE(WaitForPage([&] { return m_app.IsShown("ClickThrough"); }));
    m_app.Tap("ClickThrough/Done");
    // "started" and "clicked" are there already, so a third event means that the ad has ended.
    ASSERT_TRUE(TapUntil(CLOSE, [&] { return m_events.size() > 2; }));
    EXPECT_THAT(m_events, ElementsAre("started", "clicked", "finished"));
    ExpectNothingLeftBehind();
    // One batch belongs to the call to action and one to the end. Counting stopped at the first,
    // so the second repeats its counts and lacks cell 4, the close button.
    EXPECT_THAT(Touches(), ElementsAre("1.0 0:1 22:1 42:1", "1.1 0:1 22:1 42:1"));
}

TEST_F(HouseAdStageTest, APageIsSkippedByItsButtonAndIsNotHeardAfterItsEnd) {
    // Sends all its messages at once when ready. The first skip_ad ends the stage, and those after
    // it must do nothing: a second skip would pass over the picture, and cta_clicked would add a
    // "clicked".
    m_app.peer.SetContent("eager.html", R"(<script>mraid.addEventListener('ready', () => {
        for (const message of ['unknown', 'mouse_down?key=x', 'skip_ad', 'skip_ad', 'cta_clicked', 'close_ad']) {
            webkit.messageHandlers.host.postMessage('message://' + message);
        }})</script>)");
    ShowPage("", {{.url = "page.html", .skip = 1000}, {.url = "eager.html"}, {.duration = 1000}});
    ASSERT_TRUE(WaitForOverlay(0x0000FF));
    m_app.TapAt(INFO);
    ASSERT_TRUE(WaitForPage([&] { return !m_app.OpenedUrls().empty(); }));

    // The next stage has an AdWebView too, so the name cannot tell that this one is gone. The
    // reference turns false when its object is destroyed.
    const Engine::Ref<Engine::SceneObject> first = &m_app.Object("AdWebView");
    ASSERT_TRUE(TapUntil(SKIP, [&] { return !first; }));
    ASSERT_TRUE(WaitForPage([&] { return m_app.IsShown("Image State GB"); }));
    m_app.Run(1.1f);
    EXPECT_THAT(m_events, ElementsAre("started", "finished"));
    EXPECT_EQ(Touches().size(), 3);
}

TEST_F(HouseAdStageTest, ACreativeGetsAnAnswerToEveryMraidCallAndBuildsItsButtons) {
    const auto creative = Engine::Resources::Load<Engine::TextAsset>("Pages/EveryMraidCall");
    ASSERT_TRUE(creative);
    m_app.peer.SetContent("creative.html", creative->Text());
    Plan({{"creative", {{.url = "creative.html"}}}});
    ShowInterstitial();
    std::map<std::string, std::string> seen;
    m_app.Get<Engine::WebView>("AdWebView")
        .MessageReceived.Subscribe(&m_listener, [&](const Engine::WebMessage& message) {
            // The creative reports each result under a name, with its value in Base64. A value
            // that cannot be decoded becomes "?", so the comparison below fails and shows which
            // one it was.
            const std::string* name = message.arguments.Find("name");
            const std::string* value = message.arguments.Find("value");
            if (message.path == "seen" && name) {
                seen[*name] = value ? Base64::Decode(*value).value_or("?") : "";
            }
        });
    // "built" has to be the creative's last report, because the whole map is compared after it.
    ASSERT_TRUE(WaitForPage([&] { return seen.contains("built"); }));

    // The ad fills the view, which fills the screen.
    const std::string size = R"("width":540,"height":960)";
    // Doubled braces print as one, so this gives {"x":0,"y":0,"width":540,"height":960}.
    const std::string rect = fmt::format(R"({{"x":0,"y":0,{}}})", size);
    // The values are compared as text, so the order of the keys matters as well.
    const std::map<std::string, std::string> expected = {
        {"basics", R"({"version":"2.0","state":"default","placementType":"interstitial","isViewable":true})"},
        {"supports", R"(["inlineVideo"])"},
        {"sizes", fmt::format(R"({{"maxSize":{{{}}},"currentPosition":{},"defaultPosition":{}}})", size, rect, rect)},
        {"screenSize", fmt::format("{{{}}}", size)},
        {"expandProperties", fmt::format(R"([{{{0},"useCustomClose":false,"isModal":true}},)"
                                         R"({{"width":300,"height":250,"useCustomClose":true,"isModal":true}},)"
                                         R"({{"width":300,"height":250,"useCustomClose":false,"isModal":true}}])",
                                         size)},
        {"resizeProperties",
         fmt::format(R"([{{{},"offsetX":0,"offsetY":0,"customClosePosition":"top-right","allowOffscreen":true}},)"
                     R"({{"width":320,"height":50,"offsetX":0,"offsetY":10,)"
                     R"("customClosePosition":"center","allowOffscreen":true}}])",
                     size)},
        {"orientationProperties", R"([{"allowOrientationChange":false,"forceOrientation":"portrait"},)"
                                  R"({"allowOrientationChange":true,"forceOrientation":"none"}])"},
        // What an interstitial cannot do, and properties that are not valid, are told as errors in the order made.
        {"errors",
         R"(["setExpandProperties","expand","expand","setResizeProperties","setResizeProperties","resize",)"
         R"("setOrientationProperties","playVideo","storePicture","createCalendarEvent","addEventListener"])"},
        {"threw", "[]"},
        {"built", ""},
    };
    EXPECT_EQ(seen, expected);

    // The creative's own button, beside its label.
    constexpr Vector2 PLAY{150, 566};
    ASSERT_TRUE(WaitForOverlay(0x0000FF));
    EXPECT_TRUE(Shows(PLAY, 0x00AA00));
    m_app.TapAt(PLAY);
    ASSERT_TRUE(WaitForPage([&] { return m_events.size() > 1; }));
    EXPECT_THAT(m_events, ElementsAre("started", "clicked"));
}

TEST_F(HouseAdStageTest, APageReachesNoLocalFile) {
    m_app.Restart();
    ASSERT_TRUE(Engine::Files().Write(m_app.DataFolder() / "secret.js", "window.secret = 1;"));
    // If this file did not exist, the page could not read it in any case and the test would prove
    // nothing.
    ASSERT_TRUE(Engine::Files().Exists(m_app.DataFolder() / "preferences"));
    // Tries two script addresses and three requests. onloadend follows a failure as well as a
    // success, so each promise settles; the page then turns red if anything was read and green if
    // not.
    const std::string page = R"(<script src="file://FOLDER/secret.js"></script><script src="../secret.js"></script>
        <script>
        const read = (address) => new Promise((resolve) => {
            const request = new XMLHttpRequest();
            request.onloadend = () => resolve(request.responseText);
            request.open('GET', address);
            request.send();
        });
        Promise.all(['file://FOLDER/preferences', '../preferences', 'FOLDER/preferences'].map(read)).then((texts) => {
            document.body.style.background = window.secret || texts.some((text) => text) ? '#F00' : '#0F0';
        });
        </script>)";
    ShowPage(Engine::Strings::ReplaceAll(page, "FOLDER", m_app.DataFolder().string()));
    m_app.Run(0.2f);
    // Either colour ends the wait. Green instead of the initial blue shows that the script ran to
    // its end.
    ASSERT_TRUE(WaitForPage([&] { return Shows({270, 480}, 0x00FF00) || Shows({270, 480}, 0xFF0000); }));
    EXPECT_TRUE(Shows({270, 480}, 0x00FF00));
}

TEST_F(HouseAdStageTest, APageThatNeverLoadsFailsTheShowing) {
    ShowPage("<script>for (const end = Date.now() + 20000; Date.now() < end;) {}</script>");
    // The page blocks itself for 20 real seconds, but the timeout runs on the game's clock: this
    // frame stops 0.1 seconds short of it and the next goes 0.1 beyond.
    m_app.Step(1, LmXPromo::XPromoHTMLState::LOAD_TIMEOUT_SECONDS - 0.1f);
    EXPECT_THAT(m_events, ElementsAre("started"));
    m_app.Step(1, 0.2f);
    EXPECT_THAT(m_events, ElementsAre("started", "failed: No message"));
    ExpectNothingLeftBehind();
}

TEST_F(HouseAdStageTest, WithoutItsModuleAStageFailsAndTheNextAdIsChosen) {
    struct NoWebEngine : Engine::WebEngine {
        std::unique_ptr<Engine::WebPage> OpenPage(glm::ivec2, Engine::WebPageListener&) override { return nullptr; }
    };
    struct NoDecoder : Engine::VideoDecoder {
        std::unique_ptr<Engine::VideoFile> Open(const std::filesystem::path&) override { return nullptr; }
    };
    Engine::Services::Provide<Engine::WebEngine>(std::make_shared<NoWebEngine>());
    Engine::Services::Provide<Engine::VideoDecoder>(std::make_shared<NoDecoder>());
    // The page bids more and is tried first; once it has failed, the second show gets the video.
    Plan({{"page", {{.url = PLAYABLE}}}, {"video", {{.url = VIDEO, .duration = 1000}}}});
    ShowInterstitial();
    ShowInterstitial();
    EXPECT_THAT(m_events, ElementsAre("started", "failed: No message", "started", "failed: No message"));
    ExpectNothingLeftBehind();
}

class HouseAdStorePageTest : public HouseAdStageTest {
protected:
    // The harness takes its configuration when it is built, so the store page has to go through
    // the constructor.
    HouseAdStorePageTest() : HouseAdStageTest({.configuration = "houseAds: {storePage: 'https://store.example/'}"}) {}
};

TEST_F(HouseAdStorePageTest, EachCallToActionOpensTheStorePageOnceAndComingBackReturnsToTheAd) {
    // Set before ShowPage, which writes it into the plan. Neither this address nor the one the
    // page asks for may be opened.
    m_clickUrl = "file:///etc/hostname";
    ShowPage("<script>onclick = () => mraid.open('https://elsewhere.example/')</script>");
    for (std::size_t clicks = 1; clicks <= 2; ++clicks) {
        ASSERT_TRUE(WaitForPage([&] { return !m_app.IsShown("AdWebView/Spinner"); }));
        ASSERT_TRUE(WaitForOverlay(0x0000FF));
        m_app.TapAt({270, 480});
        // The events are "started" and one "clicked" per tap, so a size above clicks means that
        // this tap has been answered.
        ASSERT_TRUE(WaitForPage([&] { return m_events.size() > clicks && !m_app.IsShown("ClickThrough"); }));
        EXPECT_EQ(m_app.OpenedUrls(), std::vector<std::string>(clicks, "https://store.example/"));
    }
    EXPECT_TRUE(Testing::WasLogged("It is not a web address"));
}

} // namespace
