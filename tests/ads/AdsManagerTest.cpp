#include "ads/AdSystemsTest.h"
#include "ads/providers/AdsProviderMediation.h"
#include "ads/systems/AdsCheckCanShow.h"
#include "analytics/consent/GDPREvents.h"
#include "core/events/LmLoadEvents.h"
#include "core/facade/MarketAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/utils/Application.h"
#include "engine/base/Strings.h"
#include "platform/standin/StandInPurchasing.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Unit = Engine::AdNetwork::Unit;
using Lines = std::vector<std::string>;

/// The events about ads, each as its name and the values that the ad systems gave it.
Lines AdEventsIn(const Lines& events, std::string_view nameKey) {
    // An event with a "parameters" table gives all the values in it, and one without gives only
    // its own values whose keys start with "app_ad_". For example, an "ad_reward_failed" event
    // with the parameters "failed" and "1023Broken" becomes "ad_reward_failed failed 1023Broken".
    Lines lines;
    for (const std::string& text : events) {
        // Each text must be a JSON table that contains nameKey, since neither result is checked
        // before use.
        const Json::Table event = *JsonSerializer::JsonDecode(text).If<Json::Table>();
        std::string line = *Json::Find<std::string>(event, nameKey);
        if (!line.starts_with("ad_") && line != "no_fill") {
            continue;
        }
        const auto* parameters = Json::Find<Json::Table>(event, "parameters");
        for (const auto& [key, value] : parameters ? *parameters : event) {
            if (parameters || key.starts_with("app_ad_")) {
                line += " " + JsonSerializer::JsonEncode(value).value_or("");
            }
        }
        // Removes every double quote, those inside a value included, so that expected lines can be
        // written plainly.
        std::erase(line, '"');
        lines.push_back(line);
    }
    return lines;
}

class AdsManagement : public AdSystemsTest {
protected:
    // The pause and resume make the game hand over its pending events, and Settle waits until that
    // is done. Used before clearing the history, to get rid of events from set-up, and again
    // before reading it.
    void Deliver() {
        m_app.Pause();
        m_app.Resume();
        ASSERT_TRUE(m_app.Settle());
    }
};

TEST_F(AdsManagement, TheNetworkIsSetUpAtBootAndHearsOfPauses) {
    // The configuration has to be extended before the restart, because the key is passed on while
    // the game boots.
    m_app.Options().configuration += "ads: {applicationKey: 0123abcd}\n";
    m_app.Restart();
    // Held by reference, so the later checks on pausing see the record change.
    const auto& record = Network().record;
    EXPECT_EQ(record.applicationKey, "0123abcd");
    EXPECT_EQ(record.userId, VendorID::Get());
    EXPECT_THAT(record.units, ElementsAre(Unit::INTERSTITIAL, Unit::REWARDED_VIDEO, Unit::BANNER));
    EXPECT_EQ(record.interstitialLoads, 1);
    EXPECT_EQ(record.consentAtFirstUnit, true);

    m_app.Pause();
    EXPECT_TRUE(record.paused);
    m_app.Resume();
    EXPECT_FALSE(record.paused);
}

TEST_F(AdsManagement, EachSystemTakesTheFirstNameThatMatchesExactly) {
    auto& waterfall = *Lumora::GetGameSettings()->adPlacementProviderWaterfall;
    const std::string name(LmAds::AdsProviderMediation::PROVIDER_NAME);
    // The lower-case name matches no provider, so interstitials get none. For videos the unknown
    // "other" is passed over and the second name matches, and the empty list leaves banners
    // without a provider. Only the video unit is set up.
    waterfall.interstitial = {Engine::Strings::ToLower(name)};
    waterfall.reward = {"other", name};
    waterfall.banner.clear();
    m_house.available = false;
    ReplaceManager();
    EXPECT_THAT(Network().record.units, ElementsAre(Unit::REWARDED_VIDEO));
    EXPECT_TRUE(Ads().CanShowRewardAd("double"));
    EXPECT_FALSE(Ads().CanShowIntersitial(RESULTS));

    // Without a waterfall no network unit is set up at all. A new manager is needed for the change
    // to count.
    Lumora::GetGameSettings()->adPlacementProviderWaterfall = nullptr;
    ReplaceManager();
    Ads().EnableBannerAds(true);
    // Six seconds is longer than the first wait of five before a banner load, so a banner provider
    // would have shown itself by now.
    m_app.Run(6);
    EXPECT_THAT(Network().record.units, IsEmpty());
    EXPECT_FALSE(Ads().CanShowRewardAd("double"));
    // House ads are asked anew at each check, so they can serve a video even when no network
    // provider was chosen.
    m_house.available = true;
    EXPECT_TRUE(Ads().CanShowRewardAd("double"));
}

