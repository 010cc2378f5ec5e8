/*
 * Checks how a settings document is read, completed from defaults and replaced by a newer one. The
 * fixture builds a scene object whose GameSettingsInterface names the default settings asset, and
 * initialises a GameSettingsManager with it. Reading the settings from the manager can start a
 * request, and the cases then play the server's part by calling HandleCached, HandleFetched or
 * GetGameSettingsFail themselves. The first cases need no manager and work on parsed documents
 * alone.
 */
#include "RecordTables.h"

#include "engine/resources/Fields.h"
#include "records/model/DesignerRecords.h"
#include "records/settings/GameSettingsInterface.h"
#include "records/settings/GameplaySettings.h"
#include "support/Harness.h"

namespace {

using Gameplay = GameSettings::GameplaySettings;
using Testing::Parsed;

constexpr std::int64_t DELAY = GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY;

std::shared_ptr<GameSettings> Document(const std::string& json) {
    return std::make_shared<GameSettings>(Parsed<GameSettings>(json));
}

std::string TextAt(std::string_view path) {
    return Engine::Resources::Load<Engine::TextAsset>(path)->Text();
}

TEST(GameSettings, AReceivedDocumentKeepsOnlyWhatItWasConstructedWith) {
    const auto settings = Document(R"({"gdpr": {"enabled": true, "euCountries": []}, "pushNotificationInfos": [],
        "analyticsSampling": {}, "crossPromotionGlobalSettings": {"imageBackupDisplayTime": 5},
        "gameplaySettings": {"gameLengthPerPicture": [{"pictureID": "Cat", "time": 2500}]}})");
    // An empty list in a document does not clear the field, so the 29 countries from construction
    // stay.
    EXPECT_EQ(settings->gdpr->euCountries.size(), 29);
    EXPECT_EQ(settings->ratingsSettings->ratingReviewThreshold, 4);
    EXPECT_FALSE(settings->adSettings);
    // The cool-down can be asked for even though adSettings is null, and is then 0.
    EXPECT_EQ(settings->GetInterstitialGlobalCoolDown(), 0);
    EXPECT_TRUE(settings->analitycsSamplingSettings);
    // The key and the field differ in name: imageBackupDisplayTime fills
    // ambientImageBackupDisplayTime, as "time" fills gameLength below.
    EXPECT_EQ(settings->crossPromotionSettings->ambientImageBackupDisplayTime, 5);
    EXPECT_EQ(settings->gameplaySettings->gameLengthPerPicture.at(0)->gameLength, 2500);
}

TEST(GameSettings, AnotherGamesDocumentIsNeverNewer) {
    const auto cached = Document(R"({"gameID": "pictoduel", "updated_on": 1})");
    EXPECT_TRUE(Document(R"({"gameID": "pictoduel", "updated_on": 2})")->IsNewer(cached.get()));
    EXPECT_FALSE(Document(R"({"gameID": "other", "updated_on": 2})")->IsNewer(cached.get()));
    // Without a gameID the document is refused even when nothing is cached, where the plain
    // record's IsNewer accepts anything over null.
    EXPECT_FALSE(Document(R"({"updated_on": 2})")->IsNewer(nullptr));
}

// Stands for a designer's component that lists records among its fields, so that they are read
// from YAML through Fields instead of ParseResponse.
struct Shop {
    static void Describe(Engine::Fields<Shop>& fields) { fields.Add("upgrades", &Shop::upgrades); }

    std::vector<std::shared_ptr<GameSettings::UpgradeSettings>> upgrades;
};

