/*
 * Takes server documents through the factory and the record classes: from JSON text to a record,
 * back to a table, and through the stored form that Store writes and Restore reads. The fixture
 * registers the record types before each case and resets the run statics after it. Later cases
 * parse single records and call the extension functions on them, to pin what those answer when a
 * value is absent, unknown or of another kind.
 */
#include "RecordTables.h"

#include "engine/base/RunStatic.h"
#include "records/documents/CrossPromotionRecords.h"
#include "records/documents/EconomyRecords.h"
#include "records/documents/FrameworkRecords.h"
#include "records/documents/Player.h"
#include "records/documents/Product.h"
#include "records/documents/XPromo.h"
#include "records/model/ServerObjectFactory.h"
#include "records/settings/GameSettings.h"

namespace {

using Json::Value;
using Testing::Parsed;
using Testing::TableOf;

class Documents : public testing::Test {
protected:
    // The factory picks the class by object_type, so the types must be registered before a case
    // asks for a document.
    Documents() { RegisterFrameworkRecords(); }
    ~Documents() override { Engine::ResetRunStatics(); }

    // Null comes back both when Restore refuses the data and when it makes a record of another
    // class than T, so callers check the pointer before they read from it.
    template <class T>
    static std::shared_ptr<T> StoredAndRestored(T record) {
        return std::dynamic_pointer_cast<T>(ServerObjectFactory::Restore(ServerObjectFactory::Store(record)));
    }
};

// A sample may name only keys that its record writes back under the same name, since ExpectHolds
// fails on an unknown key and on a list of another length. The 2592000000 of the special offer and
// the millisecond times exceed 2147483647, so they also show that those fields are wider than an
// int.
const char* const SAMPLES[] = {
    R"({"object_type": "player", "object_id": "p1", "created_on": 1700000000000, "updated_on": 1700000000001,
        "country": "GB", "push_notification_token": "t", "last_active": 1700000000002, "player_type": "guest_player",
        "acquisition": [{"status": "organic", "source_hash": "ab"}, {"campaign": "spring"}], "record_analytics": true,
        "advertising_id": "ad", "vendor_id": "v"})",
    R"({"object_type": "gdpr_consent_record",
        "consents": [{"consent_id": "1.0", "status": "admin_revoked", "device_time": 1700000000000}]})",
    R"({"object_type": "product", "client_id": "no_ads", "requires_store_receipt": true, "currencyCode": "GBP",
        "description_2": "two", "category_id": "c", "sub_category": "s", "order": 3, "show_in_shop": true,
        "costs": [{"value": 100, "related_code": "gems"}], "side_effects": [{"quantity": 1, "related_object_id": "i"}],
        "extra_data": {"cost_star_count": 2, "levelUnlockRequirement": 4}, "descriptions": {"rosette_text_1": "New"}})",
    R"({"object_type": "product_special_offer", "product_code": "no_ads", "locations": ["home"], "repeat_count": -1,
        "triggers": [{"condition_type": "time_since_install", "value": 2592000000}], "cooldown_timer": 86400000})",
    R"({"object_type": "currency", "code": "gems", "gifted_at_registration": 50,
        "purchase_rules": [{"product_code": "gem_bag", "multiplier": 2, "quantity": 10}]})",
    R"({"object_type": "base_inventory", "player_id": "p1", "balances": {"vip": 1, "brush": 0}})",
    R"({"object_type": "inventory_item", "item_category_id": "c", "inventory_group_id": "g", "item_rarity_id": "r"})",
    R"({"object_type": "xpromo_struct", "current_ltv": 0.25, "impression_cooldown_ms": 60000, "weighted_campaigns":
        [{"xpromo_creative_id": "c", "campaign_type": "ml", "xpromo_campaign_impression_index": 2, "max_bid": 1.5}]})",
    R"({"object_type": "xpromo_creative", "ad_type": "rv", "target_game_id": "other",
        "stages": [{"url": "a.png", "asset_type": "png", "timers": [{"key": "close", "value": 3000}]}]})",
    R"({"object_type": "cross_promotion_ad", "actioned_url": "https://shop.example/", "timer_ms": 5000})",
    R"({"object_type": "cross_promotion_location", "show_ads": true, "custom_settings": {"n": [1, 2.0, null]}})",
};

