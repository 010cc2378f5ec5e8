/*
 * Checks what the catalogue answers and how a purchase runs, from the request through the store's
 * completion to the saved list, the balances and the analytics. Purchases collects the callbacks'
 * answers as text and counts purchase events separately, because a completion can arrive that no
 * caller is waiting for. Buy goes through the market, while Complete makes the store report a
 * purchase directly. Restarting or killing the game then shows what was really kept.
 */
#include "core/save/Buckets.h"
#include "platform/files/DiskFileSystem.h"
#include "records/documents/EconomyRecords.h"
#include "store/StoreTest.h"
#include "store/economy/SavedForms.h"
#include "store/market/MarketEvents.h"

#include <fmt/format.h>

namespace {

using LmMarket::MarketEvents;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the records, which the tests compare as well. The pointers must not be null.
template <class Record>
std::vector<std::string> CodesOf(const std::vector<std::shared_ptr<Record>>& records) {
    std::vector<std::string> codes;
    codes.reserve(records.size());
    for (const auto& record : records) {
        codes.push_back(record->code);
    }
    return codes;
}

using Catalogue = StoreTest;

TEST_F(Catalogue, AnswersNothingBeforeItHasArrived) {
    auto& items = Market().Deprecated();
    EXPECT_FALSE(Market().HasPurchasedNoAds());
    EXPECT_FALSE(Market().GetSubscribed());
    EXPECT_FALSE(Market().CanAffordProduct(nullptr));
    EXPECT_FALSE(items.GetInventoryItemRarietyWithClientID("vip"));
    EXPECT_THAT(items.GetInventoryItemsByRarity("rare"), IsEmpty());
    EXPECT_EQ(items.GetPlayerInventoryQuantityOfInventoryItem(nullptr), 0);
    // There is nothing to buy yet, so the callback must stay silent. ADD_FAILURE turns a call into
    // a failed test.
    Market().BuyNoAds([](const auto&, auto) { ADD_FAILURE(); });
}

TEST_F(Catalogue, TakesTheStoresPricesAndOrder) {
    // Makes one product inactive on the server and takes another from the store's listings, both
    // before Settle fetches them. The inactive one is returned only when the second argument of
    // GetAllShopProducts is true; the unlisted one stays in the shop with "-" for its price.
    m_app.peer.PatchFixture("products", R"({"hits": {"product_vip_weekly": {"active": false, "client_id": null}}})");
    Store().listings.erase("vip_monthly");
    Settle();

    auto& shop = Market().Deprecated();
    EXPECT_THAT(CodesOf(shop.GetAllShopProducts("upgrades", true)), ElementsAre("vip_monthly", "no_ads", "vip_weekly"));
    EXPECT_THAT(CodesOf(shop.GetAllShopProducts("upgrades", false)), ElementsAre("vip_monthly", "no_ads"));
    EXPECT_THAT(CodesOf(shop.GetAllShopProducts("supplies", false)), ElementsAre("golden_brush", "coin_pouch"));
    EXPECT_EQ(Market().GetProductWithCode("no_ads")->localizedPrice, "$2.99");
    EXPECT_EQ(Market().GetProductWithCode("vip_monthly")->localizedPrice, "-");
    EXPECT_EQ(Market().GetProductWithCode("golden_brush")->localizedPrice, "");
    EXPECT_FALSE(Market().GetProductWithClientID(""));

    // Without a listing in the store the request ends at once, with neither an answer nor a sheet.
    Market().BuyProduct(Market().GetProductWithCode("vip_monthly"), [](const auto&, auto) { ADD_FAILURE(); });
    EXPECT_FALSE(m_app.IsShown("PurchaseSheet"));
}

TEST_F(Catalogue, FindsItemsByCategoryAndRarity) {
    Settle();
    auto& items = Market().Deprecated();
    EXPECT_THAT(CodesOf(items.GetInventoryItemsByCategory("perks")), ElementsAre("no_ads", "vip"));
    EXPECT_THAT(CodesOf(items.GetInventoryItemsByRarity("rare")), ElementsAre("vip", "golden_brush"));
    EXPECT_THAT(items.GetInventoryItemsByCategory("hats"), IsEmpty());
    EXPECT_EQ(items.GetInventoryItemRarietyWithClientID("no_ads")->code, "common");
    EXPECT_EQ(items.GetInventoryItemGroupWithGroupID("group_studio")->code, "studio");
    EXPECT_EQ(items.GetInventoryCategoryCode("item_category_tools"), "tools");
}

class Purchases : public StoreTest {
protected:
    void SetUp() override {
        Settle();
        MarketEvents::ProductPurchased.Subscribe(&m_listener, [this] { ++m_purchasedEvents; });
    }

