#include "ServerFixture.h"

#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettings.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/utils/Application.h"
#include "core/utils/Crypto.h"
#include "engine/runtime/Application.h"
#include "engine/services/DeviceServices.h"
#include "game/round/TimeManager.h"
#include "records/documents/Player.h"
#include "records/settings/GameSettings.h"
#include "server/ServerEvents.h"
#include "server/ServerInterface.h"
#include "server/player/ClientABTestSystem.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// SetTime comes before the read so that the result follows the settings held at that moment. The
// settings give milliseconds and this gives seconds: a gameLength of 12000 comes back as 12.
float RoundLength() {
    TimeManager::Instance()->SetTime();
    return TimeManager::Instance()->GetGameLength();
}

class Account : public testing::Test, public Engine::Tracked {
protected:
    Account() {
        // The harness member is already built when this body runs. The id is read when the event
        // fires, so each entry shows the id the game held at that moment.
        ServerEvents::NewPlayer.Subscribe(this, [this](const auto&) { news.push_back("new " + harness.PlayerId()); });
        ServerEvents::GotPlayer.Subscribe(this,
                                          [this](const auto& player) { news.push_back("got " + player->objectID); });
    }

    // Must stay declared above peer, which is a reference into it and is bound during
    // construction.
    OnlineHarness harness;
    StandIn::Server& peer = harness.peer;
    std::vector<std::string> news;
};

TEST_F(Account, TheFirstBootCreatesOnePlayerWhoseSettingsOutlastTheConnection) {
    peer.PatchFixture("settings", R"({"gameplaySettings": {"gameLength": 12000}})");
    EXPECT_NE(RoundLength(), 12);
    // Queued before any player exists. It must still be without an ending after the boot has
    // settled.
    const auto tooEarly = Ask({.endpoint = "probe"});
    ASSERT_TRUE(harness.Settle());
    const std::string id = harness.PlayerId();
    EXPECT_EQ(RoundLength(), 12);
    EXPECT_EQ(tooEarly->Endings(), 0);

    Json::Table creation = TableOf(peer.Requests("users").at(0).payload);
    // The group is drawn at random, so the expected letter is worked out from the one this run
    // got: control is sent as A, the other group as B.
    const bool isInFirstGroup = Vovaduva::Server()->GetClientABGroupIDFromTestID("baseline") == "control";
    EXPECT_EQ(creation["client_ab_groups"], Json::Value(Json::Table{{"baseline", isInFirstGroup ? "A" : "B"}}));
    EXPECT_EQ(creation["locale"], "en_US");
    EXPECT_EQ(creation["vendor_id"], VendorID::Get());
    EXPECT_EQ(creation["game_edition_id"], "android");
    EXPECT_THAT(*creation["install_id"].If<std::string>(), SizeIs(44));
    EXPECT_FALSE(creation.Contains("auth_player_id") || creation.Contains("request_data_hash"));

    harness.SetOnline(false);
    harness.KillAndRestart();
    EXPECT_EQ(RoundLength(), 12);

    // A marker between the two boots. Without it, the last entry could be the "got" of the first
    // boot and would prove nothing about the reconnection.
    news.emplace_back("back online");
    peer.PatchFixture("settings", R"({"gameplaySettings": {"gameLength": 9000}})");
    harness.SetOnline(true);
    harness.Restart();
    // Right after the restart the stored 12 still applies; the new 9 takes over once the exchange
    // has settled.
    EXPECT_EQ(RoundLength(), 12);
    ASSERT_TRUE(harness.Settle());
    EXPECT_EQ(RoundLength(), 9);
    EXPECT_THAT(peer.PlayerIds(), ElementsAre(id));
    EXPECT_THAT(news, testing::Contains("new " + id).Times(1));
    EXPECT_EQ(news.back(), "got " + id);
    EXPECT_EQ(creation["install_id"], Vovaduva::Server()->GetInstallID());

    using std::filesystem::perms;
    for (const auto& file : std::filesystem::directory_iterator(harness.DataFolder())) {
        EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none) << file;
    }
}

