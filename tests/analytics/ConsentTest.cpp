/*
 * Takes the consent question from its first appearance to its effects on tracking, on the server's
 * record and on later boots. The tests answer through the popup or change the server's copy,
 * restart, and then compare canTrack, which holds the latest verdict, with what the server has
 * stored. Timing matters throughout: the question waits for the loading screen, an answer needs
 * settling before the server has it, and a server's answer is read at the next boot.
 */
#include "analytics/AnalyticsFixture.h"
#include "analytics/consent/PopUpGDPR.h"
#include "core/facade/GDPRAccess.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace {

using namespace LmGDPR;
using testing::ElementsAre;
using testing::SizeIs;

class Consent : public AnalyticsFixture {
protected:
    // The region is in lower case here and in upper case in other tests; the rules have to apply
    // either way.
    Consent() : AnalyticsFixture({.scene = "Boot", .region = "de"}) {}

    static const Engine::UsageReporting::Switches& Switches() {
        return StandInFor<Engine::UsageReporting, Platform::StandInUsageReporting>().switches;
    }

    /// Whether the question comes once the loading screen has gone.
    bool IsAsked() {
        EXPECT_TRUE(app.WaitUntilGone("LoadingScreen"));
        return app.IsShown("PopUpGDPR");
    }

    void Agree() {
        // The order is fixed: Agree does nothing until the box is ticked, and Okay belongs to the
        // step after it. Settling at the end lets the answer reach the server.
        app.Tap("TickBox");
        app.Tap("Agree");
        app.Tap("Okay");
        ASSERT_TRUE(app.WaitUntilGone("PopUpGDPR"));
        ASSERT_TRUE(app.Settle());
    }

    /// What the server holds for that version; null for nothing.
    Json::Value ServerStatus(std::string_view version) const {
        const Json::Value consents =
            JsonSerializer::JsonDecode(app.peer.PlayerState(app.PlayerId(), "/consent/consents"));
        for (const Json::Value& consent : *consents.If<Json::List>()) {
            if (At(*consent.If<Json::Table>(), "consent_id") == version) {
                return At(*consent.If<Json::Table>(), "status");
            }
        }
        return {};
    }

    void RebootWithServerAnswer(std::string_view status, std::int64_t time) {
        app.peer.PatchPlayer(app.PlayerId(),
                             fmt::format(R"({{"consent": {{"consents": [{{"consent_id": "1", "status": "{}",
                                                             "device_time": {}}}]}}}})",
                                         status, time));
        // The changed answer takes effect through a boot, where it is weighed against the one on
        // the device by its time.
        app.Restart();
        ASSERT_TRUE(app.Settle());
    }
};

TEST_F(Consent, AgreeingTurnsTrackingOnUntilTheServerRevokesIt) {
    app.Step(2);
    ASSERT_TRUE(app.IsShown("LoadingScreen"));
    EXPECT_FALSE(app.IsShown("PopUpGDPR"));
    ASSERT_TRUE(IsAsked());
    // Until there is an answer, the verdict is no.
    EXPECT_EQ(canTrack, false);
    EXPECT_TRUE(Switches().limitUserTracking);

    app.Run(1);
    app.TapAt(app.PointOn("Agree"));
    EXPECT_FALSE(Vovaduva::GDPR()->HasAnsweredGDPR()) << "the box is not ticked";
    Agree();
    EXPECT_EQ(canTrack, true);
    EXPECT_TRUE(Switches().analyticsEnabled);
    EXPECT_EQ(app.peer.Requests("gdpr/consent").back().method, "PUT");
    EXPECT_EQ(ServerStatus("1"), "consented");
    // One answer is stored under two ids: the version of the policy and the device.
    EXPECT_EQ(ServerStatus("device_constent"), "consented");
    Flush();
    EXPECT_THAT(Column(Streamed("player_popup"), "app_action_context"), ElementsAre("Agree"));
    EXPECT_THAT(Uploaded("gdpr_I_agree_ok_pressed"), SizeIs(1));

    // The time 1 makes this far older than the player's own yes, yet a revocation wins all the
    // same. It also counts as settled, so the question does not come back.
    RebootWithServerAnswer("admin_revoked", 1);
    EXPECT_EQ(canTrack, false);
    EXPECT_FALSE(Vovaduva::GDPR()->HasGivenConsent());
    EXPECT_FALSE(IsAsked());
}

TEST_F(Consent, ARefusalSurvivesACrashAndOverridesOnlyAnOlderAnswerOnTheServer) {
    app.Tap("NoThanks");
    // Nothing settles between the tap and the kill, so the answer has to be saved at the tap
    // itself and sent to the server on the next boot.
    app.KillAndRestart();
    EXPECT_FALSE(IsAsked());
    ASSERT_TRUE(app.Settle());
    EXPECT_EQ(canTrack, false);
    EXPECT_EQ(ServerStatus("1"), "refused");

    // An older yes loses: the device sends its refusal again and the server's entry is put right.
    RebootWithServerAnswer("consented", 1);
    EXPECT_EQ(ServerStatus("1"), "refused");

    app.peer.ClearHistory();
    // One second ahead of the clock makes this newer than the refusal. The device must then leave
    // the entry for the version alone and may send only the one for the device, but tracking stays
    // off.
    RebootWithServerAnswer("consented", Engine::Time::EpochMilliseconds() + 1000);
    for (const auto& request : app.peer.Requests("gdpr/consent")) {
        EXPECT_THAT(request.arguments, testing::HasSubstr("device_constent"));
    }
    EXPECT_EQ(canTrack, false);
}

