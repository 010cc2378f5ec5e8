#include "analytics/AnalyticsFixture.h"
#include "analytics/named/AnalyticDebugProvider.h"
#include "analytics/named/OrvikProvider.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "records/settings/GameSettingsManager.h"

namespace {

using namespace LmAnalytics;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class NamedEvents : public AnalyticsFixture {
protected:
    static Platform::StandInSocialPlatform& Social() {
        return StandInFor<Engine::SocialPlatform, Platform::StandInSocialPlatform>();
    }

    // Must name the same files as the code under test, because a test overwrites one page and
    // checks that the others are gone.
    std::filesystem::path Page(int index) const {
        return app.DataFolder() / ("cached_analytics_" + std::to_string(index));
    }
    static int PageCount() { return Engine::Preferences::GetInt("num_analytics_pages"); }
};

TEST_F(NamedEvents, ParametersKeepTheirKindAndTextsAreMadePlain) {
    ASSERT_TRUE(app.Settle());
    Vovaduva::Analytics()->SendEvent("e");
    Vovaduva::Analytics()->SendEvent("e", "path", "a/b-c d");
    Vovaduva::Analytics()->SendEvent("e", {{"n", -3}, {"f", 0.5f}, {"b", true}});
    // A repeated key costs the whole event, not just the second value: four events are sent, three
    // sets of parameters arrive.
    Testing::ExpectError("Analytic event e with Param array contained errors. ");
    Vovaduva::Analytics()->SendEvent("e", {{"twice", 1}, {"twice", 2}});
    app.Run(1.5f);
    Flush();

    EXPECT_THAT(Column(Uploaded("e"), "parameters"), ElementsAre(nullptr, Json::Table{{"path", "a_b_c_d"}},
                                                                 Json::Table{{"n", -3}, {"f", 0.5f}, {"b", true}}));
    EXPECT_THAT(Uploaded("session_length"), SizeIs(1));
}

TEST_F(NamedEvents, TheThirtiethUploadsTheBatchInOrder) {
    RebootWithSettings("{}");
    for (int i = 0; i < 29; ++i) {
        Lumora::SendEvent("e");
    }
    // Settling gives a premature upload time to arrive, so the empty result proves that 29 events
    // are held back.
    ASSERT_TRUE(app.Settle());
    EXPECT_THAT(Uploaded("e"), IsEmpty());

    Lumora::SendEvent("e");
    ASSERT_TRUE(app.Settle());
    ASSERT_THAT(Uploaded("e"), SizeIs(30));
    EXPECT_EQ(At(Uploaded("e").front(), "order"), 0);
    EXPECT_EQ(At(Uploaded("e").back(), "order"), 29);
}

TEST_F(NamedEvents, PagesWaitUntilThereIsAPlayer) {
    app.SetOnline(false);
    // A pause closes a page, so the three names land in pages 0, 1 and 2 and the middle one can be
    // damaged alone.
    for (const char* name : {"first", "damaged", "third"}) {
        Lumora::SendEvent(name);
        app.Pause();
        app.Resume();
    }
    ASSERT_TRUE(Engine::Files().Write(Page(1), "[{"));
    // New settings do not use up the pages while the app is offline: the count stays 3.
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    ASSERT_EQ(PageCount(), 3);

    app.SetOnline(true);
    ASSERT_TRUE(app.Settle());
    EXPECT_THAT(Uploaded("first"), SizeIs(1));
    EXPECT_THAT(Uploaded("third"), SizeIs(1));
    // The damaged page is discarded along with the delivered ones and does not block the third.
    EXPECT_EQ(PageCount(), 0);
    for (int index = 0; index < 3; ++index) {
        EXPECT_FALSE(Engine::Files().Exists(Page(index)));
    }
}

TEST_F(NamedEvents, TheFirstSettingsOfARunDecideWhoGetsWhat) {
    app.peer.PatchFixture("settings", R"({"analyticsSampling": {"samplingLists": [
        {"isWhiteList": true, "providers": ["Facebook"], "events": ["replaced"]},
        {"isWhiteList": true, "providers": ["Facebook", "orvik"], "events": ["white", "both"]},
        {"isWhiteList": true, "providers": ["Facebook"], "events": []},
        {"isWhiteList": false, "providers": ["Facebook", "Orvik"], "events": ["both"]}]}})");
    ASSERT_TRUE(app.Settle());
    for (const char* name : {"replaced", "white", "both"}) {
        Vovaduva::Analytics()->SendEvent(name, "level", 2);
    }
    Flush();

    EXPECT_EQ(Social().activations, 1);
    // The second Facebook white list replaces the first, which shuts out "replaced"; the third has
    // no events and changes nothing; the black list then removes "both". That leaves "white".
    EXPECT_THAT(Social().events, ElementsAre(std::pair("white", Engine::SocialPlatform::Parameters{{"level", 2}})));
    // The lower-case "orvik" entry does not restrict uploads, since "replaced" is not in its list
    // and still arrives.
    EXPECT_THAT(Uploaded("replaced"), SizeIs(1));
    EXPECT_THAT(Uploaded("both"), IsEmpty());
}

TEST_F(NamedEvents, WithoutRecordingOnlyMandatoryEventsAreUploaded) {
    // The choice is made on a local handler before the reboot and must still hold for the app's
    // handler afterwards.
    AnalyticsHandler handler;
    handler.Initialize("");
    handler.SetPlayerRecordOrvikAnalytics(false);
    RebootWithSettings(R"({"analyticsSampling": {"orvikMandatoryEvents": ["a"]}})");
    Lumora::SendEvent("a");
    Lumora::SendEvent("b");
    Flush();

    EXPECT_THAT(Uploaded("a"), SizeIs(1));
    EXPECT_THAT(Uploaded("b"), IsEmpty());
}

TEST_F(NamedEvents, TheScreenShowsRecentEventsButNoReceipt) {
    app.Build("{name: DebugPopupCanvas, rect: {}, Canvas: {}}");
    AnalyticsHandler handler;
    handler.AddProvider(std::make_shared<AnalyticDebugProvider>());
    handler.SendEvent("old");
    // 44 steps of 0.25 seconds are 11 seconds, long enough for "old" to leave the screen.
    app.Step(44, 0.25f);
    handler.SendEvent("new", {{"a", "x"}, {"b", nullptr}});
    handler.SendProductPurchased({.transactionID = "t1", .receipt = "secret"});
    handler.EnableEvents(false);
    handler.SendEvent("disabled");

    // The receipt appears as its length, 6 bytes for "secret", while a null parameter is spelled
    // out.
    EXPECT_EQ(app.TextOf("AnalyticsDebug"),
              "new:- a = x, b = null\nDebug Provider - transactionID: t1\nDebug Provider - receipt: (6 bytes)\n");
}

} // namespace