TEST(GameSettings, ADesignerWritesARecordUnderItsOwnKeys) {
    Shop shop;
    const auto read = [&shop](const std::string& upgrade) {
        ReadValue(Engine::Node::Parse("upgrades: [" + upgrade + "]", "Shop.yaml"), Engine::Scope(), shop);
    };
    // The initial value of 5000000000 does not fit an int of 32 bits. Fields left out keep what
    // construction gave them: order stays -1 and decaySettings null.
    read("{upgradeName: Speed, cost: {exponential: true, initialValue: 5000000000, increaseValue: 1.5}}");
    ASSERT_EQ(shop.upgrades.size(), 1);
    const auto upgrade = shop.upgrades[0];
    EXPECT_TRUE(upgrade->cost->exponential);
    EXPECT_EQ(upgrade->cost->initialValue, 5'000'000'000);
    EXPECT_EQ(upgrade->order, -1);
    EXPECT_FALSE(upgrade->decaySettings);

    Testing::ExpectError("no key \"intialValue\"");
    read("{cost: {intialValue: 5}}");
    Testing::ExpectError("does not fit");
    // A designer's mistake is reported, whereas a number given for a bool in a server's document
    // is passed over silently.
    read("{cost: {exponential: 1}}");
}

class Settings : public testing::Test, public Engine::Tracked {
protected:
    Settings() {
        StartFrom("Configs/GameSettings");
        GameSettingsEvents::GameSettingsUpdated.Subscribe(this, [this] { ++updates; });
    }

    // Can be called again within a case: the same manager is then initialised anew from another
    // asset.
    void StartFrom(const std::string& asset) {
        const auto host = harness.Build("GameSettingsInterface: {gameSettingsScriptable: " + asset + "}");
        manager.Initialise(host->GetComponent<GameSettingsInterface>().Get());
    }

    // Reading is not passive, since GetGameSettings may start a request. True can also mean that
    // an earlier request is still open, so a case has to end that one first to learn whether this
    // read started another.
    bool ReadingRequests() {
        manager.GetGameSettings();
        return manager.IsRequestInFlight();
    }

    // Declared before the manager, so it is built first and outlives it.
    Testing::Harness harness{{.scene = "Framework"}};
    GameSettingsManager manager;
    int updates = 0;
};

/// Fails for each block that a record of this kind can hold and `written` lacks.
void ExpectEveryBlock(ServerObjectBase&& blank, const Json::Table& written) {
    // The blank record serves as the list of blocks: its FULL form has a table under the key of a
    // block even when the block itself is null. Keys with a plain value are passed over.
    for (const auto& [key, value] : blank.WriteTable(RecordForm::FULL)) {
        EXPECT_TRUE(!value.If<Json::Table>() || Json::Find<Json::Table>(written, key)) << "no block " << key;
    }
}

TEST_F(Settings, TheDefaultDocumentHoldsEveryBlockAndEachOfItsValuesReachesAField) {
    const Json::Table written = manager.GetGameSettings()->WriteTable(RecordForm::STORED);
    // A misspelt key in the asset fails here as unknown, because no field would write it back.
    Testing::ExpectHolds(written, Testing::TableOf(TextAt("Configs/GameSettings")));
    ExpectEveryBlock(GameSettings(), written);
    const auto* gameplay = Json::Find<Json::Table>(written, "gameplaySettings");
    ASSERT_TRUE(gameplay);
    ExpectEveryBlock(Gameplay(), *gameplay);
}

TEST_F(Settings, TheDefaultDocumentOffersEachPictureOnceAndNamesRealTexts) {
    const auto gameplay = manager.GetGameSettings()->gameplaySettings;
    // Has to be a copy: Find points into a table that is a temporary and ends with this statement.
    const Json::Table texts =
        *Json::Find<Json::Table>(Testing::TableOf(TextAt("Configs/Localisation/Localisation_en")), "text");
    std::vector<std::string> offered = gameplay->startingImages;
    for (const auto& level : gameplay->xpSettings->levelData) {
        offered.insert(offered.end(), level->reward.begin(), level->reward.end());
        // A title has the form section.key and is split at its first dot, since the texts are
        // nested one level deep.
        const std::size_t dot = level->title.find('.');
        const auto* section = Json::Find<Json::Table>(texts, level->title.substr(0, dot));
        EXPECT_TRUE(section && section->Contains(level->title.substr(dot + 1))) << level->title;
    }
    offered.emplace_back("Paintings-FTUE");

    std::vector<std::string> pictures;
    const Engine::Node entries = Engine::LoadDocument(*Engine::Resources::Find("Configs/Pictures", ".yaml"));
    for (const Engine::Node& entry : entries.Items()) {
        pictures.push_back(std::filesystem::path(entry["filename"].Text()).stem());
    }
    // Compares order and number too, so a picture that is offered twice, left out or listed in
    // another place fails.
    EXPECT_EQ(offered, pictures);
    EXPECT_THAT(gameplay->firstXGamesPaintingList, testing::IsSubsetOf(gameplay->startingImages));
}

TEST_F(Settings, ARequiredBlockThatADocumentLacksComesFromTheDefaults) {
    const auto defaults = manager.GetGameSettings()->gameplaySettings;

    const auto bare = Document("{}");
    EXPECT_FALSE(bare->gameplaySettings);
    // Compares pointers: Require hands out the defaults' own block, not a copy, so a change made
    // through it would change the defaults.
    EXPECT_EQ(bare->Require(&GameSettings::gameplaySettings), defaults);
    EXPECT_EQ(bare->Require(&Gameplay::xpSettings), defaults->xpSettings);

    const auto partial = Document(R"({"gameplaySettings": {"badOpponent": {"maxRange": 2}}})");
    EXPECT_EQ(partial->Require(&Gameplay::badOpponent)->maxRange, 2);
    // The fallback works block by block. A document that sends gameplaySettings with one opponent
    // still gets the other from the defaults.
    EXPECT_EQ(partial->Require(&Gameplay::goodOpponent), defaults->goodOpponent);
}

TEST_F(Settings, ADefaultDocumentWithAMalformedNumberIsNotHalfUsed) {
    Testing::ExpectError("is not a settings document");
    StartFrom("Configs/MalformedSettings");
    EXPECT_EQ(manager.GetGameSettings()->abGroup, "default");
    EXPECT_TRUE(manager.GetGameSettings()->Require(&Gameplay::xpSettings));
}

TEST_F(Settings, AReadRefreshesOnlyOnceTheDelayHasPassed) {
    EXPECT_FALSE(manager.IsRequestInFlight());
    EXPECT_TRUE(ReadingRequests());
    // A failure does not start the delay, so the next read asks again at once.
    manager.GetGameSettingsFail();
    EXPECT_FALSE(manager.IsRequestInFlight());
    EXPECT_TRUE(ReadingRequests());

    // An answer without a document ends the request and starts the delay. After exactly DELAY a
    // read is still too early; one more unit of time lets it through.
    manager.HandleFetched(nullptr);
    harness.SkipTime(DELAY);
    EXPECT_FALSE(ReadingRequests());
    harness.SkipTime(1);
    EXPECT_TRUE(ReadingRequests());

    manager.HandleFetched(nullptr);
    // A new player does not wait for the delay: the request starts at once, although one has just
    // been answered.
    manager.HandleNewPlayer();
    EXPECT_TRUE(manager.IsRequestInFlight());
}

TEST_F(Settings, OnlyAFetchedDocumentIsAnnounced) {
    manager.RequestGameSettings();
    // A cached document is put to use but neither ends the request nor raises the event, and a
    // null one leaves it in place. The null fetched below ends the request and likewise keeps the
    // cached document.
    manager.HandleCached(Document(R"({"abGroup": "cached"})"));
    manager.HandleCached(nullptr);
    EXPECT_TRUE(manager.IsRequestInFlight());
    manager.HandleFetched(nullptr);
    EXPECT_EQ(manager.GetGameSettings()->abGroup, "cached");
    EXPECT_EQ(updates, 0);

    manager.HandleFetched(Document(R"({"abGroup": "fetched"})"));
    EXPECT_EQ(manager.GetGameSettings()->abGroup, "fetched");
    EXPECT_EQ(updates, 1);
}

} // namespace