TEST_F(Consent, TheRegionDecidesWhetherItApplies) {
    app.SetOnline(false);
    // An unknown region is treated as one where the rules apply. Where they do not, tracking is
    // allowed without a question.
    for (const auto& [region, applies] : {std::pair("US", false), {"", true}, {"GB", true}}) {
        app.Options().region = region;
        app.Options().language = "en";
        app.Restart();
        EXPECT_EQ(IsAsked(), applies) << region;
        EXPECT_EQ(canTrack, !applies) << region;
    }
}

TEST_F(Consent, SettingsThatBringTheRegionUnderTheRulesEndTracking) {
    app.Options().region = "US";
    app.peer.PatchFixture("settings", R"({"gdpr": {"euCountries": ["US"]}})");
    app.Restart();
    // Checked straight after the boot, while the settings that add the region are still on their
    // way.
    EXPECT_EQ(canTrack, true);

    ASSERT_TRUE(app.RunUntil([] { return Vovaduva::GDPR()->DoesGDPRApply(); }));
    EXPECT_EQ(canTrack, false);
}

TEST_F(Consent, ADeviceThatOptsOutIsNotTrackedDespiteAYes) {
    Agree();
    std::optional<bool> delayed;
    // Lets the delayed verdict of the yes go by before anyone listens, so that the one heard below
    // can only come from the resume.
    app.Run(3);
    GDPREvents::DelayedGDPRCanTrackEvent.Subscribe(this, [&](bool verdict) { delayed = verdict; });
    StandInFor<Engine::AdvertisingIdentifier, Platform::StandInAdvertisingIdentifier>().identifier = "0000-00";
    app.Pause();
    app.Resume();
    // The direct verdict changes at once, while the delayed one is still missing after 1.8 s and
    // has arrived by 2.2 s.
    app.Run(1.8f);
    EXPECT_EQ(canTrack, false);
    EXPECT_EQ(delayed, std::nullopt);
    app.Run(0.4f);
    EXPECT_EQ(delayed, false);
}

TEST_F(Consent, ItIsAskedOnceARunAndOnlyWhenTheSettingsSaySo) {
    app.peer.PatchFixture("settings", R"({"gdpr": {"bootsRequired": 2, "allowNoConsent": false},
                                          "idfaSettings": {"enabled": true, "delayGDPRshow": true}})");
    EXPECT_FALSE(IsAsked());
    // A resume alone is not enough on the first boot, since two are required. The second boot has
    // the count but still needs a resume.
    Flush();
    EXPECT_FALSE(IsAsked()) << "too few boots";

    app.Restart();
    EXPECT_FALSE(IsAsked()) << "put off until a resume";
    Flush();
    ASSERT_TRUE(IsAsked());
    EXPECT_FALSE(app.IsShown("NoThanks"));

    // Closing the popup this way is no answer, yet the question does not return in the same run.
    app.PressKey(Engine::Key::ESCAPE);
    ASSERT_TRUE(app.WaitUntilGone("PopUpGDPR"));
    Flush();
    EXPECT_FALSE(IsAsked());
    EXPECT_FALSE(Vovaduva::GDPR()->HasAnsweredGDPR());
}

TEST_F(Consent, EachLinkOpensItsOwnPageAndTheExtraTextsGoAfterAYes) {
    app.Options() = {.scene = "Framework"};
    app.Restart();
    GDPRData policy{.version = "2", .revokeConsentAndroidKey = "GDPR.OK"};
    policy.bodyLinks = {{"GDPR.Footer", "GDPR.Link", "https://a.example/"},
                        {"GDPR.Title", "GDPR.Link", "https://b.example/"}};
    PopUpBase::ShowPopup<PopUpGDPR>("Prefabs/Popups/PopUpGDPR")->Configure(std::make_shared<GDPRData>(policy));
    const auto texts = [&] { return app.Object("Texts").Children(); };
    ASSERT_THAT(texts(), SizeIs(4));
    // Both links carry the same name, so the second is renamed to let each be tapped by itself.
    texts()[3]->SetName("SecondLink");
    texts()[0]->GetRect()->SetSize({800, 200});

    app.Tap("SecondLink");
    app.Tap("Link");
    EXPECT_THAT(app.OpenedUrls(), ElementsAre("https://b.example/", "https://a.example/"));

    app.Tap("TickBox");
    app.Tap("Agree");
    // The yes removes the texts that the links brought and leaves a single one.
    EXPECT_THAT(texts(), SizeIs(1));
    EXPECT_EQ(app.TextOf("Texts"), "OK");
}

TEST_F(Consent, APopUpWithoutItsPartsStillTakesAnAnswer) {
    // The template has no children at all, so the handlers are called directly in place of taps.
    // An empty link must open no page.
    const auto popUp = PopUpBase::ShowPopup<PopUpGDPR>(Engine::Template::Parse("PopUpGDPR: {}"));
    popUp->Configure(Engine::LoadData<GDPRData>("Configs/GDPRData"));
    popUp->OnTickPressed();
    popUp->OnLinkPressed("");
    popUp->OnAgreePressed(true);

    EXPECT_TRUE(Vovaduva::GDPR()->HasGivenConsent());
    EXPECT_THAT(app.OpenedUrls(), testing::IsEmpty());
}

TEST_F(Consent, TheWholeQuestionIsLegibleInEveryLanguage) {
    app.SetOnline(false);
    for (const std::string language : {"en_GB", "de_DE", "es_ES", "ja_JP"}) {
        app.Options().language = language;
        app.Restart();
        ASSERT_TRUE(IsAsked());
        app.Run(1);
        for (const auto& text : app.Object("PopUpGDPR").GetComponentsInChildren<Engine::Text>()) {
            EXPECT_FALSE(text->Overflows()) << text->GetText();
            // A text that lacks its translation shows this marker instead.
            EXPECT_THAT(text->GetText(), testing::Not(testing::HasSubstr("NOT FOUND")));
        }
    }
}

} // namespace