TEST_F(Documents, EachFamilyIsParsedWrittenBackAndStored) {
    for (const char* sample : SAMPLES) {
        SCOPED_TRACE(sample);
        const auto document = ServerObjectFactory::FromTable(TableOf(sample));
        ASSERT_TRUE(document);
        const Value written = document->GenerateHashTable(false);
        // Checks one way only: the written table may hold more keys than the sample, but no value
        // of the sample may be lost or changed.
        Testing::ExpectHolds(written, TableOf(sample));

        const auto restored = ServerObjectFactory::Restore(ServerObjectFactory::Store(*document));
        ASSERT_TRUE(restored);
        // Compared whole, so the stored form may not drop, alter or add a value even for keys that
        // the sample leaves out.
        EXPECT_EQ(Value(restored->GenerateHashTable(false)), written);
    }
}

TEST_F(Documents, TheFactoryMakesOnlyWholeDocumentsOfKnownTypes) {
    // A second registration under a taken name changes nothing: "bank" still makes a Bank, not a
    // Player.
    ServerObjectFactory::RegisterType<Player>("bank");
    EXPECT_TRUE(std::dynamic_pointer_cast<Bank>(ServerObjectFactory::CreateInstance("bank")));

    // In turn: no type, a type that is not text, a type that is not registered, and a known type
    // whose balance cannot be read as a number. The last yields null too, not a half-filled
    // record.
    for (const char* table : {"{}", R"({"object_type": 7})", R"({"object_type": "dragon"})",
                              R"({"object_type": "bank", "balances": {"gems": "lots"}})"}) {
        EXPECT_FALSE(ServerObjectFactory::FromTable(TableOf(table))) << table;
    }
    XPromoCampaign nameless;
    EXPECT_TRUE(ServerObjectFactory::Store(nameless).IsNull());
}

TEST_F(Documents, TheStoredFormKeepsFieldsWithoutAKeyAndAbsentBlocks) {
    // Parsing passes over both members, because neither field has a key that a document could set.
    // The stored form must carry them all the same, or they would be lost between saving and
    // loading.
    auto product = Parsed<Product>(R"({"localizedPrice": "free", "isTempObject": true})");
    EXPECT_EQ(product.localizedPrice, "");
    EXPECT_FALSE(product.isTempObject);
    product.Initialise("local");
    product.localizedPrice = "£2.99";
    product.price = 2.99;

    const auto restored = StoredAndRestored(product);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->objectType, "product");
    EXPECT_TRUE(restored->isTempObject);
    EXPECT_EQ(restored->localizedPrice, "£2.99");
    EXPECT_EQ(restored->price, 2.99);
    EXPECT_FALSE(restored->extraData);

    // An empty block is not a missing one. The adSettings sent as {} must come back as a block,
    // and the gameplaySettings that was not sent must come back null, since a null block is what
    // tells a reader to turn to the defaults.
    const auto settings = StoredAndRestored(Parsed<GameSettings>(R"({"abGroup": "", "adSettings": {}})"));
    ASSERT_TRUE(settings && settings->adSettings);
    EXPECT_EQ(settings->abGroup, "");
    EXPECT_FALSE(settings->adSettings->rewardAdBlockerSettings);
    EXPECT_FALSE(settings->gameplaySettings);
}

TEST_F(Documents, ADamagedStoredRecordIsRefused) {
    const auto restore = [](const std::string& version, const std::string& type, const std::string& fields) {
        return ServerObjectFactory::Restore(
            TableOf(R"({"version": )" + version + R"(, "type": ")" + type + R"(", "fields": )" + fields + "}"));
    };
    // Shows that the hand-made envelope is accepted with empty fields, so each refusal below is
    // due to the one part that differs.
    EXPECT_TRUE(restore("1", "product", "{}"));
    EXPECT_FALSE(restore("2", "product", "{}"));
    EXPECT_FALSE(restore("1", "dragon", "{}"));
    // Stricter than parsing a server's document, which skips a value of another kind: here one
    // such field refuses the record. The order of 3000000000 is of the right kind but lies beyond
    // 2147483647, the largest int.
    for (const char* fields : {"[]", R"({"active": 1})", R"({"order": 3000000000})", R"({"costs": {}})",
                               R"({"costs": [null]})", R"({"extra_data": 1})"}) {
        EXPECT_FALSE(restore("1", "product", fields)) << fields;
    }
    EXPECT_FALSE(ServerObjectFactory::Restore("text"));

    // A stored null does not clear the gdpr block that the settings are constructed with.
    const auto settings = std::dynamic_pointer_cast<GameSettings>(restore("1", "game", R"({"gdpr": null})"));
    EXPECT_TRUE(settings && settings->gdpr);
}

