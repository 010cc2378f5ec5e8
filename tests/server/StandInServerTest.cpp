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
        // Filled for a status below 300; otherwise null, and then `Hit` throws.
        json resources;

        json Hit() const { return resources.at("hits").at(resources.at("order").at(0).get<std::string>()); }
    };

    // The server must run before a player can be created. The creation is not signed, so the
    // player's key is still unused when a test begins.
    void SetUp() override {
        Relaunch();
        const Reply creation = CreatePlayer();
        m_playerId = creation.Hit().at("object_id");
        m_key = creation.resources.at("creation_key");
    }

    // The old server is gone before the new one opens the same folder, so what the new one knows
    // of the player comes from that folder.
    void Relaunch() {
        m_server.reset();
        m_server.emplace(StandIn::Options{.dataFolder = m_folder.Path()});
    }

    // Each request gets a new client, so no connection survives a relaunch. The server's own
    // certificate is the authority to check it against. Encoding is off because AsGet has already
    // encoded its query, and because paths such as `%2e%2e%2f` have to arrive as written.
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
        // The reply is wrapped twice: the outer JSON holds a text under `response`, and this text
        // is JSON again, with the `resources` inside.
        const std::string inner = json::parse(result->body).at("response");
        return {.status = result->status, .resources = json::parse(inner).at("resources")};
    }

    /// The payload of a request for `path`, signed as the game signs it.
    json Payload(const std::string& path, const json& arguments = json::object()) const {
        // The signature covers the exact text of `request_data` and nothing else. The player id
        // stands beside it, so naming another player leaves the signature as it was, and the
        // server has to notice that it does not fit that player's key.
        json payload = Unsigned(path, arguments);
        payload["request_data_hash"] = StandIn::Sign(m_key, payload["request_data"].get<std::string>());
        payload["auth_player_id"] = m_playerId;
        return payload;
    }

    json Unsigned(const std::string& path, const json& arguments = json::object()) const {
        // Turned into text once, so that the signed and the sent characters are the same. The
        // server's address already ends in a slash.
        const std::string data = json{{"args", arguments}, {"time", 1}, {"uri", m_server->Address() + path}}.dump();
        return {{"install_id", "install"},      {"game_id", "pictoduel"},
                {"game_edition_id", "android"}, {"game_edition_version", "1.2.3"},
                {"auth_resource_variant", ""},  {"utc_offset", -5},
                {"request_data", data}};
    }

    /// A query carries every value as its text.
    static httplib::Params Query(const json& payload) {
        httplib::Params query;
        for (const auto& [key, value] : payload.items()) {
            query.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
        return query;
    }

    /// The address of a POST or PUT names the player who signs its body.
    static std::string Target(const std::string& path, const json& payload) {
        const auto player = payload.find("auth_player_id");
        return "/" + path + (player != payload.end() ? "?auth_player_id=" + player->get<std::string>() : "");
    }

    /// A request as it goes over the wire.
    struct Sent {
        std::string method = "GET";
        std::string target;
        std::string body;
        std::string contentType;
    };

    static Sent AsGet(const std::string& path, const json& payload) {
        return {.target = httplib::append_query_params("/" + path, Query(payload))};
    }

    static Sent AsBody(const std::string& method, const std::string& path, const json& payload) {
        return {.method = method,
                .target = Target(path, payload),
                .body = payload.dump(),
                .contentType = "application/json"};
    }

    Reply Send(const Sent& sent) const {
        // Built by hand rather than with the client's own Get or Put, so that a case can send a
        // GET with a body.
        httplib::Request request;
        request.method = sent.method;
        request.path = sent.target;
        request.body = sent.body;
        if (!sent.contentType.empty()) {
            request.set_header("Content-Type", sent.contentType);
        }
        return Decode(Connect().send(request));
    }

    Reply Get(const std::string& path, const json& payload) const { return Send(AsGet(path, payload)); }
    Reply Get(const std::string& path) const { return Get(path, Payload(path)); }

    Reply Post(const std::string& path, const json& arguments = json::object()) const {
        return Send(AsBody("POST", path, Payload(path, arguments)));
    }

    Reply Put(const std::string& path, const json& arguments) const {
        return Send(AsBody("PUT", path, Payload(path, arguments)));
    }

    /// The payload with a field changed, or taken out when `value` is null.
    static json With(json payload, const char* key, const json& value) {
        // Null means removal, so this cannot set a field to null. It works on a copy and does not
        // sign again.
        if (value.is_null()) {
            payload.erase(key);
        } else {
            payload[key] = value;
        }
        return payload;
    }

    /// The payload with a field of its request data changed as `With` does, and signed again.
    json WithData(json payload, const char* key, const json& value) const {
        // The new text is signed afresh, so a refusal is due to what the data says and not to its
        // signature.
        const std::string data = With(json::parse(payload["request_data"].get<std::string>()), key, value).dump();
        payload["request_data"] = data;
        payload["request_data_hash"] = StandIn::Sign(m_key, data);
        return payload;
    }

    /// An installation that has not used its player yet gets the same one again.
    Reply CreatePlayer(const std::string& installId = "install") const {
        return Send(AsBody("POST", "users", With(Unsigned("users"), "install_id", installId)));
    }

    static json CoinChange(int index, const json& amount) {
        return {{"mutation_index", index},
                {"object_type", "bank"},
                {"parameters", {{"currency_code", "coin"}, {"amount", amount}}}};
    }

    Reply Mutate(const std::vector<json>& queue) const { return Post("partial-online-data", {{"queue", queue}}); }
    // Asks the server object without a request, so it does not use the key. The result is JSON
    // text: 100 coins are "100".
    std::string Coins() const { return m_server->PlayerState(m_playerId, "/bank/balances/coin"); }

    // Declared before the server, so the folder is destroyed after it.
    StandIn::DataFolder m_folder{""};
    std::optional<StandIn::Server> m_server;
    std::string m_playerId;
    std::string m_key;
};

