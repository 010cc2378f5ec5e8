#include "ServerFixture.h"

#include "core/utils/Application.h"
#include "records/documents/EconomyRecords.h"
#include "records/documents/Product.h"
#include "server/player/PlayerServer.h"
#include "server/requests/EconomyRequests.h"
#include "server/requests/EconomyServers.h"
#include "server/requests/LevelRequest.h"
#include "server/requests/PromotionServers.h"
#include "server/requests/Uploads.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using RequestClients = SignedIn;
using Handler = const ResponseObjectHandler&;

template <class T>
using List = const std::vector<std::shared_ptr<T>>&;

/// Owns one of each client that fetches, and notes what they tell it.
struct Owner : BankServer::IDelegate,
               InventoryServer::IDelegate,
               ProductServer::IDelegate,
               CrossPromotionServer::IDelegate,
               XPromoServer::IDelegate {
    // Starts seven fetches and returns without waiting. Cached copies are told during these calls,
    // and the test below expects them in this order.
    void FetchAll() {
        bank.GetBank(0);
        bank.GetCurrencies();
        inventory.GetInventory(0);
        inventory.GetInventoryItems(0);
        products.GetProducts(0);
        crossPromotion.GetCrossPromotion(0);
        houseAds.GetXPromo("4.7.2");
    }

    // A reply without the expected records is noted as, say, "empty bank", so it fails the same
    // matcher that checks which callbacks came.
    void Note(const std::string& what, bool isComplete = true) { heard.push_back(isComplete ? what : "empty " + what); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    void GetBankSuccess(Handler reply) override { Note("bank", !reply.GetHits<Bank>().empty()); }
    void GetBankCacheSuccess(Handler reply) override { Note("cached bank", !reply.GetHits<Bank>().empty()); }
    void GetBankFail() override { Note("no bank"); }
    void GetCurrenciesSuccess(List<Currency> all) override { Note("currencies", !all.empty()); }
    void GetCurrenciesFail() override { Note("no currencies"); }
    void InventorySuccess(Handler reply) override { Note("inventory", !reply.GetHits<Inventory>().empty()); }
    void InventoryCacheSuccess(Handler) override { Note("cached inventory"); }
    void FailedInventory() override { Note("no inventory"); }
    void SetInventoryItems(List<InventoryItem> items, List<InventoryGroup>, List<InventoryCategory> categories,
                           List<ItemRarity>) override {
        Note("items", !items.empty() && !categories.empty());
    }
    void FailedInventoryItems() override { Note("no items"); }
    void GetProductsSuccess(Handler reply) override { Note("products", !reply.GetHits<Product>().empty()); }
    void GetProductsCacheSuccess(Handler reply) override { Note("cached products", !reply.GetHits<Product>().empty()); }
    void GetProductsFail() override { Note("no products"); }
    void GetCrossPromotionSuccess(Handler) override { Note("promotion"); }
    void GetCrossPromotionCache(Handler) override { Note("cached promotion"); }
    void GetCrossPromotionFailed() override { Note("no promotion"); }
    void GetXPromoFromServerSuccess(Handler) override { Note("ads"); }
    void GetXPromoCacheFromServer(Handler) override { Note("cached ads"); }
    void GetXPromoFromServerFail() override { Note("no ads"); }

    // Each client reports to this object and is built before `heard`, so none may report from its
    // constructor.
    BankServer bank{*this};
    InventoryServer inventory{*this};
    ProductServer products{*this};
    CrossPromotionServer crossPromotion{*this};
    XPromoServer houseAds{*this};
    std::vector<std::string> heard;
};

// Two rounds with the same owner: one that the server answers, and one after a restart in which
// each fetch fails. The second shows that a failure is told even when a cached copy was handed
// over before.
TEST_F(RequestClients, EachTellsItsOwnerOfTheReplyTheCachedCopyAndTheFailure) {
    Owner owner;
    owner.FetchAll();
    // Drops what was told during the calls, so that the next check covers just what arrives while
    // the harness settles.
    owner.Take();
    // This owner is destroyed at the end of the statement, with its requests possibly still under
    // way. Their replies must neither reach the dead object nor add to the notes of the living
    // one, which expects each word once.
    std::make_unique<Owner>()->FetchAll();
    ASSERT_TRUE(harness.Settle());
    EXPECT_THAT(owner.Take(),
                UnorderedElementsAre("bank", "currencies", "inventory", "items", "products", "promotion", "ads"));
    EXPECT_EQ(TableOf(peer.Requests("xpromo").at(0).arguments),
              TableOf(R"({"limit": 1000, "sort_by": "new", "lumora_sdk_version": "4.7.2"})"));

    harness.Restart();
    peer.AddScript("", {.status = 500, .times = StandIn::Script::ALWAYS});
    owner.FetchAll();
    // Read before settling, so these are the answers given within FetchAll. Currencies and items
    // appear under their ordinary words because Owner has no separate callback for their cached
    // copies, and the ads tell nothing at this stage.
    EXPECT_THAT(owner.Take(), ElementsAre("cached bank", "currencies", "cached inventory", "items", "cached products",
                                          "cached promotion"));
    ASSERT_TRUE(harness.Settle());
    EXPECT_THAT(owner.Take(), UnorderedElementsAre("no bank", "no currencies", "no inventory", "no items",
                                                   "no products", "no promotion", "no ads"));
}

TEST_F(RequestClients, TheLedgersChangesReachTheBankAndTheInventory) {
    using Type = EconomyMutation::ObjectType;
    // The object type picks the names in the request: BANK becomes "bank" with a `currency_code`,
    // INVENTORY becomes "base_inventory" with an `item_code`. The first number becomes the
    // `mutation_index`, the second the `amount`.
    const std::vector<EconomyMutation> changes = {{11, 50, "transaction", "prize", Type::BANK, "shell"},
                                                  {12, 2, "transaction", "none", Type::INVENTORY, "brush"}};
    PartialOnlineData::SendPartialOnlineData({changes, {{"bank"}}}, nullptr, nullptr);
    ASSERT_TRUE(harness.Settle());
    EXPECT_EQ(TableOf(peer.Requests("partial-online-data").at(0).arguments),
              TableOf(R"({"limit": 1000, "sort_by": "new",
        "queue": [{"mutation_index": 11, "object_type": "bank",
                   "parameters": {"type": "transaction", "amount": 50, "description": "prize", "currency_code": "shell"}},
                  {"mutation_index": 12, "object_type": "base_inventory",
                   "parameters": {"type": "transaction", "amount": 2, "description": "none", "item_code": "brush"}}],
        "returned_object_types": ["bank"]})"));
    EXPECT_EQ(peer.PlayerState(harness.PlayerId(), "/bank/balances/shell"), "50");
}

TEST_F(RequestClients, ConsentAndEventsQueuedJustBeforeQuittingGoOutAtTheNextStart) {
    // Nothing waits between these two calls and the restart, so what has not gone out by then must
    // have been stored to arrive later.
    GDPRServer().UpdateGDPRAgreed("v9", false, 1234);
    ServerAnalytics::Send({{Json::Table{{"name", "farewell"}}}, false});
    harness.Restart();
    ASSERT_TRUE(harness.Settle());
    EXPECT_THAT(peer.PlayerState(harness.PlayerId(), "/consent/consents"),
                testing::HasSubstr(R"({"consent_id":"v9","status":"refused","device_time":1234})"));
    // Exactly once: an event sent before the restart and again after it would fail here.
    EXPECT_THAT(peer.AnalyticsEvents(), testing::Contains(R"({"name":"farewell"})").Times(1));
}

TEST_F(RequestClients, TheServerAcceptsTheRequestsThatTheGameDoesNotMakeYet) {
    AdsServer().SendImpressionRevenueData(R"({"revenue": 1})", "impression");
    Player::Acquisition acquisition;
    acquisition.source = "poster";
    PlayersRequest::UpdatePlayerAcquisitionData(harness.PlayerId(), acquisition, nullptr, nullptr);
    PlayersRequest::SocialAuthOptions signIn;
    signIn.authPlayerID = harness.PlayerId();
    signIn.gameID = "pictoduel";
    signIn.gameEditionID = Client().GetAuthPlayer().authGameEditionId;
    signIn.gameEditionVersion = Application::GetApplicationVersion();
    signIn.installID = "elsewhere";
    PlayersRequest::SocialAuthenticate(signIn, nullptr, nullptr);
    Economy::RequestPurchase("no such thing", {}, nullptr, nullptr);
    ASSERT_TRUE(harness.Settle());

    EXPECT_EQ(TableOf(peer.Requests("mopub-impressions").at(0).arguments)["client_unique_id"], "impression");
    EXPECT_EQ(peer.PlayerState(harness.PlayerId(), "/player/acquisition/0/source"), R"("poster")");
    const StandIn::ReceivedRequest signedIn = peer.Requests("users/facebook-authenticate").at(0);
    // The install id travels beside the arguments, so it is read from the payload.
    EXPECT_EQ(TableOf(signedIn.payload)["install_id"], "elsewhere");
    EXPECT_EQ(signedIn.status, 200);
    EXPECT_EQ(peer.Requests("products/no such thing/purchase").at(0).status, 404);
}

TEST_F(RequestClients, LevelsComeWithTheirOrderAndAreNotAskedForTwiceInARow) {
    using namespace GameRequests;
    peer.PatchFixture("levels", R"({"hits": {"one": {"object_type": "pictoduel_level", "client_id": "Meadow"}},
                                    "helper_objects": {"level_order": {"ordered_level_ids": ["one"]}}})");
    BaseOptions options;
    options.cacheTimeOut = 5000;
    std::vector<std::string> scenes;
    // Follows the order to the level: the first ordered id is "one", and the hit with that id has
    // the client id "Meadow".
    const ReplyCallback read = [&](const ServerCache::Reply& reply) {
        scenes.push_back(reply->GetHit<Level>(reply->GetHelperObject<LevelOrder>()->orderedLevelIDs.at(0))->clientID);
    };
    for (int time = 0; time < 2; ++time) {
        // The same callback serves fresh and cached replies, so two scenes with one request prove
        // that the second came from the cache. Settling in between lets the first reply be stored.
        LevelRequest::GetLevels(options, CacheSearchCriteria::Of<Level>(), {CacheSearchCriteria::Of<LevelOrder>()},
                                nullptr, read, read);
        ASSERT_TRUE(harness.Settle());
    }
    EXPECT_THAT(scenes, ElementsAre("Meadow", "Meadow"));
    EXPECT_THAT(peer.Requests("pictoduel/levels"), SizeIs(1));
}

} // namespace