    /// Notes each answer as "caller product result".
    LmMarket::PurchaseCallback Note(const std::string& caller) {
        // The caller's name is captured by value, because the callback can run long after Note has
        // returned.
        return [this, caller](const LmMarket::ProductPtr& product, LmMarket::PurchaseResult result) {
            // Indexed by the result's number, so the names must stand in the order of
            // PurchaseResult. A value beyond the last one makes at throw.
            constexpr std::array NAMES{"none", "success", "app store", "cannot afford", "error"};
            m_answers.push_back(fmt::format("{} {} {}", caller, product ? product->code : "-",
                                            NAMES.at(static_cast<std::size_t>(result))));
        };
    }

    void Buy(std::string_view code, const std::string& caller = "a") {
        Market().BuyProduct(Market().GetProductWithCode(code), Note(caller));
        // Answers come with a later frame, so one is run before the test looks at them.
        m_app.Step();
    }

    void Complete(const std::string& id, const std::string& transaction = {}) {
        Store().Complete(id, transaction);
        m_app.Step();
    }

    static std::vector<LmMarket::ProductData> Saved() {
        // Reads the preference and not the market's memory, and so shows what a restart would
        // find.
        return LmMarket::SavedForms::ReadPurchases(Engine::Preferences::GetString("products_restore")).products;
    }

    std::vector<std::string> m_answers;
    // Rises for purchases without a waiting caller too, unlike m_answers.
    int m_purchasedEvents = 0;
};

TEST_F(Purchases, SoftCurrencyBuysWithTheLastCoin) {
    Buy("golden_brush");
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(Market().HasPurchasedProductWithClientID("golden_brush"));

    // The brush costs 250. The 100 coins at hand and these 150 make exactly that, so a balance
    // equal to the price must be enough and leaves 0.
    Market().DoCurrencyTransaction("coin", 150, "");
    Buy("golden_brush");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Market().HasPurchasedProductWithClientID("golden_brush"));
    EXPECT_THAT(m_answers, ElementsAre("a - cannot afford", "a golden_brush success"));
}

TEST_F(Purchases, TheSheetCancelsOrBuysAndTheReceiptOutlivesACrash) {
    Buy("no_ads");
    EXPECT_EQ(m_app.TextOf("PurchaseSheet/Price"), "$2.99");
    m_app.Tap("PurchaseSheet/Cancel");
    m_app.Step();
    EXPECT_FALSE(Market().HasPurchasedNoAds());

    Buy("no_ads");
    m_app.Tap("PurchaseSheet/Confirm");
    m_app.Step();
    // A cancelled sheet is answered as an error. It raises no purchase event, hence the single one
    // counted below.
    EXPECT_THAT(m_answers, ElementsAre("a no_ads error", "a no_ads success"));
    EXPECT_EQ(m_purchasedEvents, 1);
    ASSERT_EQ(Store().acknowledged.size(), 1U);
    const std::string id = Store().acknowledged[0];

    // With no connection after the crash, the ownership can come only from the list saved on the
    // device.
    m_app.SetOnline(false);
    m_app.KillAndRestart();
    EXPECT_TRUE(Market().HasPurchasedNoAds());
    EXPECT_EQ(SavedJson("products_restore"),
              fmt::format(R"({{"products":[{{"productDefID":"no_ads","receipt":"unpaid:{0}","restore":false,)"
                          R"("localisedPrice":"2.99","currencyCode":"USD","subscription":false,)"
                          R"("transactionID":"{0}"}}]}})",
                          id));
}

