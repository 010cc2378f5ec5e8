/*
 * Checks that the balances a player sees and those the server keeps agree again after lost
 * connections, lost replies, crashes and failed saves. A change counts on the client at once and
 * is saved as a numbered entry; entries go up in batches, and the server applies each number once.
 * The sums start from a new player's 100 coins. Where a test settles decides which entries are
 * confirmed before the next change.
 */
#include "engine/io/Files.h"
#include "platform/files/DiskFileSystem.h"
#include "records/documents/EconomyRecords.h"
#include "store/StoreTest.h"
#include "store/economy/MutationHistoryManager.h"

namespace {

namespace Preferences = Engine::Preferences;
using testing::HasSubstr;

constexpr const char* UPLOAD = "partial-online-data";

class Ledger : public StoreTest {
protected:
    void SetUp() override { Settle(); }

    static void Earn(int amount, const std::string& description = {}) {
        Market().DoCurrencyTransaction("coin", amount, description);
    }
    static std::string Entry(int index) { return SavedJson("transhist_transaction_" + std::to_string(index)); }
    std::string OnServer(const std::string& pointer) { return m_app.peer.PlayerState(m_app.PlayerId(), pointer); }

    void ExpectCoinsOnBothSides(int coins) {
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(OnServer("/bank/balances/coin"), std::to_string(coins));
    }
};

TEST_F(Ledger, OfflineChangesAndALostReplyEndWithEqualBalances) {
    m_app.SetOnline(false);
    Earn(400);
    Market().BuyProduct(Market().GetProductWithCode("golden_brush"), nullptr);
    Earn(7);
    m_app.Restart();
    m_app.Run(2);
    // 100 + 400 - 250 for the brush + 7 = 257, kept over the restart and not yet sent.
    EXPECT_EQ(Coins(), 257);
    EXPECT_TRUE(m_app.peer.Requests(UPLOAD).empty());

    m_app.peer.AddScript(UPLOAD, {.loseReply = true});
    m_app.SetOnline(true);
    ASSERT_TRUE(m_app.WaitForRequests(UPLOAD));
    // The kill comes after the server has received the batch, so the client does not know that it
    // was applied and sends it again.
    m_app.KillAndRestart();
    Settle();
    Earn(-7);
    Settle();

    EXPECT_GE(m_app.peer.Requests(UPLOAD).size(), 3U);
    ExpectCoinsOnBothSides(250);
    EXPECT_EQ(OnServer("/inventory/balances/golden_brush"), "1");
    auto& items = Market().Deprecated();
    EXPECT_EQ(items.GetPlayerInventoryQuantityOfInventoryItem(items.GetInventoryItemWithCode("golden_brush")), 1);

    m_app.SetOnline(false);
    m_app.KillAndRestart();
    EXPECT_EQ(Coins(), 250);
}

TEST_F(Ledger, CreditsShareAnEntryUntilADebitOrTheTimeOutSendsThem) {
    Earn(1);
    Settle();
    Earn(5);
    Earn(5, "a");
    Earn(5);
    Earn(0);
    Settle();
    // The three credits of 5 add up to 15, the second empty description is not repeated, and the
    // change of 0 leaves no trace. The entry waits, so the client has 116 and the server 101.
    EXPECT_EQ(Entry(2), R"({"mutationIndex":2,"amount":15,"type":"transaction","description":"none;a;",)"
                        R"("objectType":0,"objectKey":"coin"})");
    EXPECT_EQ(Coins(), 116);
    EXPECT_EQ(OnServer("/bank/balances/coin"), "101");

    Earn(-6);
    Settle();
    ExpectCoinsOnBothSides(110);
    EXPECT_EQ(Entry(2), "");

    m_app.SkipTime(10'001);
    Earn(2);
    Settle();
    ExpectCoinsOnBothSides(112);
}

TEST_F(Ledger, TheTenthNewEntryIsSent) {
    Earn(1);
    Settle();
    const auto brush = Market().Deprecated().GetInventoryItemWithCode("golden_brush");
    // Each of the twelve changes makes its own entry. The tenth sets off the upload, and the last
    // two wait on the client.
    for (int i = 0; i < 12; ++i) {
        Market().Deprecated().DoInventoryTransaction(brush, 1);
    }
    Settle();
    EXPECT_EQ(OnServer("/inventory/balances/golden_brush"), "10");
    EXPECT_EQ(Market().Deprecated().GetPlayerInventoryQuantityOfInventoryItem(brush), 12);
}

TEST_F(Ledger, ACreditIsNotMergedIntoAnEntryThatHasBeenSent) {
    Earn(1);
    // Offline the debit only allows a send, which the confirmation of the first batch then makes.
    m_app.SetOnline(false);
    Earn(-1);
    Earn(10);
    m_app.SetOnline(true);
    ASSERT_TRUE(m_app.WaitForRequests(UPLOAD, 2));
    // The entry of 10 is already on its way. If 20 were added to it, the server would miss them,
    // since it skips a number it has applied.
    Earn(20);
    Settle();
    EXPECT_EQ(Coins(), 130);
    Reload();
    ExpectCoinsOnBothSides(130);
}

TEST_F(Ledger, ACrashAfterASendDoesNotFreeItsIndex) {
    m_app.peer.AddScript(UPLOAD, {.loseReply = true});
    Earn(5);
    ASSERT_TRUE(m_app.WaitForRequests(UPLOAD));
    m_app.KillAndRestart();
    // The server has applied the first number without the client hearing of it. A debit that took
    // this number again would be skipped, leaving 105 on the server instead of 75.
    Earn(-30);
    Settle();
    ExpectCoinsOnBothSides(75);
}

TEST_F(Ledger, EntriesThatCannotBeSavedAreNotSentUntilTheyAre) {
    const auto diskWorks = std::make_shared<bool>(false);
    // The flag decides whether saving works. The lambda shares it, so it lives as long as the file
    // system that asks for it.
    Engine::Services::Provide<Engine::FileSystem>(
        std::make_shared<Platform::DiskFileSystem>([diskWorks] { return *diskWorks; }));
    Earn(-5);
    Settle();
    EXPECT_TRUE(m_app.peer.Requests(UPLOAD).empty());
    EXPECT_EQ(Coins(), 95);

    *diskWorks = true;
    Earn(-1);
    Settle();
    ExpectCoinsOnBothSides(94);
}

TEST_F(Ledger, TheConfirmedIndexOnlyRisesAndNewEntriesStayAboveIt) {
    m_app.peer.PatchPlayer(m_app.PlayerId(), R"({"ledger": {"current_mutation_index": 40}})");
    Earn(-1);
    Settle();
    Earn(-2);
    Settle();
    // The server skips the first debit, because its number is not above 40, and its reply lifts
    // the client to 40. The debit of 2 gets number 41: 100 - 2 = 98.
    ExpectCoinsOnBothSides(98);
    EXPECT_EQ(Preferences::GetInt("last_transhist_transaction_id"), 41);

    const std::string stale = R"({"order": ["old"], "hits": {"old": {"object_id": "old",)"
                              R"("object_type": "mutation_history_data", "current_mutation_index": 3}}})";
    for (const std::string& resources : {stale, std::string("{}")}) {
        m_app.peer.AddScript(UPLOAD, {.body = StandIn::ReplyBody(resources)});
        Earn(-1);
        Settle();
        EXPECT_EQ(Preferences::GetInt("last_transhist_transaction_id"), 41);
    }
    EXPECT_EQ(Coins(), 96);
}

TEST_F(Ledger, DamagedEntriesAreSkippedAndSumsSaturate) {
    m_app.SetOnline(false);
    for (const int amount : {-1, -2, -4, -8}) {
        Earn(amount);
    }
    Preferences::SetString("transhist_transaction_2", R"({"mutationIndex":2,"amou)");
    Preferences::DeleteKey("transhist_transaction_3");
    m_app.Restart();
    // Entries 2 and 3 are lost, but entry 4 is still found behind the gap: 100 - 1 - 8 = 91.
    EXPECT_EQ(Coins(), 91);

    Earn(-500);
    EXPECT_EQ(Coins(), 0);
    for (int i = 0; i < 3; ++i) {
        Earn(INT_MAX);
    }
    Market().DoCurrencyTransaction("gem", 1, "");
    Earn(INT_MAX);
    EXPECT_EQ(Coins(), INT_MAX);
    EXPECT_THAT(Entry(6), HasSubstr("2147483647"));
}

TEST_F(Ledger, ACapRefusesOnlyOffline) {
    LmMarket::MutationHistoryManager ledger;
    ledger.SetMutationCap("coin", EconomyMutation::ObjectType::BANK, -10);
    m_app.SetOnline(false);
    EXPECT_TRUE(ledger.DoBankTransaction("coin", -9));
    // Together with the -9 this would reach the cap of -10, so offline the sum has to stay above
    // it. Items count separately, even under the same code.
    EXPECT_FALSE(ledger.DoBankTransaction("coin", -1));
    EXPECT_TRUE(ledger.DoInventoryTransaction("coin", -10));
    m_app.SetOnline(true);
    EXPECT_TRUE(ledger.DoBankTransaction("coin", -1));
    // The refused change was not counted, or this would be -11.
    EXPECT_EQ(ledger.GetBankMutation("coin"), -10);
}

} // namespace
