/*
 * Tests two download caches against a server that each test owns: WebResourcesManager, which
 * stores files and reports to a delegate, and WebImage, which makes textures and answers from
 * memory, disk or network. Callbacks put short words into m_heard, and the tests drain it either
 * at once, to show that an answer came without a frame passing, or after the web client has gone
 * idle. Stopping the server and restarting the game show which copy gave the answer, and SkipTime,
 * in milliseconds, lets stored files age.
 */
#include "core/behaviours/BaseBehaviour.h"
#include "core/behaviours/CoroutineHelper.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/web/ContentAddress.h"
#include "engine/io/Files.h"
#include "engine/io/WebClient.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "records/settings/GameSettings.h"
#include "records/settings/ServiceSettings.h"
#include "support/Harness.h"
#include "tools/server/StandInServer.h"

#include <fmt/format.h>

namespace {

using Engine::Files;
using testing::ElementsAre;
using testing::IsEmpty;

/// A game whose content address is a server of its own. Whatever is reported lands in `m_heard`.
class ContentTest : public testing::Test, public Engine::Tracked {
protected:
    // Empties the list as it reads it, so a check sees only what came since the one before.
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

    std::vector<std::string> HeardOnceIdle() {
        EXPECT_TRUE(m_game.RunUntil([] { return !Engine::Services::Get<Engine::WebClient>().IsBusy(); }));
        // The client is idle before the callbacks have necessarily run; a few more frames let the
        // work behind a transfer finish.
        m_game.Step(3);
        return Heard();
    }

    // The order of these members matters: the game takes the server's address and certificate when
    // it is built, and it is destroyed first, while the server and the list still exist.
    std::vector<std::string> m_heard;
    StandIn::Server m_server;
    Testing::Harness m_game{
        {.configuration = fmt::format("{{network.trustedCertificate: {}, server.contentAddress: {}}}",
                                      m_server.CertificatePath().string(), m_server.ContentAddress())}};
};

class WebResourcesTest : public ContentTest, public WebResourcesManager::IDelegate {
protected:
    WebResourcesTest() {
        m_server.SetContent("ads/a.png", "bytes");
        m_cache.emplace().Initialise();
    }

    void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) override {
        m_heard.push_back(resourceId + (succeeded ? " ok" : " failed"));
    }

    // Optional, so that emplace can put a new manager in its place, which reads the stored list
    // again as after a new start.
    std::optional<WebResourcesManager> m_cache;
};

TEST_F(WebResourcesTest, AFileIsDownloadedOnceAndOutlivesTheServerAndACrash) {
    m_cache->CacheResource("ads/a.png?v=2", "first", this);
    // A request for a file that is still on its way fails at once, which is why "second failed"
    // comes before "first ok".
    m_cache->CacheResource("ads/a.png?v=2", "second", this);
    m_cache->CacheResource("", "empty", this);
    EXPECT_THAT(HeardOnceIdle(), ElementsAre("second failed", "empty failed", "first ok"));
    EXPECT_EQ(m_server.Requests().size(), 1);

    m_server.Stop();
    m_game.Options().scene = "Boot";
    // A kill leaves no time to save on the way out, so the list of files must already be on the
    // disk.
    m_game.KillAndRestart();
    Vovaduva::Core()->CacheResource("ads/a.png?v=2", "again", this);
    EXPECT_THAT(Heard(), ElementsAre("again ok"));
    const auto file = Vovaduva::Core()->GetCachedResource("ads/a.png?v=2").value();
    EXPECT_THAT(file.string(), testing::ContainsRegex("/WebResourcesCachedData/[0-9A-F]{32}\\.png\\?v=2$"));
    EXPECT_EQ(Files().Read(file), "bytes");

    ASSERT_TRUE(Files().Remove(file));
    EXPECT_FALSE(Vovaduva::Core()->IsResourceCached("ads/a.png?v=2"));
}

TEST_F(WebResourcesTest, AFailedDownloadIsTriedAgainAndAnUnusedFileExpires) {
    // The 404 answers one request; the next gets the real file, which shows that a failure is not
    // remembered.
    m_server.AddScript("", {.status = 404});
    for (const char* outcome : {"a failed", "a ok"}) {
        m_cache->CacheResource("ads/a.png", "a", this);
        EXPECT_THAT(HeardOnceIdle(), ElementsAre(outcome));
    }
    m_cache->SetExpireDate(100);
    // The waits add up to 300 seconds, yet the file outlives the second one: asking with true
    // renews its time, so only the idle time since the last use counts. Exactly 100 seconds is
    // still within the limit.
    for (const int idleSeconds : {99, 100, 101}) {
        m_game.SkipTime(std::int64_t{idleSeconds} * 1000);
        m_cache->RemoveExpiredResources();
        EXPECT_EQ(m_cache->IsResourceCached("ads/a.png", true), idleSeconds <= 100);
    }
}

