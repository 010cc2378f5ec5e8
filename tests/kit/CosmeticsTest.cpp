/*
 * Covers which cosmetics are owned, worn, declined and offered next, and how a remote order and a
 * subscription change the catalogue. CosmeticManager holds the catalogue, while UnlockManager
 * raises the events. The catalogue is a scene object and has to be built again after each restart,
 * but the unlock state comes back from storage. A new remote order takes effect once
 * GameSettingsReceived is called.
 */
#include "core/facade/Lumora.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "records/settings/GameplaySettings.h"
#include "support/Harness.h"

namespace {

using namespace LmGameplay;
using testing::ElementsAre;

void SetOrder(std::vector<std::string> order) {
    auto& gameplay = Lumora::GetGameSettings()->gameplaySettings;
    if (!gameplay) {
        gameplay = std::make_shared<GameSettings::GameplaySettings>();
    }
    // The cosmetic settings are replaced as a whole, so nothing of an earlier order is left. The
    // caller still has to tell the catalogue with GameSettingsReceived.
    gameplay->cosmeticSettings = std::make_shared<GameSettings::CosmeticSettings>();
    gameplay->cosmeticSettings->cosmeticUnlockOrder = std::move(order);
}

/// The services with the kit's bucket, so that the cosmetics are saved, and a catalogue of four.
class Cosmetics : public testing::Test {
protected:
    void SetUp() override { MakeCatalogue(); }

    /// Starts again on a new data folder.
    void Reset() {
        // The old harness is gone before the next is made, so the two never exist at the same
        // time.
        m_game.reset();
        m_game.emplace(Testing::HarnessOptions{.scene = "Kit"});
        MakeCatalogue();
    }

    void MakeCatalogue() {
        // The default is listed among the cosmetics too, so it counts as one of the four.
        Game().Build(R"({name: Catalogue, CosmeticManager: {
            defaultCosmetic: {clientID: plain},
            cosmetics: [{clientID: plain}, {clientID: hat}, {clientID: scarf}, {clientID: crown}]}})");
    }

    static CosmeticManager& Catalogue() { return *CosmeticManager::Instance(); }

    static std::vector<std::string> IDs(const std::vector<CosmeticRef>& list) {
        std::vector<std::string> ids;
        ids.reserve(list.size());
        for (const auto& item : list) {
            ids.push_back(item->clientID);
        }
        return ids;
    }

    Testing::Harness& Game() { return *m_game; }

    // Optional, so that a test can throw the harness away and start another half way through.
    std::optional<Testing::Harness> m_game{Testing::HarnessOptions{.scene = "Kit"}};
};

TEST_F(Cosmetics, TheUnlockStateStartsWithTheDefaultAndKeepsItsRules) {
    std::vector<std::string> events;
    // Declared after the list of events, so it is destroyed before the list that its callbacks
    // write to.
    Engine::Tracked witness;
    UnlockManager::CosmeticEquipped.Subscribe(&witness,
                                              [&](const std::string& id) { events.push_back("equip " + id); });
    UnlockManager::CosmeticUnlocked.Subscribe(&witness,
                                              [&](const std::string& id) { events.push_back("unlock " + id); });
    UnlockManager::CosmeticSkipped.Subscribe(&witness, [&](const std::string& id) { events.push_back("skip " + id); });

    EXPECT_EQ(Catalogue().GetClientIDOfCurrentCosmetic(), "plain");
    // The default is owned and worn from the start, without an unlock event.
    EXPECT_EQ(Catalogue().NumberOfUnlocks(), 1);

    // What is owned cannot be declined, so this raises no event and leaves no mark.
    Catalogue().SkipItemWithClientID("plain");
    Catalogue().SkipItemWithClientID("scarf");
    // Unlocking does not take back that the item was declined: scarf is both for now.
    Catalogue().UnlockItemWithClientID("scarf", false);
    EXPECT_TRUE(Catalogue().HasSkippedCosmetic("scarf"));
    EXPECT_FALSE(Catalogue().HasSkippedCosmetic("plain"));
    // The second call finds hat owned and raises nothing. The first raises equip before unlock. It
    // also completes the count of what was seen: plain, scarf and hat are unlocked and scarf is
    // declined, which makes four.
    Catalogue().UnlockItemWithClientID("hat", true);
    Catalogue().UnlockItemWithClientID("hat", true);
    EXPECT_THAT(events, ElementsAre("skip scarf", "unlock scarf", "equip hat", "unlock hat"));
    // Four seen in a catalogue of four: what was declined may be offered again.
    EXPECT_FALSE(Catalogue().HasSkippedCosmetic("scarf"));

    Catalogue().RemoveUnlock("hat");
    // Losing the unlock does not take the item off: hat is still worn.
    EXPECT_EQ(Catalogue().GetClientIDOfCurrentCosmetic(), "hat");
    EXPECT_FALSE(Catalogue().HasUnlockedCosmetic("hat"));

    // An expected error is announced before the call that logs it. An unknown id changes nothing.
    Testing::ExpectError("gloves  is not a valid unlock id");
    Catalogue().UnlockItemWithClientID("gloves", true);
    Testing::ExpectError(" is not a valid unlock id");
    EXPECT_FALSE(Catalogue().HasUnlockedCosmetic("gloves"));
    Catalogue().UnlockItemWithClientID("", true);
}

