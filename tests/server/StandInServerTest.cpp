#include "tools/server/StandInServer.h"

#include "tools/server/Cryptography.h"
#include "tools/server/Files.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <future>

namespace {

using nlohmann::json;
using testing::ElementsAre;

class StandInServerTest : public testing::Test {
protected:
    struct Reply {
        /// 0 when there was no answer.
        int status = 0;
        json resources;

        json Hit() const { return resources.at("hits").at(resources.at("order").at(0).get<std::string>()); }
    };

    void SetUp() override {
        Relaunch();
        const Reply creation = CreatePlayer();
        m_playerId = creation.Hit().at("object_id");
        m_key = creation.resources.at("creation_key");
    }

    void Relaunch() {
        m_server.reset();
        m_server.emplace(StandIn::Options{.dataFolder = m_folder.Path()});
    }

    httplib::Client Connect() const {
        httplib::Client client("https://127.0.0.1:" + std::to_string(m_server->Port()));
        client.set_ca_cert_path(m_server->CertificatePath());
        client.set_read_timeout(std::chrono::minutes(1));
        client.set_url_encode(false);
        return client;
    }

    static Reply Decode(const httplib::Result& result) {
        if (!result || result->status >= 300) {
            return {.status = result ? result->status : 0};
        }
        const std::string inner = json::parse(result->body).at("response");
        return {.status = result->status, .resources = json::parse(inner).at("resources")};
    }

    httplib::Params Payload(const std::string& path, const json& arguments = json::object()) const {
        const std::string data = json{{"args", arguments}, {"time", 1}, {"uri", m_server->Address() + path}}.dump();
        return {{"game_id", "pictoduel"},
                {"install_id", "install"},
                {"auth_player_id", m_playerId},
                {"request_data", data},
                {"request_data_hash", StandIn::Sign(m_key, data)}};
    }

    Reply Get(const std::string& path, const httplib::Params& payload) const {
        return Decode(Connect().Get(httplib::append_query_params("/" + path, payload)));
    }

    Reply Get(const std::string& path) const { return Get(path, Payload(path)); }

    Reply Post(const std::string& path, const json& arguments = json::object()) const {
        return Decode(Connect().Post("/" + path, json(Payload(path, arguments)).dump(), "application/json"));
    }

    Reply Put(const std::string& path, const json& arguments) const {
        return Decode(Connect().Put("/" + path, json(Payload(path, arguments)).dump(), "application/json"));
    }

    Reply CreatePlayer() const {
        return Decode(Connect().Post("/users", R"({"game_id": "pictoduel", "install_id": "a"})", "application/json"));
    }

    static json CoinChange(int index, const json& amount) {
        return {{"mutation_index", index},
                {"object_type", "bank"},
                {"parameters", {{"currency_code", "coin"}, {"amount", amount}}}};
    }

    Reply Mutate(const std::vector<json>& queue) const { return Post("partial-online-data", {{"queue", queue}}); }
    std::string Coins() const { return m_server->PlayerState(m_playerId, "/bank/balances/coin"); }

