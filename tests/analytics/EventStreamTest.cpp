/*
 * Sends events through the analytics manager and checks what the server receives, in which
 * batches, and under which player and session ids. Events wait in a cache until a batch is full or
 * the game is paused, so the tests either lower countToSend or call Flush before they look at the
 * server. Later classes begin with a loading screen, without a connection or with a played round,
 * to check measured times, stored events and counted offers. The common concern is that an event
 * arrives exactly once, whatever interrupts it.
 */
#include "analytics/AnalyticsFixture.h"
#include "analytics/schema/GameSchemas.h"
#include "core/facade/ServerAccess.h"
#include "core/load/LmLoadManager.h"
#include "core/utils/Application.h"
#include "engine/runtime/Time.h"
#include "records/settings/GameSettingsManager.h"
#include "server/requests/GameSettingsServer.h"
#include "support/Player.h"

namespace {

using namespace LmAnalytics;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class EventStream : public AnalyticsFixture {
protected:
    static void Send(std::string_view item) { Vovaduva::Analytics()->AddEvent(GameItemSchema(item, 1, "test")); }

    Json::List ItemsReceived() const { return Column(Streamed("game_item"), "game_item_type"); }

    /// Leaves nothing in the provider's cache or in the server's history.
    void Drain() {
        // With a batch size of one, the next event takes all that is waiting along with it. The
        // history is cleared only after that has arrived, and the caller has to set its own batch
        // size afterwards.
        Lumora::GetGameSettings()->firehoseSettings->countToSend = 1;
        Vovaduva::Analytics()->AddEvent(ProgressionSchema("drain"));
        ASSERT_TRUE(app.Settle());
        app.peer.ClearHistory();
    }
};

TEST_F(EventStream, AFullBatchIsPostedAsObjectsBackToBack) {
    ASSERT_TRUE(app.Settle());
    Drain();
    Lumora::GetGameSettings()->firehoseSettings->countToSend = 3;
    Send("a");
    Send("b");
    ASSERT_TRUE(app.Settle());
    // Two events are one short of the batch, so nothing has been posted yet.
    EXPECT_THAT(app.peer.Requests("events"), IsEmpty());

    Send("c");
    ASSERT_TRUE(app.Settle());
    ASSERT_THAT(app.peer.Requests("events"), SizeIs(1));
    // The body is three flat objects in a row, with no brackets around them and no commas between,
    // so it is not one JSON document.
    EXPECT_THAT(app.peer.Requests("events")[0].body, testing::MatchesRegex(R"((\{[^{}]*\}){3})"));

    // Without settings there is no batch size to wait for, and a single event is posted by itself.
    Lumora::GetGameSettings()->firehoseSettings = nullptr;
    Send("alone");
    ASSERT_TRUE(app.Settle());
    EXPECT_THAT(ItemsReceived(), ElementsAre("a", "b", "c", "alone"));
}

TEST_F(EventStream, EventsFromBeforeThePlayerAndFromStorageGetItsId) {
    AnalyticProviderLocalStorage storage;
    // The first stored event has an id of its own, which must survive. The second is empty and is
    // not sent, so only two arrive.
    storage.SaveEvents({{{"event_info_type", "kept"}, {"game_player_id", "other"}}, {}, {{"event_info_type", "kept"}}});
    app.Restart();
    // Logged before anything has settled after the boot, so the event has to wait for the id of
    // the player.
    Send("early");
    ASSERT_TRUE(app.Settle());
    Flush();
    Flush();

    EXPECT_THAT(Column(Streamed("game_item"), "game_player_id"), ElementsAre(app.PlayerId()));
    EXPECT_THAT(Streamed("kept"), SizeIs(2));
    EXPECT_EQ(At(Streamed("kept").at(0), "game_player_id"), "other");
}

TEST_F(EventStream, AnEventLoggedWhileABatchIsBuiltIsNeitherLostNorDoubled) {
    ASSERT_TRUE(app.Settle());
    Drain();
    Lumora::GetGameSettings()->firehoseSettings->countToSend = 10;
    Send("first");

    // When a refresh is due and the cache can answer it, settings arrive inside the call that reads them.
    const std::int64_t halfway = GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY / 2;
    app.SkipTime(halfway);
    // This refreshes the cache half-way through the period. After the second half the next refresh
    // is due, but the cache is only half a period old and can answer on the spot.
    GameSettingsRequest::RequestGameSettings({}, nullptr, nullptr, nullptr);
    ASSERT_TRUE(app.Settle());
    app.SkipTime(halfway);
    logged.clear();
    app.Pause();
    // These two checks make sure that the situation has really arisen: the pause logs its session
    // event first, and the settings event follows within the same call.
    ASSERT_EQ(At(logged.front(), "event_info_type"), "app_session");
    ASSERT_THAT(Logged("game_settings_received"), SizeIs(1));
    app.Resume();
    ASSERT_TRUE(app.Settle());

    EXPECT_THAT(ItemsReceived(), ElementsAre("first"));
    EXPECT_THAT(Streamed("game_settings_received"), SizeIs(1));
}

TEST_F(EventStream, TheSessionOutlastsAPauseOfTwoMinutesAndNoLonger) {
    ASSERT_TRUE(app.Settle());
    // Two minutes exactly keep the session, and one millisecond more starts a new one.
    for (const std::int64_t length : {120'000, 120'001}) {
        app.Pause();
        app.SkipTime(length);
        app.Resume();
        ASSERT_TRUE(app.Settle());
    }
    // Pauses once more, which sends the last ENDED. It has to carry the id of the second session.
    Flush();

    const Tables events = Streamed("app_session");
    ASSERT_THAT(Column(events, "app_action_context"), ElementsAre("ENDED", "STARTED", "ENDED", "STARTED", "ENDED"));
    const Json::List ids = Column(events, "game_session_id");
    EXPECT_THAT(ids, ElementsAre(ids[0], ids[0], ids[0], testing::Ne(ids[0]), ids[3]));
}

TEST_F(EventStream, NothingIsPostedWhenTheSettingsDisableIt) {
    RebootWithSettings(R"({"firehoseSettings": {"enabled": false}})");
    Send("a");
    Flush();
    EXPECT_THAT(ItemsReceived(), IsEmpty());
}

TEST_F(EventStream, AFailingProviderStopsNobody) {
    struct Failing final : BaseProvider {
        void LogEventInternal(BaseSchema&) override { throw std::runtime_error("provider broke"); }
    };
    const auto next = std::make_shared<DebugProvider>();
    AnalyticsManager manager;
    // The failing provider is added first, so the second hears the event only if the exception is
    // caught between the two.
    manager.AddProvider(std::make_shared<Failing>());
    manager.AddProvider(next);

    Testing::ExpectError("provider broke");
    manager.AddInstantEvent(ProgressionSchema("a"));
    EXPECT_THAT(next->EventList(), SizeIs(1));
}

class SettingsTiming : public AnalyticsFixture {
protected:
    explicit SettingsTiming(Testing::HarnessOptions options = {.scene = "Boot"})
        : AnalyticsFixture(std::move(options)) {}

