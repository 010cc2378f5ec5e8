/*
 * Checks when the offer, subscription and rating pop-ups come, what they sell or open, and when
 * they must stay away. Prompts supplies a way to close a pop-up and to count games. Offers and
 * Rating first bring the game to a state in which their pop-up is due, so that a test can change
 * one thing and see whether it still comes. Data patched on the server counts only after the next
 * Settle or Reload, while settings changed in memory count at once.
 */
#include "core/save/Buckets.h"
#include "core/ui/PopUpBase.h"
#include "engine/ui/Image.h"
#include "store/StoreTest.h"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* OFFER = "SpecialOfferPopup";
constexpr const char* UPSELL = "SubscriptionFullScreenPopUp";
constexpr const char* RATING = "RatePopUp";
// In milliseconds, as the harness clock counts: 24 * 60 * 60 * 1000.
constexpr std::int64_t DAY = 86'400'000;

class Prompts : public StoreTest {
protected:
    /// Whether the pop-up was open. It is gone afterwards.
    bool Dismiss(const std::string& popUp) {
        // False also comes back when the pop-up stays open after Close, so a test that expects
        // true checks the closing as well as the opening.
        if (!m_app.IsShown(popUp)) {
            return false;
        }
        m_app.Get<PopUpBase>(popUp).Close();
        return m_app.WaitUntilGone(popUp);
    }

    static void Play(int games) {
        for (int i = 0; i < games; ++i) {
            Lumora::RecordNewPlay();
        }
    }
};

TEST_F(Prompts, LeaveANewPlayerInPeace) {
    // The Restart at the end of the body begins the next boot, so Settle has to run again at the
    // top.
    for (int boot = 1; boot <= 2; ++boot) {
        Settle();
        Lumora::IncrementAndSetInt(BucketUseStats::INTERSTITIALS_WATCHED, {}, 3);
        Play(3);
        m_app.Run(2);
        Lumora::TryToShowSpecialOfferAtLocation("home");
        Lumora::TryToShowSpecialOfferAtLocation("level_complete");
        Lumora::TryShowSubscriptionPopup();
        Lumora::ShowRateUs();
        for (const char* popUp : {OFFER, UPSELL, RATING}) {
            EXPECT_FALSE(m_app.IsShown(popUp)) << popUp;
        }
        m_app.Restart();
    }
}

class Offers : public Prompts {
protected:
    /// Starts from an offer that is always due, and has no picture.
    void SetUp() override {
        // Both patches have to be in place before the test's first Settle, because nothing is
        // fetched earlier. A boot count of 0 is met from the start, and a repeat count of -1 sets
        // no limit.
        m_app.peer.PatchFixture("settings", R"({"subscriptionSettings": null})");
        Patch(R"("image_url": null, "locations": null, "repeat_count": -1, "cooldown_timer": 0, "cooldown_boots": 0,
                 "cooldown_sessions": 0, "triggers": [{"condition_type": "boot_count", "value": 0}])");
    }

    void Patch(std::string_view members) {
        // Doubled braces are literal ones for fmt. The members "a": 1 become {"helper_objects":
        // {"offer_no_ads": {"a": 1}}}. Tests patch only what they change and count on the other
        // values from SetUp staying.
        m_app.peer.PatchFixture("products",
                                fmt::format(R"({{"helper_objects": {{"offer_no_ads": {{{}}}}}}})", members));
    }

    bool Shows(std::string_view location = "home") {
        // Dismiss runs only if the offer came, and closes it again, so Shows can be asked
        // repeatedly without one offer standing in the way of the next.
        return Market().TryToShowSpecialOfferAtLocation(location, true) && Dismiss(OFFER);
    }

    void NewSession() {
        // Coming back from a pause counts as a new session but not as a new boot, which keeps the
        // two counters apart.
        m_app.Pause();
        m_app.Resume();
    }
};