TEST_F(AdsManagement, RefusedConsentReachesTheNetworkAndLengthensTheCoolDown) {
    m_app.Options().region = "DE";
    m_app.Restart();
    EXPECT_EQ(Network().record.consentAtFirstUnit, false);
    ASSERT_TRUE(m_app.Settle());
    // Set after the restart and before the answer. Until the player refuses, the multiplier has no
    // effect; afterwards 60,000 times 1.5 gives 90,000.
    Settings().interstitialGlobalCoolDown = 60'000;
    Lumora::GetGameSettings()->gdpr->interstitialGlobalCoolDownNoConsentMultiplier = 1.5f;
    EXPECT_EQ(LmAds::AdsCheckCanShow::GetInterstitialGlobalCoolDown(), 60'000);

    LmLoadEvents::SendLoadScreenClosedEvent();
    m_app.Tap("NoThanks");
    m_app.Step();
    EXPECT_EQ(LmAds::AdsCheckCanShow::GetInterstitialGlobalCoolDown(), 90'000);
    EXPECT_EQ(Network().record.consent, false);
    // Consent given later reaches the network directly, without another restart.
    LmGDPR::GDPREvents::SendGDPRCanTrackEvent(true);
    EXPECT_EQ(Network().record.consent, true);
}

TEST_F(AdsManagement, BuyingNoAdsLeavesOnlyTheVideosAlsoAfterARestart) {
    Lumora::EnableBannerAds(true);
    ASSERT_TRUE(m_app.WaitFor("SampleBanner"));
    using Store = Platform::StandInPurchasing;
    Engine::Services::Find<Engine::Purchasing>().As<Store>()->flow = Store::Flow::COMPLETE;
    // The store is set to complete the purchase, so the banner on screen must go and interstitials
    // must stop, while videos that the player asks for remain.
    Vovaduva::Market()->BuyNoAds([](const auto&, auto) {});
    EXPECT_TRUE(m_app.WaitUntilGone("SampleBanner", 2));
    EXPECT_FALSE(Ads().CanShowIntersitial(RESULTS));
    EXPECT_TRUE(Ads().CanShowRewardAd("double"));

    m_app.Restart();
    Lumora::EnableBannerAds(true);
    // Eight seconds exceeds the first wait of five, so a banner that was still allowed would have
    // appeared.
    EXPECT_FALSE(m_app.WaitFor("SampleBanner", 8));
}

TEST_F(AdsManagement, EveryInteractionIsReported) {
    // With the house ads unavailable, the network serves everything up to the last video.
    m_house.available = false;
    ReplaceManager();
    Settings().rewardAdBlockerSettings->enabled = false;
    Deliver();
    m_app.peer.ClearHistory();

    Ads().TryToShowInterstitial(RESULTS, nullptr);
    m_app.Tap("AdCard");
    m_app.Tap("CloseAd");
    m_app.Step(3);
    Network().interstitial.showFailure = {{7, "Broken"}};
    Ads().TryToShowInterstitial(RESULTS, nullptr);
    m_app.Step();
    // A capped placement is not shown at all and is reported as not loaded.
    Network().interstitial.cappedPlacements = {RESULTS};
    Ads().TryToShowInterstitial(RESULTS, nullptr);

    Ads().ShowRewardAdAd("watched", nullptr);
    m_app.Tap("CollectReward");
    m_app.Step(2);
    Ads().ShowRewardAdAd("skipped", nullptr);
    m_app.Tap("CloseAd");
    m_app.Run(3);
    Network().video.showFailure = {{1023, "Broken"}};
    Ads().ShowRewardAdAd("failed", nullptr);
    m_app.Step();

    m_house.available = true;
    // The network now has no video, so the house ad steps in although it does not go first. In
    // simulation mode its reward is raised at once, without a tap.
    m_house.simulated = true;
    m_house.goesFirst = false;
    Network().video.fill = false;
    Ads().ShowRewardAdAd("house", nullptr);
    Network().BannerClicked.Raise();
    Deliver();

    const std::string network(LmAds::AdsProviderMediation::PROVIDER_NAME);
    // In this stream the interstitial that failed still appears as shown, and the capped one
    // leaves no line. The id of the house ad comes from the manager, so it is read back from the
    // scripted ads.
    EXPECT_THAT(AdEventsIn(m_app.peer.StreamEvents(), "event_info_type"),
                ElementsAre("ad_interstitial " + network + " interstitial_results shown",
                            "ad_interstitial " + network + " interstitial_results clicked",
                            "ad_interstitial " + network + " interstitial_results closed",
                            "ad_interstitial " + network + " interstitial_results shown",
                            "ad_reward " + network + " watched shown", "ad_reward " + network + " watched rewarded",
                            "ad_reward " + network + " skipped shown", "ad_reward " + network + " skipped skipped",
                            "ad_reward " + network + " failed shown", "ad_reward " + network + " failed failed",
                            "ad_reward Lumora house " + m_house.ids.at(0) + " true 1 rewarded", "no_fill reward",
                            "ad_banner " + network + " clicked"));
    // Here the failed interstitial carries its code and message instead of a display, and the
    // capped one has a line of its own.
    EXPECT_THAT(AdEventsIn(m_app.peer.AnalyticsEvents(), "event_type"),
                ElementsAre("ad_interstitial_displayed interstitial_results",
                            "ad_interstitial_clicked interstitial_results",
                            "ad_interstitial_closed interstitial_results",
                            "ad_interstitial_show_failed interstitial_results 7_:_Broken",
                            "ad_interstitial_not_loaded interstitial_results", "ad_reward_displayed watched",
                            "ad_reward_rewarded watched", "ad_reward_displayed skipped", "ad_reward_skipped skipped",
                            "ad_reward_displayed failed", "ad_reward_failed failed 1023Broken",
                            "ad_reward_displayed house", "ad_banner_clicked"));
}

} // namespace