    /// How long after the loading screen appeared the settings of a refresh arrived, in milliseconds.
    float TimeToRefresh() {
        logged.clear();
        app.SkipTime(GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY);
        // Reading the settings when a refresh is due is what starts it.
        Lumora::GetGameSettings();
        EXPECT_TRUE(app.Settle());
        const Tables received = Logged("game_settings_received");
        // Anything but exactly one arrival gives -1, which no test here accepts.
        return received.size() == 1 ? *At(received[0], "game_settings_duration").If<float>() : -1;
    }
};

TEST_F(SettingsTiming, LeavesOutThePauses) {
    constexpr std::int64_t PAUSE = 60'000;
    ASSERT_TRUE(app.Settle());
    app.Pause();
    app.SkipTime(PAUSE);
    app.Resume();

    const float duration = TimeToRefresh();
    const std::int64_t sinceLoading = Engine::Time::EpochMilliseconds() - LmLoadGameSettings::LoadingStartTime();
    EXPECT_GE(duration, GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY);
    // The pause of 60 s must be missing from the duration. Time since loading is measured after
    // the refresh, so it is at least as long as the true duration with the pause included.
    EXPECT_LE(duration, sinceLoading - PAUSE);
}

class SettingsTimingWithoutLoadingScreen : public SettingsTiming {
protected:
    SettingsTimingWithoutLoadingScreen() : SettingsTiming({}) {}
};

TEST_F(SettingsTimingWithoutLoadingScreen, IsZero) {
    ASSERT_TRUE(app.Settle());
    // With no loading screen there is no start to measure from, and the duration has to be 0
    // rather than a time counted from nowhere.
    EXPECT_EQ(TimeToRefresh(), 0);
}

class OfflinePlay : public AnalyticsFixture {
protected:
    // The connection goes before the first frame, so not even the first boot reaches the server.
    OfflinePlay() : AnalyticsFixture({.scene = "Boot"}) { app.SetOnline(false); }
};

TEST_F(OfflinePlay, ItsEventsArriveOnceAfterTheNextBoot) {
    Testing::Player player(app);
    player.FinishTutorial();
    player.PlayRound(Testing::Player::Effort::BLANK);
    // Noted before quitting, because the next boot logs a game_loaded of its own and only the
    // session tells the two apart.
    const std::string session = AnalyticsManager::GetGameSessionID();
    app.Quit();
    ASSERT_THAT(app.peer.Requests(), IsEmpty());

    app.SetOnline(true);
    app.Start();
    ASSERT_TRUE(app.Settle());
    // Checked after the boot that delivers the stored events and again after another, which must
    // not send them a second time.
    const auto expectEachOnce = [&] {
        EXPECT_THAT(Uploaded("tutorial_played"), SizeIs(1));
        EXPECT_THAT(Uploaded("pictoduel_game_over_stats"), SizeIs(1));
        EXPECT_THAT(Streamed("player_install"), SizeIs(1));
        EXPECT_THAT(Where(Streamed("game_loaded"), "game_session_id", session), SizeIs(1));
    };
    expectEachOnce();
    const Json::Value round = At(Uploaded("pictoduel_game_over_stats").at(0), "parameters");
    EXPECT_EQ(At(*round.If<Json::Table>(), "strokes_used"), 2) << "the tutorial counts towards the first round";
    EXPECT_EQ(At(*round.If<Json::Table>(), "position"), 4);
    const Json::Table event = Where(Streamed("game_loaded"), "game_session_id", session).at(0);
    // This event dates from the run without a connection, and arriving later must not change what
    // it says.
    EXPECT_EQ(At(event, "game_settings_received"), false);
    EXPECT_EQ(At(event, "game_info_id"), "pictoduel");
    EXPECT_EQ(At(event, "game_vendor_id"), VendorID::Get());
    EXPECT_EQ(At(event, "game_device_platform"), Vovaduva::Server()->GetPlatformID());
    EXPECT_EQ(At(event, "app_install_id"), Vovaduva::Server()->GetInstallID());
    for (const char* key : {"event_info_created", "event_info_submitted", "app_session_id"}) {
        // Asks for the type as well as the presence: a time or id sent as text would fail.
        EXPECT_TRUE(At(event, key).If<std::int64_t>()) << key;
    }

    app.Restart();
    ASSERT_TRUE(app.Settle());
    Flush();
    expectEachOnce();
    EXPECT_THAT(Column(Streamed("player_created"), "game_player_id"), ElementsAre(app.PlayerId()));
}

class OffersInPlay : public AnalyticsFixture {
protected:
    OffersInPlay() : AnalyticsFixture({.scene = "Boot"}) {}
};

TEST_F(OffersInPlay, EachVideoOfferedIsCountedOnceAndSentAtThePause) {
    Testing::Player player(app);
    player.SkipTutorial();
    ASSERT_TRUE(app.Settle());
    player.PlayRound(Testing::Player::Effort::BLANK);
    player.Await("Double");
    app.Run(2);
    // The offer has been on screen for two seconds and many frames, but is only counted so far.
    // The pause then logs it once, with the value 1.
    EXPECT_THAT(Logged("ad_reward_offered"), IsEmpty());

    app.Pause();
    EXPECT_THAT(Column(Logged("ad_reward_offered"), "app_ad_value"), ElementsAre(1));
}

} // namespace