TEST_F(Offers, WaitForEveryTrigger) {
    struct Case {
        std::string_view condition;
        std::int64_t value;
        Engine::Action meet;
    };
    // The order matters, since boots and clock carry over from case to case. The harness itself is
    // boot 1, the Reload of the first case is boot 2 and that of the second is boot 3, so the
    // Reload in its meet reaches the 4 asked for. The last case measures its day from the offer
    // shown in the case before it.
    const std::vector<Case> cases{
        {"session_count", 3, [this] { NewSession(); }},
        {"boot_count", 4, [this] { Reload(); }},
        {"interstitials_watched", 1, [] { Lumora::SetInt(BucketUseStats::INTERSTITIALS_WATCHED, 1); }},
        {"time_since_install", DAY, [this] { m_app.SkipTime(DAY); }},
        {"time_since_session_start", DAY, [this] { m_app.SkipTime(DAY); }},
        {"time_since_last_offer", DAY, [this] { m_app.SkipTime(DAY); }},
    };
    for (const Case& test : cases) {
        // The first trigger is already met and the condition "moon" is unknown and passed over, so
        // the third alone decides.
        Patch(fmt::format(R"("triggers": [{{"condition_type": "boot_count", "value": 1}}, {{"condition_type": "moon"}},
                                          {{"condition_type": "{}", "value": {}}}])",
                          test.condition, test.value));
        Reload();
        EXPECT_FALSE(Shows()) << test.condition;
        test.meet();
        EXPECT_TRUE(Shows()) << test.condition;
    }
    // With an empty list, or one in which no trigger has both a known condition and a value, the
    // offer is not due at all.
    for (const char* triggers : {"[]", R"([{"condition_type": "moon"}, {"condition_type": "boot_count"}])"}) {
        Patch(fmt::format(R"("triggers": {})", triggers));
        Reload();
        EXPECT_FALSE(Shows()) << triggers;
    }
}

TEST_F(Offers, RepeatOnlyAfterAllCoolDownsAndOnlySoOften) {
    Patch(R"("repeat_count": 3, "cooldown_timer": 86400000, "cooldown_boots": 1, "cooldown_sessions": 2)");
    Settle();
    EXPECT_TRUE(Shows());

    // A Reload also begins a session. Together with NewSession it makes up the two sessions that
    // the cool-down asks for.
    const std::array<Engine::Action, 3> waits{[this] { m_app.SkipTime(DAY); }, [this] { NewSession(); },
                                              [this] { Reload(); }};
    // Each pass holds back a different wait. With last = 0 a session and a boot go by but no day,
    // so the offer stays away until SkipTime.
    for (std::size_t last = 0; last < waits.size(); ++last) {
        waits.at((last + 1) % 3)();
        waits.at((last + 2) % 3)();
        EXPECT_FALSE(Shows()) << last;
        waits.at(last)();
        EXPECT_TRUE(Shows()) << last;
    }
    // The first showing and three repeats have used up the count of 3, so even a full round of
    // waits brings no fifth showing.
    for (const Engine::Action& wait : waits) {
        wait();
    }
    EXPECT_FALSE(Shows());
}

TEST_F(Offers, KeepToTheirPlacesAndNeedAConnectionAndTheirPicture) {
    Patch(R"("locations": ["home"])");
    Settle();
    EXPECT_FALSE(Shows("level_complete"));
    m_app.SetOnline(false);
    EXPECT_FALSE(Shows());
    m_app.SetOnline(true);
    // Another pop-up is now open. With false as second argument the offer gives way to it, with
    // true it comes regardless.
    Lumora::ShowPopUpInfo();
    EXPECT_FALSE(Market().TryToShowSpecialOfferAtLocation("home", false));
    EXPECT_TRUE(Shows());

    Patch(R"("image_url": "offers/missing.png")");
    Reload();
    // Leaves time for the request for the picture to fail, so that the offer is not merely still
    // waiting for it.
    m_app.Run(1);
    EXPECT_FALSE(Shows());

    Patch(R"("image_url": "offers/no-ads.png")");
    Reload();
    // The picture has to arrive first, so the offer is tried again frame by frame. The successful
    // try leaves it open, which the lookup of its picture needs.
    ASSERT_TRUE(m_app.RunUntil([] { return Market().TryToShowSpecialOfferAtLocation("home", true); }));
    EXPECT_TRUE(m_app.Get<Engine::RawImage>("Showcase/Picture").GetTexture());
}

