/*
 * Checks the typed analytics events: which keys and values a schema puts into its table, and how
 * long an event stays open before it is logged. The first tests read schemas directly, mostly
 * through OwnPart, which strips the common fields. The later ones go through the running
 * framework, where an open event is logged when it is closed or when the app pauses, so they pause
 * the harness before reading Logged. Events that continue an earlier one are recognised by a
 * shared event_join_id.
 */
#include "analytics/AnalyticsFixture.h"
#include "analytics/schema/AdSchemas.h"
#include "analytics/schema/AppSchemas.h"
#include "analytics/schema/GameSchemas.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/ui/LmIDFAPopUp.h"

namespace {

using namespace LmAnalytics;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Witness is a base class and the harness a member, so Witness is constructed before the app
// starts and destroyed after it has gone.
class Schemas : public testing::Test, protected Witness {
protected:
    static Vovaduva::AnalyticsAccess& Analytics() { return *Vovaduva::Analytics(); }

    Testing::Harness app{{.scene = "Framework"}};
};

/// The event's name and its own parameters, without the common fields.
std::string OwnPart(BaseSchema&& event) {
    // Removes the keys that a fresh GenericEvent also carries, such as the time stamps, whose
    // values would differ from run to run. A schema key that is also a common one would vanish
    // from the comparison.
    Json::Table own = event.GetDataHastable();
    for (const auto& [key, value] : GenericEvent().GetDataHastable()) {
        own.Erase(key);
    }
    return event.EventName() + " " + JsonSerializer::JsonEncode(own).value();
}

TEST_F(Schemas, AKeyTakesOnlyItsExactType) {
    GenericEvent event;
    // The type has to match exactly, without conversion: a plain int, a double and a text are
    // refused here, and their keys are missing from the result.
    event.SetDictValue(Key::GameCurrencyAdjustment, 5);
    event.SetDictValue(Key::AppIAPPrice, 1.5);
    event.SetDictValue(Key::AppAdNoFill, "yes");
    // Numbered parameters have a limited range: 5 for a bool and -1 for an int leave no trace,
    // while int 2 and string 4 below are accepted.
    event.SetBoolParam(5, true);
    event.SetIntParam(-1, 1);
    event.SetDictValue(Key::GameCurrencyBalance, std::int64_t{5});
    // Null does not clear a key; the balance set on the line before stays 5.
    event.SetDictValue(Key::GameCurrencyBalance, nullptr);
    event.SetIntParam(2, 7);
    event.SetStringParam(4, "a");

    // The text opens with the space that OwnPart puts after the event name, as a GenericEvent has
    // no name.
    EXPECT_EQ(OwnPart(std::move(event)), R"( {"game_currency_balance":5, "generic_int_2":7, "generic_string_4":"a"})");
}

TEST_F(Schemas, TheCatalogueFillsTheKeysThatTheReceiverExpects) {
    using Currency = CurrencyTransactionSchema;
    AdRewardSchema reward("network", "results");
    reward.SetInteractionRewarded();
    reward.SetAdUniqueID("");
    reward.SetBidUSD(0.5f);
    GameOverStatsSchema stats("", "s", 1, 2);
    stats.SetGameStageOutcome(GameOverStatsSchema::CompletedStatus::SKIPPED);
    stats.SetGameStageDuration(9);

    // The events are encoded while this array is built, so reward and stats must be complete by
    // now and are not used again. Since encoded text is compared, the order of the keys counts as
    // well as their values.
    const std::pair<std::string, std::string> cases[] = {
        {OwnPart(std::move(reward)), R"(ad_reward {"app_ad_context":"network", "app_ad_location":"results", )"
                                     R"("app_ad_type":"rewarded", "app_ad_bid_usd":0.5})"},
        {OwnPart(std::move(stats)),
         R"(game_over_stats {"game_stage_id":"s", "game_level_value":1, "game_stage_value":2, )"
         R"("game_stage_outcome":"skipped", "game_stage_duration":9})"},
        {OwnPart(AdNoFillSchema("")), "no_fill {}"},
        {OwnPart(AdImpressionEarlySchema({.unitId = "u", .publisherRevenue = 0.25, .loadTime = 7})),
         R"(ad_impression_early {"app_ad_unit_id":"u", "app_ad_publisher_revenue":0.25, "app_ad_load_time":7})"},
        {OwnPart(IAPFailedSchema("p", "e", "EUR", 1.5f)),
         R"(iap_failed {"app_iap_id":"p", "app_iap_context":"e", "app_iap_currency":"EUR", "app_iap_price":1.5})"},
        {OwnPart(Currency(Currency::CurrencyType::SOFT, "gem", -3, 4, "shop")),
         R"(currency_transaction {"game_currency_type":"soft_currency_gem", "game_currency_adjustment":-3, )"
         R"("game_currency_balance":4, "game_currency_context":"shop"})"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    EXPECT_EQ(Currency(Currency::CurrencyType::SOFT, "", 0, 0, "").GetDictValue(Key::GameCurrencyType),
              "soft_currency");
    // A hard currency ignores its name, so "x" does not show up, whereas the soft currency "gem"
    // above becomes soft_currency_gem.
    EXPECT_EQ(Currency(Currency::CurrencyType::HARD, "x", 0, 0, "").GetDictValue(Key::GameCurrencyType),
              "hard_currency");
}

TEST_F(Schemas, ANewPlayersEventDescribesTheDevice) {
    const PlayerCreatedSchema event("", {"a", "b", "c"});
    // The diagonal of 540 by 960 pixels is about 1101 pixels. It is divided by the density the
    // event itself reports, so the check does not depend on a particular density. Below about 163
    // dots per inch the result exceeds 6.75 inches and the device counts as a TABLET.
    const float inches = std::hypot(540.0f, 960.0f) / event.GetDictValue(Key::GameDeviceScreenDPI);

    EXPECT_EQ(event.GetDictValue(Key::GameSegmentID), "a,b,c");
    EXPECT_EQ(event.GetDictValue(Key::GameDeviceSystemMemory), 4096);
    EXPECT_EQ(event.GetDictValue(Key::GameDeviceVersion), "1.3.1.1129");
    EXPECT_FLOAT_EQ(event.GetDictValue(Key::GameDeviceScreenSize), inches);
    EXPECT_EQ(event.GetDictValue(Key::GameDeviceType), inches > 6.75f ? "TABLET" : "MOBILE");
}

TEST_F(Schemas, EachReadingStampsTheSubmissionAgain) {
    GameItemSchema event("hat", 1, "prize");
    const std::int64_t created = event.GetDictValue(Key::EventInfoCreated);
    // Both stamps are in milliseconds. Creation is fixed when the event is constructed; submission
    // is taken when the table is read, hence exactly 5000 later.
    app.SkipTime(5000);

    const Json::Table data = event.GetDataHastable();
    EXPECT_EQ(At(data, "event_info_created"), created);
    EXPECT_EQ(At(data, "event_info_submitted"), created + 5000);
    // The key is left out altogether, not sent as null.
    EXPECT_FALSE(data.Contains("game_player_id"));
}

TEST_F(Schemas, OpenEventsAreSentOnceAndJoinTheLastInstance) {
    Analytics().AddEvent(std::make_shared<GameOverStatsSchema>("first", "", 0, 0));
    // One event of a type can be open without a key, so this second one is discarded while "first"
    // is still open.
    Analytics().AddEvent(std::make_shared<GameOverStatsSchema>("dropped", "", 0, 0));
    Analytics().CloseEvent<GameOverStatsSchema>();
    // Nothing is open any more, so closing again sends nothing.
    Analytics().CloseEvent<GameOverStatsSchema>();
    // Opens a new event that takes over the join id of the closed one. It has no level id of its
    // own, hence the null in the middle of the list below.
    Analytics().GetOrJoinEvent<GameOverStatsSchema>()->SetGameStageScore(3);
    Analytics().CloseEvent<GameOverStatsSchema>();
    const int key = Analytics().AddEventWithKey(std::make_shared<GameOverStatsSchema>("keyed", "", 0, 0));
    // The key belongs to a GameOverStatsSchema, so closing it as another type has no effect. The
    // count stays 2 until the pause sends the keyed event.
    Analytics().CloseEventWithKey<PlayerPopupSchema>(key);
    ASSERT_THAT(Logged("game_over_stats"), SizeIs(2));
    app.Pause();

    const Tables events = Logged("game_over_stats");
    ASSERT_THAT(Column(events, "game_level_id"), ElementsAre("first", nullptr, "keyed"));
    const Json::List ids = Column(events, "event_join_id");
    EXPECT_THAT(*ids[0].If<std::string>(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
}

TEST_F(Schemas, OffersOfAVideoAreCountedUntilThePause) {
    Lumora::IncreaseRewardAdOfferedCount();
    const auto offer = app.Build("RewardAdOfferedTrigger: {triggerOnEnable: true}");
    app.Step();
    // The offers gather in one open event, which a frame passing does not send; the pause logs it
    // once with the total.
    EXPECT_THAT(Logged("ad_reward_offered"), IsEmpty());
    app.Pause();

    EXPECT_THAT(Column(Logged("ad_reward_offered"), "app_ad_value"), ElementsAre(3));
    EXPECT_THAT(Column(Logged("ad_reward_offered"), "event_join_id"), ElementsAre(nullptr));
}

TEST_F(Schemas, AnEventOpenedDuringTheFlushIsKeptForTheNext) {
    Engine::Tracked meddler;
    // Opens an event of another type from inside the flush, while the open events are being sent.
    // The newcomer must be neither lost nor sent twice, which the second pause and the two counts
    // of one verify.
    DebugProvider::DebugAnalyticSent.Subscribe(&meddler, [&](const Json::Table& event) {
        if (At(event, "event_info_type") == "game_over_stats") {
            Lumora::IncreaseRewardAdOfferedCount();
        }
    });
    Analytics().GetOrJoinEvent<GameOverStatsSchema>();
    app.Pause();
    app.Resume();
    app.Pause();

    EXPECT_THAT(Logged("game_over_stats"), SizeIs(1));
    EXPECT_THAT(Logged("ad_reward_offered"), SizeIs(1));
}

TEST_F(Schemas, APopUpReportsHowItWasClosedEvenAcrossAPause) {
    const auto popUp = PopUpBase::ShowPopup<LmIDFAPopUp>("Prefabs/Popups/PopUpIDFA");
    app.Step();
    // The pause logs the pop-up while it is still open, so this first record has no closing
    // action. The record after the press carries the same join id, which ties the two together.
    app.Pause();
    app.Resume();
    popUp->OnClosedPopUpPressed();
    // The first press decides: accepting after closing does not change the reported "Close".
    popUp->OnAcceptPressed();
    app.Pause();

    const Tables events = Logged("player_popup");
    ASSERT_THAT(Column(events, "app_action_context"), ElementsAre(nullptr, "Close"));
    EXPECT_THAT(Column(events, "app_action_type"), testing::Each("LmCore.LmIDFAPopUp"));
    EXPECT_EQ(At(events[0], "event_join_id"), At(events[1], "event_join_id"));
}

TEST_F(Schemas, TheFrameworkReportsSwitchesAndProgress) {
    using Design = Engine::DesignAnalytics;
    Vovaduva::Audio()->SetMusicEnabled(false);
    Vovaduva::Audio()->SetSFXEnabled(true);
    Vovaduva::Haptics()->SetEnabled(false);
    Vovaduva::GameCore()->ProgressManager().StartStage(2);
    // The score comes first and the stage second, so this reports 40 for Stage_2. The start above
    // carries no score.
    Vovaduva::GameCore()->ProgressManager().FailStage(40, 2);

    const Tables switches = Where(Logged("player_interaction"), "app_action_type", "TOGGLED");
    EXPECT_THAT(Column(switches, "app_action_context"), ElementsAre("Audio Music", "Audio SFX", "Haptics"));
    EXPECT_THAT(Column(switches, "app_action_value"), ElementsAre(0, 1, 0));
    EXPECT_THAT(Column(Logged("game_level_progress"), "game_stage_context"), ElementsAre("start", "fail"));
    // The extra parentheses keep the comma between the template arguments from splitting the macro
    // argument.
    EXPECT_THAT((StandInFor<Design, Platform::StandInDesignAnalytics>().progressions),
                ElementsAre(Design::Progression{Design::Status::START, "Level_0", "Stage_2", "Level_Progress", {}},
                            Design::Progression{Design::Status::FAIL, "Level_0", "Stage_2", "Level_Progress", 40}));
}

} // namespace