TEST_F(Account, SettingsThatCannotBeTakenWholeLeaveTheGameUsableSettings) {
    peer.PatchFixture("settings", R"({"gameplaySettings": {"gameLength": 12000}})");
    ASSERT_TRUE(harness.Settle());
    ASSERT_EQ(RoundLength(), 12);

    const float defaultLength = 45;
    // The first two cases expect the 12 from the boot above to be kept: one is meant for another
    // gameID, the other has a field of the wrong type. The null case is accepted and brings the
    // default of 45, so it has to run last, as no 12 is left to keep after it.
    const std::pair<std::string_view, float> CASES[] = {
        {R"({"gameID": "another", "gameplaySettings": {"gameLength": 5000}})", 12},
        {R"({"gameID": "pictoduel", "gameplaySettings": {"gameLength": "long"}})", 12},
        {R"({"gameplaySettings": null})", defaultLength},
    };
    for (const auto& [patch, length] : CASES) {
        peer.PatchFixture("settings", patch);
        harness.Restart();
        ASSERT_TRUE(harness.Settle()) << patch;
        EXPECT_EQ(RoundLength(), length) << patch;
        EXPECT_TRUE(Vovaduva::GameSettings()->GetGameSettings()->gdpr) << patch;
    }
}

TEST_F(Account, TheCreationIsReportedWithTheServersSegments) {
    // The 7 is not a string, yet it must not cost the report the valid "painters" beside it.
    peer.PatchFixture("extra-data", R"({"segment_ids": ["painters", 7]})");
    ASSERT_TRUE(harness.Settle());
    harness.Pause();
    harness.Resume();
    ASSERT_TRUE(harness.Settle());
    using testing::HasSubstr;
    // Counted after a pause, a resume and a second Settle, so a creation reported again on the way
    // would break Times(1).
    EXPECT_THAT(peer.StreamEvents(), testing::Contains(AllOf(HasSubstr("player_created"), HasSubstr("painters"),
                                                             HasSubstr(harness.PlayerId())))
                                         .Times(1));
}

TEST_F(Account, NothingReachesAServerWhoseCertificateIsNotTrusted) {
    const StandIn::Server other;
    std::string& configuration = harness.Options().configuration;
    const std::string trusted = peer.CertificatePath();
    // Swaps the certificate path for that of an unrelated server, while requests still go to peer.
    // The restart makes the game read the changed text.
    configuration.replace(configuration.find(trusted), trusted.size(), other.CertificatePath());
    harness.Restart();
    // Waiting for a third retry proves that the game did try to connect; otherwise the empty
    // request list could just mean it had not started.
    const auto keepsTrying = [](const auto& entry) { return entry.second->numRetries >= 3; };
    ASSERT_TRUE(harness.RunUntil([&] { return std::ranges::any_of(Client().GetRequestQueue(), keepsTrying); }, 120));
    EXPECT_THAT(peer.Requests(), IsEmpty());
    EXPECT_THAT(news, IsEmpty());
}

TEST_F(Account, ACreationReplyWithoutAUsableIdAndKeyLeavesNoPlayer) {
    // In turn: no id, no key, an id that is a number, a key that is a number, and an id that would
    // be a step up in a path. The script is used up by its round, so the restart after the last
    // one meets the normal reply and a player is created at the end.
    for (const char* resources :
         {R"({"creation_key": "k"})", R"({"order": ["p"]})", R"({"order": [7], "creation_key": "k"})",
          R"({"order": ["p"], "creation_key": 7})", R"({"order": [".."], "creation_key": "k"})"}) {
        peer.AddScript("users", Answer(resources));
        ASSERT_TRUE(harness.Settle());
        EXPECT_EQ(harness.PlayerId() + Client().GetAuthPlayer().authCreationKey, "") << resources;
        harness.Restart();
    }
    EXPECT_THAT(news, IsEmpty());
    ASSERT_TRUE(harness.Settle());
    EXPECT_EQ(news.at(0), "new " + harness.PlayerId());
}

TEST_F(Account, APlayerIdCannotChangeThePathOrTheQuery) {
    peer.AddScript("users", Answer(R"({"order": ["../a?b&c"], "creation_key": "k"})"));
    ASSERT_TRUE(harness.Settle());
    Ask({.method = "PUT", .endpoint = "probe", .uriObject = harness.PlayerId()});
    ASSERT_TRUE(harness.Settle());
    // The slash, question mark and ampersand arrive escaped in both the path and the query, so the
    // id remains one path part and one query value.
    EXPECT_THAT(peer.Requests("probe").at(0).target,
                testing::EndsWith("probe/..%2Fa%3Fb%26c?auth_player_id=..%2Fa%3Fb%26c"));
}