TEST_F(WebResourcesTest, TextFromTheServerChoosesNeitherHostNorFolder) {
    // Leading slashes go, so the text stays a path below the content address. The space becomes
    // %20, and the escape already there is not escaped again.
    EXPECT_EQ(ContentAddress("//evil.test/a b%20c"), m_server.ContentAddress() + "evil.test/a%20b%20c");
    m_cache->CacheResource("ads/a.png?to=/x/y", "a", this);
    EXPECT_THAT(HeardOnceIdle(), ElementsAre("a ok"));
    const auto file = m_cache->GetCachedResource("ads/a.png?to=/x/y").value();
    EXPECT_EQ(file.extension(), ".png?to=_x_y");

    const auto list = m_game.DataFolder() / "WebResourcesCachedList";
    // Puts a file exactly where the format "/x" would lead, so the lookup below has to turn the
    // entry down for its format and not for want of a file.
    ASSERT_TRUE(Files().Write(file.parent_path() / file.stem().concat(".") / "x", "bait"));
    ASSERT_TRUE(Files().Write(list, R"({"ads/a.png?to=/x/y": {"format": "/x", "timeStamp": "1"}})"));
    m_cache.emplace().Initialise();
    EXPECT_FALSE(m_cache->GetCachedResource("ads/a.png?to=/x/y"));

    // An entry that is not a table makes Initialise delete the whole list.
    ASSERT_TRUE(Files().Write(list, R"({"a": 1})"));
    m_cache.emplace().Initialise();
    EXPECT_FALSE(Files().Exists(list));
}

class WebImageTest : public ContentTest {
protected:
    WebImageTest() { m_server.SetContent("picture", m_png); }

    WebImage::SuccessCallback OnSuccess() {
        return [this](const WebImage::ServerImage& image) {
            m_texture = image.texture;
            // Only a picture from memory counts as cached here; one read from disk is "loaded",
            // like a download.
            m_heard.emplace_back(image.isCached ? "from memory" : "loaded");
        };
    }
    WebImage::FailedCallback OnFailure() {
        return [this](const std::string& error) { m_heard.push_back(error); };
    }
    void Request(std::string_view path = "picture", float timeout = WebImage::NO_TIMEOUT) {
        WebImage::Request(ContentAddress(path), OnSuccess(), OnFailure(), nullptr, "test", timeout);
    }
    static std::vector<std::filesystem::path> CacheFiles() { return Files().List(Engine::Application::CacheFolder()); }

    // Needs the codec service, so the game in the base class must be up first. It is ready before
    // the constructor body hands it to the server.
    const std::string m_png =
        Engine::Services::Get<Engine::ImageCodec>().EncodePng(Engine::Bitmap::Filled(3, 2, {1, 0, 0, 1}));
    std::shared_ptr<const Engine::Texture> m_texture;
};

TEST_F(WebImageTest, APictureComesFromTheServerThenFromMemoryThenFromDiskUntilItIsStale) {
    Request();
    Request();
    ASSERT_THAT(HeardOnceIdle(), ElementsAre("loaded", "loaded"));
    EXPECT_TRUE(m_texture->Read().At(2, 1).IsCloseTo({1, 0, 0, 1}));
    Request();
    EXPECT_THAT(Heard(), ElementsAre("from memory"));

    m_server.Stop();
    m_game.KillAndRestart();
    // After 4,315 seconds the file on disk is still used; five seconds later it is stale, and the
    // request goes to the stopped server.
    m_game.SkipTime(4'315'000);
    Request();
    EXPECT_THAT(Heard(), ElementsAre("loaded"));

    // Gives up the texture, so that no copy in memory can answer for the stale file.
    m_texture.reset();
    m_game.SkipTime(5000);
    Request();
    EXPECT_THAT(HeardOnceIdle(), ElementsAre(testing::HasSubstr("connect")));

    m_game.Options().scene = "Framework";
    m_game.KillAndRestart();
    const auto settings = Vovaduva::GameSettings()->GetGameSettings();
    settings->webImageSettings = std::make_shared<WebImageSettings>();
    // A day in milliseconds. The file, a little over 72 minutes old, counts as fresh again, so
    // going stale had not deleted it.
    settings->webImageSettings->imageCacheTimeout = 86'400'000;
    Request();
    EXPECT_THAT(Heard(), ElementsAre("loaded"));
}