TEST_F(Purchases, OnlyItsOwnCompletionEndsAPurchaseAndTheLastCallerHearsOfIt) {
    // The store now answers nothing by itself, so the test decides which purchase completes and
    // when.
    Store().flow = Flow::STAY_SILENT;
    Buy("coin_pouch", "a");
    Buy("vip_weekly", "b");
    // Nobody asked for this product. It is granted and raises the event, but must not answer the
    // callback that waits for another one.
    Complete("no_ads");
    EXPECT_THAT(m_answers, IsEmpty());
    EXPECT_TRUE(Market().HasPurchasedNoAds());
    EXPECT_EQ(m_purchasedEvents, 1);

    Complete("coin_pouch");
    // The second Buy has replaced the callback, so "b" hears of the product that "a" asked for.
    EXPECT_THAT(m_answers, ElementsAre("b coin_pouch success"));
    // The unrequested completion is saved as a restored purchase, the requested one is not.
    EXPECT_TRUE(Saved().at(0).restore);
    EXPECT_FALSE(Saved().at(1).restore);
}

TEST_F(Purchases, AFlowThatFailsOrDoesNotStartLeavesTheWayFreeForARetryFromItsCallback) {
    for (const Flow flow : {Flow::FAIL, Flow::REFUSE_TO_START}) {
        m_answers.clear();
        Store().flow = flow;
        Market().BuyNoAds([this](const auto& product, auto result) {
            // The retry starts inside the callback of the failed purchase, so the market must have
            // let go of that purchase before it calls back. Otherwise the retry would find the way
            // blocked.
            Note("first")(product, result);
            Store().flow = Flow::COMPLETE;
            Market().BuyNoAds(Note("retry"));
        });
        m_app.Step(3);
        EXPECT_THAT(m_answers, ElementsAre("first no_ads error", "retry no_ads success"));
    }
}

TEST_F(Purchases, AConsumableIsCreditedOnceForEachTransaction) {
    // One pouch holds 500 coins. The repeated "first" adds nothing, so 100 becomes 600, and it
    // adds nothing after the crash either. Only "second" brings the balance to 1100, which the
    // server must hold too.
    Complete("coin_pouch", "first");
    Complete("coin_pouch", "first");
    EXPECT_EQ(Coins(), 600);
    m_app.KillAndRestart();
    Settle();
    Complete("coin_pouch", "first");
    Complete("coin_pouch", "second");
    Reload();
    EXPECT_EQ(Coins(), 1100);
    EXPECT_EQ(m_app.peer.PlayerState(m_app.PlayerId(), "/bank/balances/coin"), "1100");
}

TEST_F(Purchases, WhatTheCatalogueLacksIsGrantedByALaterOne) {
    // The catalogue knows neither code. Both purchases are still saved and acknowledged, but there
    // is nothing to grant yet, so no event is raised.
    Complete("paint_box");
    Complete("no_ads_sale");
    EXPECT_EQ(Store().acknowledged.size(), 2U);
    EXPECT_EQ(m_purchasedEvents, 0);

    m_app.peer.PatchFixture("products", R"({"hits": {
        "product_no_ads": {"code": "no_ads_sale"},
        "product_coin_pouch": {"code": "paint_box", "side_effects": [
            {"related_object_type": "currency", "related_code": "coin", "quantity": 5},
            {"related_object_type": "inventory_item", "related_code": "golden_brush", "quantity": 2}]}}})");
    m_app.KillAndRestart();
    bool ownedAtLastFetch = false;
    // Overwritten at each fetch, so the last one counts. By the time the listeners hear of the new
    // catalogue, the waiting purchase must already have been granted.
    MarketEvents::ProductsFetched.Subscribe(&m_listener, [&] { ownedAtLastFetch = Market().HasPurchasedNoAds(); });
    Settle();
    EXPECT_TRUE(ownedAtLastFetch);

    // Another start must not grant them again: the coins stay at 100 + 5 and the brushes at 2.
    Reload();
    EXPECT_EQ(Coins(), 105);
    EXPECT_EQ(m_app.peer.PlayerState(m_app.PlayerId(), "/inventory/balances/golden_brush"), "2");
}