// Answers through a posted task instead of inside Request, and captures the id at the time of
// asking, so a later change of id does not alter an answer already on its way.
struct ScriptedIdentifier : Engine::AdvertisingIdentifier {
    void Request(std::function<void(const std::string&)> answer) override {
        Engine::Application::Post([answer, given = id] { answer(given); });
    }

    std::string id;
};

TEST_F(Account, TheAdvertisingIdAndThePushTokenAreSentOnlyWhenTheyChange) {
    const auto device = std::make_shared<ScriptedIdentifier>();
    device->id = "ab-12";
    Engine::Services::Provide<Engine::AdvertisingIdentifier>(device);
    // Returns the total of PUT requests so far, not the new ones, which is why an unchanged number
    // below means nothing was sent. Step runs first so that posted work can start before Settle
    // looks for traffic.
    const auto settledUpdates = [this] {
        harness.Step();
        EXPECT_TRUE(harness.Settle() && harness.Settle());
        return std::ranges::count(peer.Requests("users"), "PUT", &StandIn::ReceivedRequest::method);
    };
    EXPECT_EQ(settledUpdates(), 1);
    // The id is put in upper case before hashing: "ab-12" is stored as the MD5 hash of "AB-12".
    // The quotes are there because the state is compared as JSON text.
    EXPECT_EQ(peer.PlayerState(harness.PlayerId(), "/player/advertising_id"),
              '"' + Encryption::CalculateMD5Hash("AB-12") + '"');
    // "AB-12" differs from the first id in case alone and so gives the same hash. None of the
    // three may add a PUT.
    for (const char* id : {"AB-12", "0000-00", ""}) {
        device->id = id;
        DeviceSettings::SendIDFAReceivedEvent(true);
        EXPECT_EQ(settledUpdates(), 1) << id;
    }
    // The first round raises the total from 1 to 2; the second repeats the token and must leave it
    // there.
    for (int repeat = 0; repeat < 2; ++repeat) {
        AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Raise("token");
        EXPECT_EQ(settledUpdates(), 2);
    }
    EXPECT_EQ(peer.PlayerState(harness.PlayerId(), "/player/push_notification_token"), R"("token")");
}

TEST(ClientABTests, GroupsAreDrawnByWeightAndOnlyOnce) {
    Harness harness({.scene = "Framework"});
    std::map<std::string, int> draws;
    for (int i = 0; i < 2000; ++i) {
        const auto group = ClientABTestSystem::SelectGroupForTest({.groups = {{"few", 1}, {"none", 0}, {"many", 3}}});
        ++draws[group.letter + group.clientID];
    }
    // Weights 1, 0 and 3 share 2000 draws as about 500, 0 and 1500. The letter follows the
    // position in the list, so the third group is C even though B is never drawn. The size is
    // checked before the lookups below, since operator[] would add a missing key.
    EXPECT_THAT(draws, SizeIs(2));
    EXPECT_NEAR(draws["Afew"], 500, 80);
    EXPECT_NEAR(draws["Cmany"], 1500, 80);

    // Just the first test can give a group: the second has assignPlayers off and the third has no
    // solvaneID. The second AssignGroups call then has nothing new to return.
    const auto host = harness.Build(R"(ServerInterface: {clientAB: {clientABTests: [
        {solvaneID: open, groups: [{clientID: only, weight: 1}]},
        {solvaneID: shut, assignPlayers: false, groups: [{clientID: only, weight: 1}]},
        {groups: [{clientID: only, weight: 1}]}]}})");
    ClientABTestSystem system;
    system.Initialise(host->GetComponent<ServerInterface>().Get());
    EXPECT_EQ(system.AssignGroups(), TableOf(R"({"open": "A"})"));
    EXPECT_EQ(system.AssignGroups(), std::nullopt);
    EXPECT_EQ(system.GetGroupIDFromTestID("open"), "only");
    EXPECT_EQ(system.GetGroupIDFromTestID("shut"), "");
}

} // namespace