TEST_F(Cosmetics, TheWornCosmeticAndTheUnlocksOutliveARestart) {
    Catalogue().UnlockItemWithClientID("crown", true);
    Catalogue().SkipItemWithClientID("hat");
    Game().Restart();
    // The restart took the scene object with it. The new catalogue finds the saved state, in which
    // plain and crown make two unlocks.
    MakeCatalogue();
    EXPECT_EQ(Catalogue().GetClientIDOfCurrentCosmetic(), "crown");
    EXPECT_TRUE(Catalogue().HasUnlockedCosmetic("crown"));
    EXPECT_TRUE(Catalogue().HasSkippedCosmetic("hat"));
    EXPECT_EQ(Catalogue().NumberOfUnlocks(), 2);
}

TEST_F(Cosmetics, TheRemoteOrderDecidesWhatIsOfferedAndCycled) {
    // The order leaves out crown, so crown drops out of the catalogue as well.
    SetOrder({"scarf", "plain", "hat"});
    Catalogue().GameSettingsReceived();
    EXPECT_THAT(IDs(Catalogue().GetAllCosmetics()), ElementsAre("scarf", "plain", "hat"));
    // scarf is first in the order and not owned. The designer's list would have offered hat.
    EXPECT_EQ(Catalogue().GetNextUnlock(false)->clientID, "scarf");
    EXPECT_FALSE(Catalogue().HasUnlockedAllItemsInCosmeticOrder());

    Lumora::GetGameSettings()->gameplaySettings->cosmeticSettings = nullptr;
    // Without cosmetic settings the last order stays in force; the catalogue does not fall back to
    // the designer's list.
    Catalogue().GameSettingsReceived();
    EXPECT_THAT(IDs(Catalogue().GetAllCosmetics()), ElementsAre("scarf", "plain", "hat"));

    // crown is in the designer's list but not in the order, so it is refused like an unknown id.
    Testing::ExpectError("crown  is not a valid unlock id");
    Catalogue().UnlockItemWithClientID("hat", true);
    Catalogue().UnlockItemWithClientID("crown", false);
    std::vector<std::string> worn;
    // hat is worn and last, so the first press goes round to the front, passes over scarf, which
    // is not owned, and reaches plain.
    for (int press = 0; press < 3; ++press) {
        Catalogue().CycleForwardsThroughCosmetics();
        worn.push_back(Catalogue().GetClientIDOfCurrentCosmetic());
    }
    EXPECT_THAT(worn, ElementsAre("plain", "hat", "plain"));
}

TEST_F(Cosmetics, TheNextUnlockPassesOverWhatIsOwnedDeclinedOrUnderWay) {
    struct Case {
        std::vector<std::string> order;
        std::vector<std::string> skipped;
        std::vector<std::string> inProgress;
        bool ignoreProgress;
        std::string expected;
    };
    // With the flag set, an item under way is passed over in favour of the one after it. In the
    // second row that is scarf, although it was declined; in the third, scarf is itself under way
    // and last, so nothing is left. In the fifth row the flag is off and hat is offered although
    // under way. An empty result means no offer.
    const Case cases[] = {
        {{"plain", "hat", "scarf"}, {"hat"}, {}, false, "scarf"},
        {{"plain", "hat", "scarf"}, {"scarf"}, {"hat"}, true, "scarf"},
        {{"plain", "hat", "scarf"}, {"hat"}, {"scarf"}, true, ""},
        {{"plain", "hat", "scarf"}, {}, {"hat"}, true, "scarf"},
        {{"plain", "hat", "scarf"}, {}, {"hat"}, false, "hat"},
        {{"plain"}, {}, {}, false, ""},
    };
    for (const Case& test : cases) {
        // Declined items and progress are saved, so each case starts on a new data folder.
        Reset();
        SetOrder(test.order);
        Catalogue().GameSettingsReceived();
        for (const auto& id : test.skipped) {
            Catalogue().SkipItemWithClientID(id);
        }
        for (const auto& id : test.inProgress) {
            // Progress is stored for each id separately; having some is what makes an item count
            // as under way.
            Lumora::SetFloat("progress_reward_current_progress", 40, id);
        }
        const CosmeticRef next = Catalogue().GetNextUnlock(test.ignoreProgress);
        EXPECT_EQ(next ? next->clientID : "", test.expected) << test.expected << test.ignoreProgress;
    }
}