TEST_F(Purchases, TheStoreIsNotToldOfAPurchaseThatCouldNotBeSaved) {
    // With this file system the purchase cannot be saved. Acknowledging it would tell the store
    // that it is settled, though a restart would not know of it. For the current run it counts all
    // the same.
    Engine::Services::Provide<Engine::FileSystem>(std::make_shared<Platform::DiskFileSystem>([] { return false; }));
    Complete("no_ads");
    EXPECT_TRUE(Market().HasPurchasedNoAds());
    EXPECT_THAT(Store().acknowledged, IsEmpty());
}

TEST_F(Purchases, ADamagedListIsSkipped) {
    // The first text breaks off in the middle, the second is valid JSON with entries of the wrong
    // kind. Neither may stop the game from starting or from saving the next purchase.
    for (const char* text : {R"({"products":[{"productDefID":"no_a)", R"({"products":[7,{"productDefID":3}]})"}) {
        Engine::Preferences::SetString("products_restore", text);
        Reload();
        EXPECT_FALSE(Market().HasPurchasedNoAds());
        Complete("no_ads");
        m_app.Restart();
        EXPECT_TRUE(Market().HasPurchasedNoAds());
    }
}

TEST_F(Purchases, ARestoreNeedsAStoreThatHasOne) {
    // While no restore is marked as required, the request is not even answered.
    Market().RestorePurchases(Note("a"));
    m_app.Step();
    EXPECT_THAT(m_answers, IsEmpty());

    Lumora::SetBool(BucketProducts::UPGRADE_RESTORE_REQUIRED, true);
    Store().restorable = {"vip_monthly"};
    Market().RestorePurchases(Note("b"));
    m_app.Step();
    // The answer concerns the restore as a whole and so names no product. Success also clears the
    // mark.
    EXPECT_THAT(m_answers, ElementsAre("b - success"));
    EXPECT_TRUE(Market().GetSubscribed());
    EXPECT_TRUE(Saved().at(0).subscription);
    EXPECT_FALSE(Lumora::GetBool(BucketProducts::UPGRADE_RESTORE_REQUIRED));
}

TEST_F(Purchases, AreReportedToAnalytics) {
    m_app.peer.PatchFixture("settings", R"({"firehoseSettings": {"countToSend": 1}})");
    Reload();
    Store().flow = Flow::FAIL;
    Buy("coin_pouch");
    Complete("coin_pouch");
    // Paid in coins, so the failing store flow does not touch it. The balance reported is 100 +
    // 500 - 250 = 350.
    Buy("golden_brush");
    Settle();

    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"iap_failed", "coin_pouch", "PaymentDeclined"},
             {"iap_complete", "coin_pouch", "USD"},
             {"game_item", "purchase from product golden_brush"},
             {"currency_transaction", R"("game_currency_adjustment":-250)", R"("game_currency_balance":350)"}}) {
        const auto hasAll = [&words](const std::string& event) {
            return std::ranges::all_of(words, [&](const auto& word) { return event.find(word) != std::string::npos; });
        };
        // Exactly one event may hold all the words of a row, so a report sent twice fails as well
        // as a missing one.
        EXPECT_EQ(std::ranges::count_if(m_app.peer.StreamEvents(), hasAll), 1) << words[0];
    }
}

TEST_F(Purchases, ControlsFollowTheOwnershipOfNoAds) {
    // The two components state the same thing with opposite flags: enableOnPurchase false matches
    // noAdsWillTurnOff true. Both "Before" objects must go with the purchase and both "After"
    // objects must appear.
    m_app.Build(R"(children:
  - {name: Before1, NoAdsController: {enableOnPurchase: false}}
  - {name: Before2, PurchasedNoAdsControlsActive: {noAdsWillTurnOff: true}}
  - {name: After1, NoAdsController: {enableOnPurchase: true}}
  - {name: After2, PurchasedNoAdsControlsActive: {noAdsWillTurnOff: false}})");
    const auto shown = [this] {
        return std::array{m_app.IsShown("Before1"), m_app.IsShown("Before2"), m_app.IsShown("After1"),
                          m_app.IsShown("After2")};
    };
    m_app.Step();
    EXPECT_THAT(shown(), ElementsAre(true, true, false, false));
    Complete("no_ads");
    EXPECT_THAT(shown(), ElementsAre(false, false, true, true));
}

} // namespace