TEST_F(Documents, APurchaseRuleTakesNoIdentityAndAConsentUploadsItsThreeKeys) {
    EXPECT_EQ(Parsed<PurchaseRule>(R"({"object_id": "r", "quantity": 2})").objectID, "");

    const std::string consent = R"({"consent_id":"1.0", "status":"refused", "device_time":1000})";
    // Compared as text, so the order of the keys counts as well, and a fourth key would fail.
    EXPECT_EQ(JsonSerializer::JsonEncode(Parsed<GDPRConsentRecord::Element>(consent).GenerateHashTable(true)), consent);
}

TEST_F(Documents, ProductsReportTheirCostsAndGrants) {
    using namespace ProductExtensions;
    const auto product = Parsed<Product>(R"({"costs": [{"value": 100, "related_code": "coins"}, {"value": 1}],
        "side_effects": [{"related_code": "gems", "quantity": 10}, {"related_code": "hat", "quantity": 1},
                         {"related_code": "gems", "quantity": 5}]})");
    // The second cost of 1 has no part in the answer: the product costs 100, not 101.
    EXPECT_EQ(GetCost(product), 100);
    EXPECT_EQ(GetCostCurrency(product), "coins");
    EXPECT_EQ(GetCurrencyQuantity(product, "gems"), 15);
    // Codes come in the order of the side effects with repeats kept, whereas the quantity above
    // adds up both entries for gems, 10 + 5.
    EXPECT_THAT(GetInventoryItemCodes(product), testing::ElementsAre("gems", "hat", "gems"));
    // With no costs the answer is -1, which tells such a product from one that costs 0.
    EXPECT_EQ(GetCost(Product()), -1);
    EXPECT_EQ(GetCostCurrency(Product()), "");
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(Inventory(), "hat"), 0);
}

TEST_F(Documents, HouseAdCodesAreMatchedExactly) {
    using namespace XPromoCampaignExtensions;
    using namespace XPromoCreativeExtensions;
    EXPECT_EQ(GetCampaignType(Parsed<XPromoCampaign>(R"({"campaign_type": "boost"})")), CampaignType::BOOST);
    // A code that differs only in case counts as unknown, and an unknown campaign type becomes
    // DISABLED.
    EXPECT_EQ(GetCampaignType(Parsed<XPromoCampaign>(R"({"campaign_type": "Boost"})")), CampaignType::DISABLED);
    EXPECT_EQ(GetAdType(XPromoCreative()), AdType::BANNER);

    auto creative = Parsed<XPromoCreative>(R"({"ad_type": "rv", "stages": [{"asset_type": "webm"}, {"asset_type": "mp4",
        "timers": [{"key": "skip", "value": 3}, {"key": "skip", "value": 9}, {"key": "Close", "value": 1}, {}]}]})");
    EXPECT_EQ(GetAdType(creative), AdType::REWARD);
    EXPECT_EQ(GetAssetType(*creative.stages[0]), AssetType::HTML5);
    EXPECT_EQ(GetAssetType(*creative.stages[1]), AssetType::MP4);
    EXPECT_EQ(GetTimerValue(*creative.stages[0], TimerType::SKIP), -1);
    // Of two timers with the same key the first wins, so 3 and not 9. The key "Close" does not
    // match because of its capital, which leaves -1, the same answer as for a stage without
    // timers.
    EXPECT_EQ(GetTimerValue(*creative.stages[1], TimerType::SKIP), 3);
    EXPECT_EQ(GetTimerValue(*creative.stages[1], TimerType::CLOSE), -1);
    // This table goes by the names of the fields, adType and not the server's ad_type.
    Testing::ExpectHolds(GetHashtable(creative), TableOf(R"({"objectID": "", "isTempObject": false, "adType": "rv",
        "stages": [{"assetType": "webm"}, {}]})"));
}

TEST_F(Documents, ACustomSettingOfAnotherKindGivesTheFallback) {
    using CrossPromotionLocationExtension::GetParam;
    const auto location =
        Parsed<CrossPromotionLocationInfo>(R"({"custom_settings": {"off": false, "none": null, "text": "3"}})");
    // The kind that is asked for follows the fallback, a bool here and an int for 7 below. A null
    // counts as missing, and the text "3" is not turned into a number; only a request for a Value
    // gets it as it is.
    EXPECT_FALSE(GetParam(location, "off", true));
    EXPECT_TRUE(GetParam(location, "none", true));
    EXPECT_EQ(GetParam(location, "text", 7), 7);
    EXPECT_EQ(GetParam<Value>(location, "text", 7), Value("3"));
    EXPECT_EQ(GetParam<Value>(location, "none", 7), Value(7));
}

} // namespace