TEST_F(Offers, SellTheirProductAndThenStop) {
    // The old price is that of another product, here the monthly subscription at $4.99.
    Patch(R"("old_product_code": "vip_monthly", "previous_pricing_descriptor": "Was")");
    Settle();
    Lumora::TryToShowSpecialOfferAtLocation("home");
    EXPECT_EQ(m_app.TextOf("Buy"), "Only $2.99");
    EXPECT_EQ(m_app.TextOf("OldPrice"), "$4.99");

    m_app.Tap("Buy");
    m_app.Tap("PurchaseSheet/Cancel");
    // Cancelling must leave the offer open and ready for another try, or this Tap would throw.
    m_app.Tap("Buy");
    m_app.Tap("PurchaseSheet/Confirm");
    ASSERT_TRUE(m_app.WaitUntilGone(OFFER));
    EXPECT_TRUE(Lumora::HasPurchasedNoAds());
    EXPECT_FALSE(Shows());
}

using Upsell = Prompts;

TEST_F(Upsell, ComesAtTheBootsThatTheSettingsName) {
    m_app.peer.PatchFixture("settings",
                            R"({"subscriptionSettings": {"firstShowAfterXBoots": 3, "loopShowAfterXBoots": 2}})");
    Settle();
    std::vector<int> shownAt;
    // Settle above belongs to boot 1, so the first Restart makes boot 2. The pop-up is due at boot
    // 3 and then two boots later, at 5; the next would be 7, beyond the loop.
    for (int boot = 2; boot <= 6; ++boot) {
        m_app.Restart();
        m_app.Step();
        if (Dismiss(UPSELL)) {
            shownAt.push_back(boot);
        }
    }
    EXPECT_THAT(shownAt, ElementsAre(3, 5));
}

TEST_F(Upsell, CountsGamesFromItsLastShowing) {
    m_app.peer.PatchFixture("settings",
                            R"({"subscriptionSettings": {"firstShowAfterXGames": 2, "loopShowAfterXGames": 3}})");
    Settle();
    std::vector<int> shownAt;
    for (int game = 1; game <= 10; ++game) {
        Play(1);
        // A showing at the user's own request starts the count afresh. After 2 and 2 + 3 = 5 the
        // next would have been 8, but the one at game 6 moves it to 6 + 3 = 9.
        if (game == 6) {
            EXPECT_TRUE(Market().ShowUserRequestedSubscriptionFullScreenPopUp() && Dismiss(UPSELL));
        }
        if (Market().TryShowGameSubscriptionPopUp() && Dismiss(UPSELL)) {
            shownAt.push_back(game);
        }
    }
    EXPECT_THAT(shownAt, ElementsAre(2, 5, 9));

    // This edits the settings in use, with no fetch. The switch stops even a pop-up that the user
    // asks for.
    Lumora::GetGameSettings()->subscriptionSettings->subscriptionEnabledAndroid = false;
    EXPECT_FALSE(Market().ShowUserRequestedSubscriptionFullScreenPopUp());
}

TEST_F(Upsell, SellsWhatItPromisesAndSparesSubscribers) {
    Settle();
    ASSERT_TRUE(Market().ShowUserRequestedSubscriptionFullScreenPopUp());
    m_app.Step();
    EXPECT_EQ(m_app.TextOf("WeeklyPrice"), "3 days free, then $1.99 a week");
    EXPECT_EQ(m_app.TextOf("Monthly"), "$4.99 a month");
    m_app.Tap("Terms");
    EXPECT_THAT(m_app.OpenedUrls(), ElementsAre("https://pictoduel.example/terms"));

    // Without a connection the button only brings up a message. The upsell stays open beneath it,
    // so the purchase can go on once the connection is back.
    m_app.SetOnline(false);
    m_app.Tap("Weekly");
    m_app.Tap("PopUpInfo/Okay");
    m_app.SetOnline(true);
    m_app.Tap("Monthly");
    EXPECT_EQ(m_app.TextOf("PurchaseSheet/Price"), "$4.99");
    m_app.Tap("PurchaseSheet/Confirm");
    ASSERT_TRUE(m_app.WaitUntilGone(UPSELL));
    EXPECT_TRUE(Lumora::GetSubscribed());
    EXPECT_TRUE(Lumora::HasPurchasedNoAds());
    EXPECT_FALSE(Market().ShowUserRequestedSubscriptionFullScreenPopUp());
}