    StandIn::DataFolder m_folder{""};
    std::optional<StandIn::Server> m_server;
    std::string m_playerId;
    std::string m_key;
};

TEST_F(StandInServerTest, RefusesWhatThePlayerDidNotSign) {
    // The second test case of RFC 4231.
    ASSERT_EQ(StandIn::Sign("Jefe", "what do ya want for nothing?"), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    ASSERT_EQ(Get("bank").status, 200);

    const std::string otherPlayer = CreatePlayer().Hit().at("object_id");
    const httplib::Params forgeries = {
        {"request_data_hash", ""},
        {"request_data_hash", StandIn::Sign("another key", Payload("bank").find("request_data")->second)},
        {"request_data", Payload("bank", {{"limit", 1}}).find("request_data")->second},
        {"auth_player_id", otherPlayer},
        {"auth_player_id", "nobody"},
    };
    for (const auto& [key, value] : forgeries) {
        httplib::Params payload = Payload("bank");
        payload.find(key)->second = value;
        EXPECT_EQ(Get("bank", payload).status, 401) << key << " = " << value;
    }
    EXPECT_EQ(Get("inventory", Payload("bank")).status, 401);
    EXPECT_EQ(Get("users/" + otherPlayer).status, 404);
}

TEST_F(StandInServerTest, ServesNoFileOutsideTheContentFolder) {
    m_server->SetContent("ads/page.html", "<p>");
    EXPECT_EQ(Connect().Get("/content/ads/page.html")->body, "<p>");

    const std::string keyFile = m_folder.Path() / "private-key.pem";
    for (const std::string path : {"../products.json", "%2e%2e%2fproducts.json", keyFile.c_str(), "", "."}) {
        EXPECT_EQ(Connect().Get("/content/" + path)->status, 404) << path;
    }
}

TEST_F(StandInServerTest, KeepsItsCertificateAndPlayersAcrossLaunches) {
    const std::string certificate = StandIn::ReadFile(m_server->CertificatePath());
    const json consent = {{"consent_id", "v1"}, {"status", "consented"}, {"device_time", 5}};
    Put("gdpr/consent", {{"consent_list", json::array({consent})}});
    Put("users/" + m_playerId, {{"advertising_id", "ABC"}});
    Mutate({CoinChange(1, 20)});

    Relaunch();
    EXPECT_EQ(StandIn::ReadFile(m_server->CertificatePath()), certificate);
    const Reply profile = Get("users/" + m_playerId);
    EXPECT_EQ(profile.Hit().at("advertising_id"), "ABC");
    EXPECT_EQ(profile.resources.at("helper_objects").front().at("consents"), json::array({consent}));
    Mutate({CoinChange(1, 20)});
    EXPECT_EQ(Coins(), "120");
}

TEST_F(StandInServerTest, RepeatsACreationOnlyUntilItsKeyIsUsed) {
    EXPECT_EQ(CreatePlayer().resources.at("creation_key"), m_key);
    Get("bank");
    EXPECT_NE(CreatePlayer().resources.at("creation_key"), m_key);
}

TEST_F(StandInServerTest, AppliesEachMutationOnce) {
    const json before = Get("bank").Hit();
    m_server->AddScript("partial-online-data", {.dropConnection = true});
    m_server->AddScript("partial-online-data", {.loseReply = true});
    EXPECT_EQ(Mutate({CoinChange(1, 50)}).status, 0);
    EXPECT_EQ(Coins(), "100");
    EXPECT_EQ(Mutate({CoinChange(1, 50)}).status, 0);
    EXPECT_EQ(Coins(), "150");

    const Reply reply = Mutate({CoinChange(1, 50), CoinChange(2, -30)});
    EXPECT_EQ(reply.Hit().at("current_mutation_index"), 2);
    const json bank = reply.resources.at("helper_objects").at(before.at("object_id").get<std::string>());
    EXPECT_EQ(bank.at("balances").at("coin"), 120);
    EXPECT_GT(bank.at("updated_on"), before.at("updated_on"));

    EXPECT_EQ(Mutate({CoinChange(3, 1), CoinChange(4, "many")}).status, 400);
    EXPECT_EQ(Coins(), "120");
}

TEST_F(StandInServerTest, SellsForCoinsOnlyWhatThePlayerCanAfford) {
    EXPECT_EQ(Post("products/no_ads/purchase").status, 403);
    EXPECT_EQ(Post("products/golden_brush/purchase").status, 403);
    m_server->PatchPlayer(m_playerId, R"({"bank": {"balances": {"coin": 260}}})");
    EXPECT_EQ(Post("products/golden_brush/purchase").status, 200);
    EXPECT_EQ(Coins(), "10");
    EXPECT_EQ(Get("inventory").Hit().at("balances"), json({{"golden_brush", 1}}));
}

TEST_F(StandInServerTest, ServesEveryFixtureAndDatesItsChanges) {
    for (const char* path :
         {"products", "currencies", "inventory-items", "pictoduel/levels", "xpromo/query", "cross-promotion"}) {
        EXPECT_EQ(Get(path).status, 200) << path;
    }

    const json before = Get("currencies").Hit();
    EXPECT_EQ(Get("currencies").Hit(), before);
    m_server->PatchFixture("currencies", R"({"hits": {"currency_coin": {"image_url": "${address}coin.png"}}})");
    const json after = Get("currencies").Hit();
    EXPECT_EQ(after.at("image_url"), m_server->Address() + "coin.png");
    EXPECT_GT(after.at("updated_on"), before.at("updated_on"));
}

TEST_F(StandInServerTest, ServesTheGamesDefaultSettingsWithItsOwnEventStream) {
    const json settings = Get("games-settings").resources.at("hits").at("settings");
    EXPECT_EQ(settings.at("object_type"), "game");
    EXPECT_EQ(settings.at("gameID"), "pictoduel");
    EXPECT_EQ(settings.at("firehoseSettings").at("enabled"), true);
    EXPECT_EQ(settings.at("firehoseSettings").at("apiEndPoint"), m_server->EventStreamAddress());
}

TEST_F(StandInServerTest, SplitsTheEventStreamAndTakesNothingFromABrokenBatch) {
    EXPECT_EQ(Connect().Post("/events", R"({"a":"}{"}{"b":2})", "application/json")->status, 200);
    EXPECT_EQ(Connect().Post("/events", R"({"c":3}{"d")", "application/json")->status, 400);
    EXPECT_THAT(m_server->StreamEvents(), ElementsAre(R"({"a":"}{"})", R"({"b":2})"));
}

TEST_F(StandInServerTest, StopsWithoutWaitingForClientsAndStartsAgainAtTheSameAddress) {
    m_server->AddScript("bank", {.hold = true});
    auto held = std::async(std::launch::async, [&] { return Get("bank").status; });
    while (m_server->Requests("bank").empty()) {
        std::this_thread::yield();
    }
    m_server->Stop();
    EXPECT_EQ(held.get(), 0);
    EXPECT_EQ(Get("bank").status, 0);

    m_server->Start();
    m_server->AddScript("bank", {.status = 503});
    EXPECT_EQ(Get("bank").status, 503);
    EXPECT_EQ(Get("bank").status, 200);
}

} // namespace