TEST_F(StandInServerTest, RefusesWhatThePlayerDidNotSign) {
    // The second test case of RFC 4231.
    ASSERT_EQ(StandIn::Sign("Jefe", "what do ya want for nothing?"), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    // Shows that the unaltered request is accepted. It also uses the player's key; without that,
    // the creation below would return the same player again and `otherPlayer` would be no other.
    ASSERT_EQ(Get("bank").status, 200);

    const std::string otherPlayer = CreatePlayer().Hit().at("object_id");
    // Each pair replaces one field of a rightly signed payload without signing again: no
    // signature, one by another key, data that no longer fits it, and two players whose key did
    // not make it.
    const std::pair<const char*, json> forgeries[] = {
        {"request_data_hash", ""},
        {"request_data_hash", StandIn::Sign("another key", Payload("bank")["request_data"].get<std::string>())},
        {"request_data", Payload("bank", {{"limit", 1}})["request_data"]},
        {"auth_player_id", otherPlayer},
        {"auth_player_id", "nobody"},
    };
    for (const auto& [key, value] : forgeries) {
        json payload = Payload("bank");
        payload[key] = value;
        EXPECT_EQ(Get("bank", payload).status, 401) << key << " = " << value;
    }
    // The signature is right here, but the signed `uri` names the bank. The next request is signed
    // for its own path, so it gets a 404 for the other player's profile instead of a 401.
    EXPECT_EQ(Get("inventory", Payload("bank")).status, 401);
    EXPECT_EQ(Get("users/" + otherPlayer).status, 404);
}

TEST_F(StandInServerTest, RefusesARequestThatIsNotWholeAsTheGameServerDoes) {
    const json bank = Payload("bank");
    const std::string profile = "users/" + m_playerId;
    const json update = Payload(profile, {{"name", "Ann"}});
    const Sent put = AsBody("PUT", profile, update);
    const auto putting = [&](const std::string& target, const std::string& body, const std::string& type) {
        return Sent{.method = "PUT", .target = target, .body = body, .contentType = type};
    };
    // This needs a second install id: the first player's key is still unused, so a creation for
    // "install" would return that same player.
    const std::string otherPlayer = CreatePlayer("elsewhere").Hit().at("object_id");

    // The first three rows are accepted, so each later row fails for its one change. Here 401
    // answers a missing or wrong signature, player or signed address, 400 a request with missing,
    // doubled, unexpected or malformed parts, and 415 a body not declared as JSON. The path
    // "v2/bank" ends in "/bank" like the real one, so comparing the ends would not be enough. An
    // offset in text is fine in a query, where each value is text, but not in a JSON body.
    const std::tuple<const char*, Sent, int> CASES[] = {
        {"a whole GET", AsGet("bank", bank), 200},
        {"a whole PUT", put, 200},
        {"a whole creation", AsBody("POST", "users", Unsigned("users")), 201},
        {"signed for another server", AsGet("bank", WithData(bank, "uri", "https://127.0.0.1:1/bank")), 401},
        {"signed for a path that ends alike", AsGet("bank", WithData(bank, "uri", m_server->Address() + "v2/bank")),
         401},
        {"request data without a time", AsGet("bank", WithData(bank, "time", nullptr)), 400},
        {"request data with a text for arguments", AsGet("bank", WithData(bank, "args", "limit=1")), 400},
        {"request data with more", AsGet("bank", WithData(bank, "extra", 1)), 400},
        {"no edition", AsGet("bank", With(bank, "game_edition_id", nullptr)), 400},
        {"an unknown edition", AsGet("bank", With(bank, "game_edition_id", "console")), 400},
        {"no edition version", AsGet("bank", With(bank, "game_edition_version", nullptr)), 400},
        {"an edition version that is no version", AsGet("bank", With(bank, "game_edition_version", "latest")), 400},
        {"no resource variant", AsGet("bank", With(bank, "auth_resource_variant", nullptr)), 400},
        {"no clock offset", AsGet("bank", With(bank, "utc_offset", nullptr)), 400},
        {"a clock offset that is no number", AsGet("bank", With(bank, "utc_offset", "soon")), 400},
        {"no install id", AsGet("bank", With(bank, "install_id", nullptr)), 400},
        {"another game", AsGet("bank", With(bank, "game_id", "other")), 400},
        {"a GET with a body",
         {.target = AsGet("bank", bank).target, .body = "{}", .contentType = "application/json"},
         400},
        {"a field given twice", {.target = AsGet("bank", bank).target + "&install_id=another"}, 400},
        {"a body of plain text", putting(put.target, put.body, "text/plain"), 415},
        {"a body without a type", putting(put.target, put.body, ""), 415},
        {"a body that is no JSON", putting(put.target, "name=Ann", "application/json"), 400},
        {"another player in the address",
         putting("/" + profile + "?auth_player_id=" + otherPlayer, put.body, "application/json"), 401},
        {"another player in the address of a POST",
         {.method = "POST",
          .target = "/partial-online-data?auth_player_id=" + otherPlayer,
          .body = Payload("partial-online-data", {{"queue", json::array()}}).dump(),
          .contentType = "application/json"},
         401},
        {"no player in the address", putting("/" + profile, put.body, "application/json"), 401},
        {"more than the player in the address", putting(put.target + "&name=Bo", put.body, "application/json"), 400},
        {"a clock offset in text in a body", AsBody("PUT", profile, With(update, "utc_offset", "-5")), 400},
        {"a body signed by no one", AsBody("PUT", profile, With(update, "request_data_hash", nullptr)), 401},
        {"a creation without its edition", AsBody("POST", "users", With(Unsigned("users"), "game_edition_id", nullptr)),
         400},
    };
    for (const auto& [what, sent, status] : CASES) {
        EXPECT_EQ(Send(sent).status, status) << what;
    }
}

TEST_F(StandInServerTest, CompressesLongRepliesAndTextFilesAsTheClientAccepts) {
    const std::string text(2000, 'p');
    m_server->SetContent("page.html", text);
    m_server->SetContent("picture.png", text);
    // Each row has a path, the accepted codings and the expected one. A coding without a weight
    // counts as 1, so gzip wins in "br;q=0.5, GZIP", whatever its case, and a weight of 0 forbids
    // a coding. The bank's reply stays plain although br is accepted. The page gets gzip but not
    // br, and the picture with the same content stays plain.
    const std::tuple<std::string, std::string, std::string> CASES[] = {
        {"games-settings", "gzip, deflate, br", "br"},
        {"games-settings", "gzip", "gzip"},
        {"games-settings", "br;q=0.5, GZIP", "gzip"},
        {"games-settings", "*", "br"},
        {"games-settings", "br;q=0, gzip;q=0", "identity"},
        {"games-settings", "identity", "identity"},
        {"bank", "br", "identity"},
        {"content/page.html", "br, gzip", "gzip"},
        {"content/page.html", "br", "identity"},
        {"content/picture.png", "gzip", "identity"},
    };
    for (const auto& [path, accepted, coding] : CASES) {
        const httplib::Headers headers = {{"Accept-Encoding", accepted}};
        const bool isFile = path.starts_with("content/");
        const auto result = Connect().Get(isFile ? "/" + path : AsGet(path, Payload(path)).target, headers);
        ASSERT_TRUE(result) << path;
        // An uncompressed reply has no such header, while the server's log calls it "identity".
        EXPECT_EQ(result->get_header_value("Content-Encoding"), coding == "identity" ? "" : coding)
            << path << " for " << accepted;
        EXPECT_EQ(m_server->Requests(path).back().encoding, coding) << path << " for " << accepted;
        if (isFile) {
            EXPECT_EQ(result->body, text) << path << " for " << accepted;
        } else {
            EXPECT_EQ(Decode(result).status, 200) << path << " for " << accepted;
        }
    }
}

TEST_F(StandInServerTest, ServesNoFileOutsideTheContentFolder) {
    m_server->SetContent("ads/page.html", "<p>");
    EXPECT_EQ(Connect().Get("/content/ads/page.html")->body, "<p>");

    const std::string keyFile = m_folder.Path() / "private-key.pem";
    // The way up is tried plain and percent-encoded, then the path of the key file, and last the
    // content folder itself, which is no file.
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
    // Index 1 was applied before the relaunch, so sending it again must change nothing: 100 + 20 =
    // 120, not 140.
    Mutate({CoinChange(1, 20)});
    EXPECT_EQ(Coins(), "120");
}

TEST_F(StandInServerTest, RepeatsACreationOnlyUntilItsKeyIsUsed) {
    EXPECT_EQ(CreatePlayer().resources.at("creation_key"), m_key);
    // This is the first signed request, and it uses the key. Before it, a client that lost the
    // reply to its creation can ask again and get the same key.
    Get("bank");
    EXPECT_NE(CreatePlayer().resources.at("creation_key"), m_key);
}

TEST_F(StandInServerTest, AppliesEachMutationOnce) {
    const json before = Get("bank").Hit();
    // The scripts serve one request each, in this order. Both give the client status 0, but the
    // first drops the change, so 100 stays, and the second applies it before losing the reply: 100
    // + 50 = 150.
    m_server->AddScript("partial-online-data", {.dropConnection = true});
    m_server->AddScript("partial-online-data", {.loseReply = true});
    EXPECT_EQ(Mutate({CoinChange(1, 50)}).status, 0);
    EXPECT_EQ(Coins(), "100");
    EXPECT_EQ(Mutate({CoinChange(1, 50)}).status, 0);
    EXPECT_EQ(Coins(), "150");

    // Index 1 is known by now and skipped, while index 2 is new: 150 - 30 = 120.
    const Reply reply = Mutate({CoinChange(1, 50), CoinChange(2, -30)});
    EXPECT_EQ(reply.Hit().at("current_mutation_index"), 2);
    const json bank = reply.resources.at("helper_objects").at(before.at("object_id").get<std::string>());
    EXPECT_EQ(bank.at("balances").at("coin"), 120);
    EXPECT_GT(bank.at("updated_on"), before.at("updated_on"));

    // A batch is taken whole or not at all: the sound change of 1 is not applied, because the one
    // after it has no numeric amount.
    EXPECT_EQ(Mutate({CoinChange(3, 1), CoinChange(4, "many")}).status, 400);
    EXPECT_EQ(Coins(), "120");
}

TEST_F(StandInServerTest, SellsForCoinsOnlyWhatThePlayerCanAfford) {
    EXPECT_EQ(Post("products/no_ads/purchase").status, 403);
    EXPECT_EQ(Post("products/golden_brush/purchase").status, 403);
    // The brush costs 250: the 100 coins at the start are too few, and 260 leave 10.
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
    // The server puts its own address in place of `${address}`, so the expected URL is right on
    // whatever port it runs.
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
    // The objects follow each other without a separator, and the first has "}{" inside a string,
    // so splitting at those two characters would break it.
    EXPECT_EQ(Connect().Post("/events", R"({"a":"}{"}{"b":2})", "application/json")->status, 200);
    // The object with `c` is whole, but the text breaks off after it, so neither is kept.
    EXPECT_EQ(Connect().Post("/events", R"({"c":3}{"d")", "application/json")->status, 400);
    EXPECT_THAT(m_server->StreamEvents(), ElementsAre(R"({"a":"}{"})", R"({"b":2})"));
}

TEST_F(StandInServerTest, StopsWithoutWaitingForClientsAndStartsAgainAtTheSameAddress) {
    m_server->AddScript("bank", {.hold = true});
    auto held = std::async(std::launch::async, [&] { return Get("bank").status; });
    // Waits until the request is in the server's log. Stopping earlier could turn the client away
    // before anything was held.
    while (m_server->Requests("bank").empty()) {
        std::this_thread::yield();
    }
    m_server->Stop();
    EXPECT_EQ(held.get(), 0);
    EXPECT_EQ(Get("bank").status, 0);

    m_server->Start();
    // The script serves one request, so the 200 after it shows that the hold is gone and that the
    // player's key still works after the restart.
    m_server->AddScript("bank", {.status = 503});
    EXPECT_EQ(Get("bank").status, 503);
    EXPECT_EQ(Get("bank").status, 200);
}

} // namespace