class Rating : public Prompts {
protected:
    void SetUp() override {
        // Settle has to come first, because it brings the settings that say how many games are
        // needed.
        Settle();
        Play(Lumora::GetGameSettings()->ratingsSettings->showAfterXGames);
    }
};

TEST_F(Rating, IsAskedForOnceAndHighStarsOpenTheStorePage) {
    Lumora::ShowRateUs();
    // The choice can be changed for a moment only: 4 stars replace 2, but the single star tapped
    // two seconds later changes nothing, and the button still says "Rate us".
    m_app.Tap("Star2");
    m_app.Tap("Star4");
    m_app.Run(2);
    m_app.Tap("Star1");
    EXPECT_EQ(m_app.TextOf("Send"), "Rate us");

    m_app.SetOnline(false);
    m_app.Tap("Send");
    m_app.Tap("PopUpInfo/Okay");
    m_app.SetOnline(true);
    m_app.Tap("Send");
    ASSERT_TRUE(m_app.WaitUntilGone(RATING));
    EXPECT_THAT(m_app.OpenedUrls(), ElementsAre("https://pictoduel.example/get"));

    // That the player was asked is kept over a restart, so the pop-up does not come a second time.
    m_app.Restart();
    Lumora::ShowRateUs();
    EXPECT_FALSE(m_app.IsShown(RATING));
}

TEST_F(Rating, LowStarsLeadToAnEmailAfterAMoment) {
    Lumora::ShowRateUs();
    m_app.Tap("Star3");
    // "Send" appears a little later than this. The Tap below waits for it by itself.
    m_app.Run(1.4f);
    EXPECT_FALSE(m_app.IsShown("Send"));
    m_app.Tap("Send");
    ASSERT_TRUE(m_app.WaitUntilGone(RATING));
    EXPECT_THAT(m_app.OpenedUrls(),
                ElementsAre(testing::AllOf(
                    testing::StartsWith("mailto:feedback@pictoduel.example?subject=Feedback%20on%20Pictoduel&body="),
                    testing::EndsWith("%20" + m_app.PlayerId()))));
}

TEST_F(Rating, ClosesWhenNoStorePageOpens) {
    // First the device refuses to open the page, then there is no link to open. The second fault
    // lets addresses open again, so that the missing links alone are tested.
    const std::array<Engine::Action, 2> faults{[this] { m_app.SetUrlsOpen(false); },
                                               [this] {
                                                   m_app.SetUrlsOpen(true);
                                                   Lumora::GetGameSettings()->links = nullptr;
                                               }};
    for (const Engine::Action& fault : faults) {
        fault();
        // The pop-up is shown once only, so the mark has to be cleared for the second pass.
        Lumora::SetBool(BucketRating::RATING_SHOWN, false);
        Lumora::ShowRateUs();
        m_app.Tap("Star5");
        m_app.Tap("Send");
        ASSERT_TRUE(m_app.WaitUntilGone(RATING, 1));
    }
    // The device notes an address only when it opens, so the refused one is absent too.
    EXPECT_THAT(m_app.OpenedUrls(), IsEmpty());
}

TEST_F(Rating, IsNotAskedForAfterAnUpdate) {
    // SetUp has played enough games, so the older first version is the only thing that keeps the
    // pop-up away.
    Lumora::SetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "0.9");
    Lumora::ShowRateUs();
    EXPECT_FALSE(m_app.IsShown(RATING));
}

TEST_F(Prompts, ThePublishButtonFollowsTheSettings) {
    const auto build = [this] {
        m_app.Spawn("Prefabs/Store/PublishButton", m_app.Build("{rect: , Canvas: }"));
        m_app.Step();
    };
    Settle();
    const auto links = Lumora::GetGameSettings()->links;
    // Empties the link in the settings in use and keeps the old one, which is put back below for
    // the second button.
    const std::string page = std::exchange(links->publishingLink, "");
    build();
    EXPECT_FALSE(m_app.IsShown("Publish"));

    links->publishingLink = page;
    links->publishingBannerURI = "offers/no-ads.png";
    build();
    EXPECT_TRUE(m_app.RunUntil([this] { return bool(m_app.Get<Engine::RawImage>("Publish/Banner").GetTexture()); }));
    m_app.Tap("Publish");
    EXPECT_THAT(m_app.OpenedUrls(), ElementsAre(page));
}

} // namespace
