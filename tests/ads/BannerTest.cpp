#include "ads/AdSystemsTest.h"

namespace {

using Size = Engine::AdNetwork::BannerSize;
using Position = Engine::AdNetwork::BannerPosition;

constexpr const char* BANNER = "SampleBanner";

class Banners : public AdSystemsTest {
protected:
    void SetUp() override {
        AdSystemsTest::SetUp();

        // The store's first news has already started the first wait of the boot's manager.
        m_house.available = false;
        ReplaceManager();
    }

    // Checks both sides of the moment: for 5 seconds, no request may come in the first 4.8, and
    // exactly one must come within the next 0.4.
    void ExpectLoadAfter(float seconds) {
        const std::size_t loads = Network().record.bannerLoads.size();
        m_app.Run(seconds - 0.2f);
        EXPECT_EQ(Network().record.bannerLoads.size(), loads);
        EXPECT_TRUE(m_app.RunUntil([&] { return Network().record.bannerLoads.size() == loads + 1; }, 0.4f));
    }

    // Once the first wait is over, switching off and on again requests a banner immediately.
    static void Reload() {
        Ads().EnableBannerAds(false);
        Ads().EnableBannerAds(true);
    }
};

TEST_F(Banners, TheWaitDoublesWithEachFailureAndALoadResetsIt) {
    Network().banner.fill = false;
    Ads().EnableBannerAds(true);
    // A repeated switch-on must not start a second series of waits, whose extra requests would
    // upset the counts.
    Ads().EnableBannerAds(true);
    for (const float wait : {5.0f, 10.0f, 20.0f, 40.0f}) {
        ExpectLoadAfter(wait);
    }
    // The request just made takes the new stock, so the banner arrives long before another doubled
    // wait could end.
    Network().banner.fill = true;
    ASSERT_TRUE(m_app.WaitFor(BANNER, 1));

    Network().banner.fill = false;
    Reload();
    EXPECT_FALSE(m_app.IsShown(BANNER));
    // The wait is back at 5 seconds instead of going on from 40, because a banner has loaded in
    // between.
    ExpectLoadAfter(5);
}

TEST_F(Banners, NoneLoadsUnderAFullScreenAd) {
    Ads().EnableBannerAds(true);
    Ads().TryToShowInterstitial(RESULTS, nullptr);
    EXPECT_FALSE(m_app.WaitFor(BANNER, 8));
    m_app.Tap("CloseAd");
    // The wait ended while the ad was open, so the load is only held back and follows as soon as
    // the ad closes.
    EXPECT_TRUE(m_app.WaitFor(BANNER, 0.2f));
}

TEST_F(Banners, OneThatArrivesAfterEitherSwitchWentOffIsRemoved) {
    Network().banner.loadDelay = 1;
    Ads().EnableBannerAds(true);
    // The request is out but takes a second to arrive, which leaves time to switch banners off in
    // between.
    ExpectLoadAfter(5);
    Ads().EnableBannerAds(false);
    EXPECT_FALSE(m_app.WaitFor(BANNER, 2));

    Ads().EnableBannerAds(true);
    Ads().SetAdsEnabled(false);
    EXPECT_FALSE(m_app.WaitFor(BANNER, 2));
    Reload();
    // The two requests are the one after the wait and the one on switching back on. Reload adds
    // none while ads are disabled.
    EXPECT_EQ(Network().record.bannerLoads.size(), 2U);
}

TEST_F(Banners, TheSizeAndPositionApplyToTheNextLoad) {
    Ads().EnableBannerAds(true);
    ASSERT_TRUE(m_app.WaitFor(BANNER));
    m_app.Step();
    EXPECT_LE(m_app.PointOn("Strip", {0.5f, 1}).y, 80);

    Ads().SetBannerSizeToRectangular();
    Reload();
    // The rectangular request has already gone out, so these values wait for the next one, which
    // the dismissed banner screen sets off.
    Ads().SetBannerSize(LmAds::BannerSize::LARGE);
    Ads().SetBannerPosition(LmAds::BannerPosition::TOP);
    Network().BannerScreenDismissed.Raise();

    using Load = Platform::StandInAdNetwork::BannerRequest;
    EXPECT_THAT(Network().record.bannerLoads,
                testing::ElementsAre(Load{Size::STANDARD, Position::BOTTOM, "REGULAR"},
                                     Load{Size::RECTANGLE, Position::BOTTOM, "RECTANGULAR"},
                                     Load{Size::LARGE, Position::TOP, ""}));
    m_app.Step(2);
    EXPECT_GE(m_app.PointOn("Strip", {0.5f, 0}).y, 880);
    m_app.Tap("CloseBanner");
    EXPECT_FALSE(m_app.IsShown(BANNER));
}

} // namespace
