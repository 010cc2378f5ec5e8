/*
 * Checks how one ad is picked from several, and when ads are prepared, shown or refused. The first
 * two tests build ads by hand with MakeAd and question them or CampaignChoice directly. The
 * HouseAdsTest ones give the harness's server a plan and let the manager download it before they
 * look at the outcome. The last test takes its plan from a fixture file and shows the video
 * through the ads facade.
 */
#include "HouseAdsTest.h"

#include "core/facade/AdsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "engine/io/Files.h"
#include "platform/files/ProgramFolder.h"

namespace {

using LmXPromo::XPromoAd;
using testing::ElementsAre;

// The defaults let an ordered campaign be written as id, type and bid. Its probability stays 0,
// which does not keep an "ml" campaign from being chosen.
struct Campaign {
    std::string id;
    std::string type;
    float bid = 1;
    float probability = 0;
};

// Gives the ad one campaign per index, alike in all but impressionIndex: {7, 3} makes two
// campaigns of one id.
std::shared_ptr<XPromoAd> MakeAd(const Campaign& from, const std::vector<int>& impressionIndexes = {0}) {
    XPromoAd::Campaigns campaigns;
    for (const int index : impressionIndexes) {
        XPromoCampaign& campaign = *campaigns.emplace_back(std::make_shared<XPromoCampaign>());
        campaign.campaignID = from.id;
        campaign.type = from.type;
        campaign.bid = from.bid;
        campaign.probability = from.probability;
        campaign.impressionIndex = index;
    }
    return std::make_shared<XPromoAd>(std::make_shared<XPromoCreative>(), campaigns);
}

TEST(HouseAdChoice, FollowsBidsAndProbabilities) {
    const Testing::Harness app({.scene = "Framework"});
    // The highest "ml" bid wins. "testing" and "boost" are drawn by probability, scaled when
    // nothing else can be chosen: 0.2 and 0.3 become 0.4 and 0.6. An ordered campaign that bids
    // less takes what they leave, 1 - 0.25 = 0.75, and one that bids more takes everything.
    // Probabilities of 1 and 3 add up to more than 1, so they are scaled to 0.25 and 0.75 and
    // leave it nothing.
    const std::vector<std::pair<std::vector<Campaign>, std::map<std::string, double>>> cases = {
        {{{"low", "ml", 1}, {"high", "ml", 2}, {"off", "paused", 3, 1}}, {{"high", 1}}},
        {{{"a", "testing", 1, 0.2f}, {"b", "boost", 1, 0.3f}}, {{"a", 0.4}, {"b", 0.6}}},
        {{{"a", "testing", 1, 0}}, {{"none", 1}}},
        {{{"ordered", "ml", 1}, {"test", "testing", 2, 0.25f}}, {{"ordered", 0.75}, {"test", 0.25}}},
        {{{"ordered", "ml", 2}, {"test", "testing", 1, 0.25f}}, {{"ordered", 1}}},
        {{{"ordered", "ml", 1}, {"a", "testing", 2, 1}, {"b", "testing", 3, 3}}, {{"a", 0.25}, {"b", 0.75}}},
    };
    // With 2000 draws a share of 0.4 has a standard deviation of about 0.011, so the tolerance of
    // 0.04 is more than three of them.
    constexpr int DRAWS = 2000;
    for (const auto& [campaigns, expected] : cases) {
        LmXPromo::CampaignChoice::Ads ads;
        for (const Campaign& campaign : campaigns) {
            ads.push_back(MakeAd(campaign));
        }
        std::map<std::string, double> shares;
        for (int i = 0; i < DRAWS; ++i) {
            const auto chosen = LmXPromo::CampaignChoice::Choose(ads);
            shares[chosen ? chosen->Campaign()->campaignID : "none"] += 1.0 / DRAWS;
        }
        // Has to come before the loop, whose shares[id] would add an id that was never drawn.
        EXPECT_EQ(shares.size(), expected.size());
        for (const auto& [id, share] : expected) {
            EXPECT_NEAR(shares[id], share, 0.04) << id;
        }
    }
}

TEST(HouseAdChoice, ATestingAdGoesRoundItsCampaignsAcrossRunsAndAnOrderedOneDropsOut) {
    Testing::Harness app({.scene = "Framework"});
    // Builds a new ad each time, so what carries over comes from the saved index and not from the
    // object.
    const auto makeTesting = [] { return MakeAd({"test", "testing", 1, 0.5f}, {7, 3}); };
    makeTesting()->CampaignDisplayed();
    app.Restart();

    *XPromoAd::s_campaignIndexResetTime = 60;
    // The campaigns go by impressionIndex, not in the order given: 3 was displayed before the
    // restart, so 7 is next and then 3 again.
    const auto ad = makeTesting();
    EXPECT_EQ(ad->Campaign()->impressionIndex, 7);
    EXPECT_EQ(ad->GetProbability(), 0.5f);
    // Moves on to the next campaign at once, but the probability stays 0 until the reset time is
    // over: 59,000 ms are too few, and 1000 more complete the 60 seconds.
    ad->CampaignDisplayed();
    EXPECT_EQ(ad->Campaign()->impressionIndex, 3);
    app.SkipTime(59'000);
    EXPECT_EQ(ad->GetProbability(), 0);
    app.SkipTime(1000);
    EXPECT_EQ(ad->GetProbability(), 0.5f);

    // A saved index below 0 counts as the first campaign. One past the end, 2 with two campaigns,
    // gives none.
    Vovaduva::Core()->SetInt(BucketXPromo::CAMPAIGN_INDEX, -4, "test");
    EXPECT_EQ(makeTesting()->Campaign()->impressionIndex, 3);
    Vovaduva::Core()->SetInt(BucketXPromo::CAMPAIGN_INDEX, 2, "test");
    EXPECT_EQ(makeTesting()->Campaign(), nullptr);

    const auto ordered = MakeAd({"ordered", "ml"});
    ordered->CampaignDisplayed();
    EXPECT_EQ(ordered->Campaign(), nullptr);
}

TEST_F(HouseAdsTest, AdsThatCannotBeShownMakeWayForTheNext) {
    // The file can be downloaded, so this ad is passed over for its kind and not for a missing
    // file.
    m_app.peer.SetContent("moving.gif", "GIF89a");
    // The bids fall in this order, so the five ads before "good" are all preferred to it.
    // "endless" has no way out: a skip of 999 gives no button, and neither does a close of 0.
    Plan({{"no stages", {}},
          {"no address", {{.url = ""}}},
          {"not on the server", {{.url = "missing.png", .close = 1000}}},
          {"gif", {{.url = "moving.gif", .close = 1000}}},
          {"endless", {{.skip = 999, .close = 0}}},
          {"good"}});
    ShowInterstitial();

    const auto impressions = EventsWith("app_ad_impressions_count");
    ASSERT_EQ(impressions.size(), 1);
    EXPECT_EQ(*impressions[0].Find("app_campaign_id"), Json::Value("good"));
    EXPECT_EQ(*impressions[0].Find("app_ad_unique_id"), Json::Value("showing"));
    EXPECT_EQ(*impressions[0].Find("app_ad_impressions_count"), Json::Value(1));
}

TEST_F(HouseAdsTest, ARestartDownloadsNothingAgain) {
    Plan({{"both", {{.skip = 1000}, {.url = VIDEO, .close = 1000}}}});
    ASSERT_TRUE(WaitForInterstitial());
    EXPECT_EQ(m_app.peer.Requests("content/house-ads").size(), 2);
    m_app.Restart();
    ASSERT_TRUE(WaitForInterstitial());
    EXPECT_EQ(m_app.peer.Requests("content/house-ads").size(), 2);
}

TEST_F(HouseAdsTest, AnotherTypesFailedDownloadLeavesTheAdOnScreenAlone) {
    // The reply is held until the interstitial is on the screen, so the failure arrives during the
    // showing.
    m_app.peer.AddScript("content/late.png", {.status = 404, .hold = true});
    Plan({{.id = "shown", .name = "twin"}, {"late", {{.url = "late.png", .close = 1000}}, "rv", "twin"}});
    ShowInterstitial();
    m_app.peer.ReleaseHeldReplies();
    // Waits until the manager has noticed the failure; the checks below could otherwise pass too
    // early.
    ASSERT_TRUE(m_app.RunUntil([] { return !Manager().CanDisplayAd(LmXPromo::AdType::REWARD, 0); }));

    EXPECT_EQ(Manager().GetDisplayingInterstitialAdId(), "showing");
    m_app.Tap("CloseButton/Button");
    EXPECT_THAT(m_events, ElementsAre("started", "finished"));
}

TEST_F(HouseAdsTest, AdsOfOneNameAreAllPreparedAndShowsAreRefusedOrSimulatedAsTheSettingsSay) {
    m_app.peer.PatchFixture("settings",
                            R"({"xPromoSettings": {"rewardNoFillAllowed": false, "simulationMode": true}})");
    Plan({{.id = "first", .name = "twin"}, {"second", {{.url = VIDEO, .close = 1000}}, "rv", "twin"}});
    ASSERT_TRUE(WaitForInterstitial());
    ASSERT_TRUE(m_app.RunUntil([] { return Manager().IsRewardAdAvailable(); }));

    const auto neverShown = [] { ADD_FAILURE(); };
    // "a" is refused by the first setting. "b" is simulated: it pays out without a video and uses
    // up the loaded ad, so "c" finds none.
    Manager().ShowRewardAd("a", true, neverShown);
    Manager().ShowRewardAd("b", false, neverShown);
    Manager().ShowRewardAd("c", false, neverShown);
    EXPECT_THAT(m_events, ElementsAre("failed 2: REWARD no fill ads are not allowed.", "rewarded",
                                      "failed 1: No REWARD ad is loaded. This shouldn't happen."));
    EXPECT_EQ(Manager().GetImpressionsCount(), 1);
    EXPECT_FALSE(m_app.IsShown("Video State GB"));
}

TEST_F(HouseAdsTest, ADeviceWithTooLittleMemoryGetsNone) {
    m_app.peer.PatchFixture("settings", R"({"xPromoSettings": {"systemMemorySize": 4097}})");
    Plan({{"heavy"}});
    // WaitForInterstitial would fail here, as no ad is to become available. Settling and then
    // running on gives a wrongly accepted ad the time to show up.
    ASSERT_TRUE(m_app.Settle());
    m_app.Run(2);
    EXPECT_FALSE(Manager().IsInterstitialAdAvailable());
}

TEST(HouseAdFixtures, TheStandInServersPlanGivesAnInterstitialAndARewardedVideoThatPaysOut) {
    Testing::OnlineHarness app;
    const auto fixture = Platform::ProgramFolder() / "server-fixtures/house-ads.json";
    app.peer.PatchFixture("house-ads", Engine::Files().Read(fixture).value());
    const auto& manager = Engine::Scenes::FindComponent<Bootstrap>()->GetXPromoManager();
    ASSERT_TRUE(
        app.RunUntil([&] { return manager.IsInterstitialAdAvailable() && manager.IsRewardAdAvailable(); }, 120));

    // Stays empty until the callback has run, which is what the wait below looks for.
    std::optional<LmAds::VideoResult> result;
    Vovaduva::Ads()->ShowRewardAd("double_reward", [&](LmAds::VideoResult given) { result = given; });
    ASSERT_TRUE(app.WaitFor("Video State GB"));
    EXPECT_TRUE(Vovaduva::Ads()->IsAdShowing());
    app.Tap("SkipButton/Button");
    ASSERT_TRUE(app.RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, LmAds::VideoResult::Finished);
    EXPECT_FALSE(Vovaduva::Ads()->IsAdShowing());
}

} // namespace