TEST_F(Cosmetics, DeclinedCosmeticsComeBackOnceAllHaveBeenSeen) {
    SetOrder({"plain", "hat", "scarf"});
    Catalogue().GameSettingsReceived();
    Catalogue().SkipItemWithClientID("hat");
    EXPECT_EQ(Catalogue().GetNextUnlock(false)->clientID, "scarf");
    // plain is owned and both others are now declined, which is all three in the order. The
    // declined marks are cleared and the offers begin again with hat.
    Catalogue().SkipItemWithClientID("scarf");
    EXPECT_FALSE(Catalogue().HasSkippedCosmetic("hat"));
    EXPECT_EQ(Catalogue().GetNextUnlock(false)->clientID, "hat");
}

TEST_F(Cosmetics, TheButtonCountsTheUnlocksAndShowsOnlyWithAChoice) {
    const auto button = Game().Build(R"({name: Wardrobe, CosmeticButton: {unlockNumDisplay: Count}, children: [
        {name: Count, Text: {}}]})");
    Game().Step();
    // With only the default owned there is nothing to choose, so the button hides itself.
    EXPECT_FALSE(button->IsActive());

    Catalogue().UnlockItemWithClientID("hat", false);
    // The two calls have separate tasks: this one writes the count, and the next decides whether
    // the button is shown.
    button->GetComponent<CosmeticButton>()->UpdateVisuals();
    button->GetComponent<CosmeticButton>()->CheckIsActive();
    EXPECT_TRUE(button->IsActive());
    EXPECT_EQ(Game().TextOf("Wardrobe/Count"), "2/4");
    // hat was unlocked without being worn, so a press moves on from plain to hat.
    button->GetComponent<CosmeticButton>()->OnCosmticButtonPressed();
    EXPECT_EQ(Catalogue().GetClientIDOfCurrentCosmetic(), "hat");
}

} // namespace

#include "core/facade/MarketAccess.h"
#include "store/market/MarketEvents.h"
#include "support/OnlineHarness.h"

namespace {

/// A catalogue with two cosmetics for subscribers, against the stand-in server and store.
class SubscriberCosmetics : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Settle());
        game.Step(2);
        // The VIP items are listed apart and stay out of the catalogue until there is a
        // subscription.
        game.Build(R"({name: Catalogue, CosmeticManager: {
            defaultCosmetic: {clientID: plain}, cosmetics: [{clientID: plain}, {clientID: hat}],
            VIPCosmetics: [{clientID: gold}, {clientID: silver}]}})");
        game.Step();
    }

    static std::vector<std::string> IDs() {
        std::vector<std::string> ids;
        for (const auto& item : CosmeticManager::Instance()->GetAllCosmetics()) {
            ids.push_back(item->clientID);
        }
        return ids;
    }

    Testing::OnlineHarness game{{.scene = "Kit"}};
};

TEST_F(SubscriberCosmetics, ASubscriptionAddsAndUnlocksTheVIPItemsOnce) {
    EXPECT_THAT(IDs(), ElementsAre("plain", "hat"));
    ASSERT_TRUE(Vovaduva::Market()->ShowUserRequestedSubscriptionFullScreenPopUp());
    game.Step();
    game.Tap("Monthly");
    game.Tap("PurchaseSheet/Confirm");
    ASSERT_TRUE(game.WaitUntilGone("SubscriptionFullScreenPopUp"));
    ASSERT_TRUE(Lumora::GetSubscribed());
    ASSERT_TRUE(game.Settle());

    auto& catalogue = *CosmeticManager::Instance();
    EXPECT_TRUE(catalogue.HasUnlockedCosmetic("gold"));
    EXPECT_TRUE(catalogue.HasUnlockedCosmetic("silver"));
    // The VIP items are worn as they are unlocked, so the last one stays on.
    EXPECT_EQ(catalogue.GetClientIDOfCurrentCosmetic(), "silver");
    // Both calls come again in normal use. They must not add the VIP items a second time, so the
    // unlocks stay at plain, gold and silver.
    LmMarket::MarketEvents::SendProductsFetchedEvent();
    catalogue.GameSettingsReceived();
    EXPECT_THAT(IDs(), ElementsAre("plain", "hat", "gold", "silver"));
    EXPECT_EQ(catalogue.NumberOfUnlocks(), 3);

    // Before the first rebuild in a remote order the catalogue is the designer's list, so the VIP items added to it
    // can be named by that order.
    SetOrder({"silver", "plain"});
    catalogue.GameSettingsReceived();
    // gold is owned through the subscription but not named in the order, so it is put at the end.
    // hat is not named either and drops out.
    EXPECT_THAT(IDs(), ElementsAre("silver", "plain", "gold"));
    SetOrder({"hat", "silver"});
    catalogue.GameSettingsReceived();
    // hat is back although the order before had dropped it, so each order picks from the full list
    // and not from the result of the last one.
    EXPECT_THAT(IDs(), ElementsAre("hat", "silver", "gold"));
}

} // namespace
