#include "analytics/AnalyticsFixture.h"
#include "analytics/attribution/ConversionValueManager.h"
#include "core/save/Buckets.h"
#include "engine/services/AdNetwork.h"

#include <fmt/format.h>

namespace {

using State = Platform::StandInAttribution::State;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::int64_t HOUR = 3'600'000;

Platform::StandInAttribution& Sdk() {
    return StandInFor<Engine::InstallAttribution, Platform::StandInAttribution>();
}

/// Each report that the service has had, as "name key=value".
Texts Reports() {
    Texts reports;
    for (const auto& [name, values] : Sdk().events) {
        // Only the first value of a report is shown, and a report has to have at least one.
        reports.push_back(name + " " + values.begin()->first + "=" + values.begin()->second);
    }
    return reports;
}

void OpenInterstitials(int count) {
    for (int i = 0; i < count; ++i) {
        Engine::Services::Get<Engine::AdNetwork>().InterstitialOpened.Raise();
    }
}

class Attribution : public AnalyticsFixture {
protected:
    Attribution() : AnalyticsFixture({.configuration = "analytics: {attributionDeveloperKey: ours}"}) {}

    void UseSettings(std::string_view block) {
        // The doubled braces come out as single ones, and the lone pair takes the block.
        app.peer.PatchFixture("settings", fmt::format(R"({{"appsFlyerAttributionSettings": {}}})", block));
        ASSERT_TRUE(app.Settle());
        Sdk().events.clear();
        logged.clear();
    }
};

TEST_F(Attribution, ANewInstallIsReportedAndLaterNamedAfterItsPlayer) {
    EXPECT_EQ(Sdk().state, State::STARTED);
    EXPECT_EQ(Sdk().developerKey, "ours");
    // Before the first frame there is no player yet, so the identifier can name only the vendor.
    // The player's id is added once the server has answered.
    EXPECT_THAT(Sdk().customerUserId, testing::AllOf(HasSubstr("vendorID"), testing::Not(HasSubstr("playerID"))));

    ASSERT_TRUE(app.Settle());
    EXPECT_THAT(Sdk().customerUserId, HasSubstr(app.PlayerId()));
    EXPECT_THAT(Sdk().log, ElementsAre(std::pair("onConversionDataSuccess", R"({"status":"organic"})")));
    EXPECT_THAT(Column(Logged("game_appsflyer_start_called"), "game_boot_count"), ElementsAre(1));
}

TEST_F(Attribution, ItRunsOnlyForYoungInstallsThatBeganWithIt) {
    // 719 hours after the install it still starts. The further hour below makes 720, which is 30
    // days, and that is already too old.
    app.SkipTime(719 * HOUR);
    app.Restart();
    EXPECT_EQ(Sdk().state, State::STARTED);

    Lumora::SetBool(BucketAttribution::MIGRATED, false);
    app.Restart();
    EXPECT_EQ(Sdk().state, State::UNUSED);

    // Set back to true, so that the age alone can explain the second UNUSED.
    Lumora::SetBool(BucketAttribution::MIGRATED, true);
    app.SkipTime(HOUR);
    app.Restart();
    EXPECT_EQ(Sdk().state, State::UNUSED);
}

TEST_F(Attribution, ARefusalStopsItAndKeepsItFromStartingAgain) {
    app.Options().scene = "Boot";
    app.Options().region = "FR";
    app.Restart();
    EXPECT_EQ(Sdk().state, State::STARTED);

    app.Tap("NoThanks");
    ASSERT_TRUE(app.WaitUntilGone("PopUpGDPR"));
    // The refusal stops the service in the running session. On the next boot it gets as far as
    // INITIALISED but is not started.
    EXPECT_EQ(Sdk().state, State::STOPPED);

    app.Restart();
    ASSERT_TRUE(app.Settle());
    EXPECT_EQ(Sdk().state, State::INITIALISED);
}

TEST(ConversionValue, IsTheHighestThresholdExceeded) {
    const std::vector<float> table{0, 1, 5, 10};
    // A threshold must be exceeded, not merely reached: 10 still gives index 2, and 11 gives 3. An
    // empty table gives 0.
    for (const auto& [metric, value] : {std::pair(0.0f, 0), {1.0f, 0}, {7.0f, 2}, {10.0f, 2}, {11.0f, 3}}) {
        EXPECT_EQ(LmAttribution::ConversionValueManager::CalculateConversionValue(table, metric), value) << metric;
    }
    EXPECT_EQ(LmAttribution::ConversionValueManager::CalculateConversionValue({}, 3), 0);
}

TEST_F(Attribution, EveryImpressionIsEvaluatedButOnlyARiseIsReported) {
    // An unknown method counts impressions. With this table the counts 1, 2, 3 and 4 give the
    // values 0, 1, 1 and 2, so reports go out at 2 and at 4. The fifth opening falls outside the
    // window of one hour and is not evaluated.
    UseSettings(R"({"conversionMethod": "unheard of", "conversionTable": [0, 1, 3], "attributionWindow": 3600000})");
    OpenInterstitials(3);
    Engine::Services::Get<Engine::AdNetwork>().RewardedVideoOpened.Raise();
    app.SkipTime(HOUR);
    OpenInterstitials(1);

    const Tables events = Where(Logged("appsflyer_conversion"), "app_attribution_context", "IMPRESSION");
    EXPECT_THAT(Column(events, "app_attribution_value"), ElementsAre(0, 1, 1, 2));
    EXPECT_THAT(Reports(), ElementsAre("ad_impressions impressions_count=2", "ad_impressions impressions_count=4"));
}

TEST_F(Attribution, RevenueIsReportedSinceTheLastRiseWithEightDecimals) {
    // German writes decimals with a comma, which must not find its way into the report.
    app.Options().language = "de_DE";
    app.Restart();
    // Each ad adds 0.25. The sum first exceeds 0.3 at 0.50, which is reported, and then 1.1 at
    // 1.25, of which only the 0.75 since the last report is sent.
    UseSettings(R"({"conversionMethod": "revenue", "conversionTable": [0, 0.3, 1.1], "averageIntAdRevenue": 0.25})");
    OpenInterstitials(5);

    EXPECT_THAT(Reports(),
                ElementsAre("af_skad_revenue af_revenue=0.50000000", "af_skad_revenue af_revenue=0.75000000"));
}

TEST_F(Attribution, SessionsAreEvaluatedOnResume) {
    UseSettings(R"({"conversionMethod": "session", "conversionTable": [0, 1]})");
    app.Pause();
    EXPECT_THAT(Logged("appsflyer_conversion"), IsEmpty());
    app.Resume();
    EXPECT_THAT(Reports(), ElementsAre("game_sessions sessions_count=2"));
}

TEST_F(Attribution, AdsAreStillCountedWhenTheSettingsLoseTheirBlock) {
    Lumora::GetGameSettings()->appsFlyerAttributionSettings = nullptr;
    logged.clear();
    OpenInterstitials(1);

    // The total goes on growing without the settings, though nothing is evaluated.
    EXPECT_EQ(Lumora::GetInt(BucketAttribution::TOTAL_IMPRESSIONS), 1);
    EXPECT_THAT(Logged("appsflyer_conversion"), IsEmpty());
}

} // namespace