TEST_F(WebImageTest, FailuresAreReportedOnceAndCacheNothing) {
    // Starts with a correct PNG signature, so the failure has to come from decoding the rest.
    m_server.SetContent("garbage", "\x89PNG\r\n\x1A\nnot really");
    Request("absent");
    EXPECT_THAT(HeardOnceIdle(), ElementsAre("HTTP status 404"));
    Request("garbage");
    EXPECT_THAT(HeardOnceIdle(), ElementsAre("The file is not a picture"));

    m_server.AddScript("", {.hold = true});
    Request("picture", 1);
    m_game.Run(0.9f);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(HeardOnceIdle(), ElementsAre("timeout"));
    EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(WebImageTest, ABadCacheFileIsDownloadedAgain) {
    const auto file = Engine::Application::CacheFolder() /
                      fmt::format("CACHE{}", WebImage::GetHashCodeInt64(ContentAddress("picture")));
    ASSERT_TRUE(Files().Write(file, "damaged"));
    Request();
    EXPECT_THAT(HeardOnceIdle(), ElementsAre("loaded"));
    // The cache holds the bytes as they were sent, not a picture encoded anew.
    EXPECT_EQ(Files().Read(file), m_png);
}

TEST_F(WebImageTest, AnOwnerDestroyedInMidDownloadHearsNothingAndTheCacheStillFills) {
    const auto owner = Engine::SceneObject::Create("Owner")->AddComponent<BaseBehaviour>();
    const auto onProgress = [this](const ProgressResponse&) { m_heard.emplace_back("progress"); };
    owner->ImageRequest(ContentAddress("picture"), OnSuccess(), OnFailure(), onProgress, "test");
    // Made without the owner but under the same key, "test"; its failure is not heard either.
    Request("absent");
    owner->Object().DestroyNow();
    EXPECT_THAT(HeardOnceIdle(), IsEmpty());
    EXPECT_EQ(CacheFiles().size(), 1);
}

TEST_F(WebImageTest, FiveFilesAreReadInAFrameAndAWaitingOneCanBeCancelled) {
    const std::string file = m_game.DataFolder() / "picture.png";
    ASSERT_TRUE(Files().Write(file, m_png));
    // Five are answered inside these calls, the sixth waits for a later frame, and the seventh is
    // cancelled while it waits.
    for (const char* cancelKey : {"a", "a", "a", "a", "a", "a", "cancelled"}) {
        WebImage::LoadImageFromDisk("file://" + file, OnSuccess(), OnFailure(), nullptr, cancelKey);
    }
    WebImage::CancelRequest("cancelled");
    EXPECT_EQ(Heard().size(), 5);
    EXPECT_THAT(HeardOnceIdle(), ElementsAre("loaded"));
}

TEST_F(WebImageTest, TheWatcherAbortsAnOversizeDownload) {
    // The cast comes before the multiplication, so the product is worked out as std::size_t.
    m_server.SetContent("huge", std::string(std::size_t{16} * WebImage::MAX_SIZE_BYTES, 'x'));
    for (const bool ignoreFileSize : {false, true}) {
        const auto transfer = Engine::Services::Get<Engine::WebClient>().Send({ContentAddress("huge")});
        bool finished = false;
        const auto onProgress = [&](const ProgressResponse& response) { finished = response.isDone; };
        CoroutineHelper::Run(WebImage::WatchProgress(transfer, "huge", onProgress, ignoreFileSize));
        // Waits for the transfer to end while finished, which the callback holds by reference,
        // still exists. An aborted download never reports isDone.
        HeardOnceIdle();
        EXPECT_EQ(finished, ignoreFileSize);
    }
}

TEST(WebImageKey, DependsOnBothHalvesOfTheAddress) {
    std::set<std::uint64_t> keys;
    for (char first = 'a'; first <= 'z'; ++first) {
        for (char second = 'a'; second <= 'z'; ++second) {
            keys.insert(WebImage::GetHashCodeInt64(std::string{first, second}));
        }
    }
    // A hash that took in only one of the two letters would leave 26 keys instead of 676.
    EXPECT_EQ(keys.size(), 26 * 26);
}

} // namespace
