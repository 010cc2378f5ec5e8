#include "engine/io/WebClient.h"

#include "engine/base/Strings.h"
#include "support/Harness.h"
#include "tools/server/Cryptography.h"
#include "tools/server/StandInServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <thread>

namespace {

using testing::HasSubstr;

class WebClientTest : public testing::Test {
protected:
    WebClientTest() {
        AddRedirect(m_plain);
        // Two megabytes, twice the reply limit set in the harness configuration below.
        m_plain.Get("/large", [](const auto&, auto& out) { out.set_content(std::string(2 << 20, 'x'), "text/plain"); });
        m_plain.Get("/short", [](const auto&, auto& out) {
            // Announces 100 bytes but delivers three and then gives up, so the client sees a reply
            // that breaks off.
            out.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("cut", 3);
                return false;
            });
        });
        m_plain.Put("/echo",
                    [](const auto& in, auto& out) { out.set_content(in.body, in.get_header_value("X-Type")); });
        m_plain.Post("/sink", [this](const auto&, auto& out) {
            ++m_sunk;
            out.set_content("plain", "text/plain");
        });
        m_plainAddress = Listen(m_plain, m_listener, "http");
        AddRedirect(m_redirector);
        m_redirectorAddress = Listen(m_redirector, m_redirectorListener, "https");
        m_secure.SetContent("file", "bytes");
    }
    ~WebClientTest() override {
        // The listener threads return only once their servers stop. Without this, the jthread
        // members would wait for them forever when they are destroyed.
        m_plain.stop();
        m_redirector.stop();
    }

    /// "redirect?to=address" answers with a redirect that keeps the method and the body.
    static void AddRedirect(httplib::Server& server) {
        // Status 307 makes the client repeat the same method and body at the new address, which
        // the POST tests rely on.
        const auto redirect = [](const auto& in, auto& out) { out.set_redirect(in.get_param_value("to"), 307); };
        server.Get("/redirect", redirect).Post("/redirect", redirect);
    }

    static std::string Listen(httplib::Server& server, std::jthread& listener, std::string_view scheme) {
        // Binding comes before the thread starts, so the port chosen by the system is already
        // known for the address. The loop then waits until the server is really running, so that
        // neither a request nor the stop() in the destructor comes too early.
        const std::string address = fmt::format("{}://127.0.0.1:{}/", scheme, server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
        return address;
    }

    static std::string Redirect(const std::string& from, const std::string& to) {
        // The target can itself be a redirect with its own query. Encoding keeps it whole as the
        // one value of "to".
        return from + "redirect?to=" + Engine::Strings::PercentEncode(to);
    }

    static Engine::WebClient& Client() { return Engine::Services::Get<Engine::WebClient>(); }

    Engine::WebResponse Fetch(Engine::WebRequest request) {
        std::vector<Engine::WebResponse> responses;
        // The callback refers to the local vector, so the transfer has to be over before this
        // method returns.
        const auto transfer = Client().Send(std::move(request), [&](const auto& each) { responses.push_back(each); });
        EXPECT_FALSE(transfer->IsDone());
        EXPECT_TRUE(m_game.RunUntil([&] { return transfer->IsDone(); }, 120));
        // Two more steps give a completion that is wrongly called twice the chance to show up in
        // the count.
        m_game.Step(2);
        EXPECT_EQ(responses.size(), 1);
        return responses.at(0);
    }

    httplib::Server m_plain;
    std::string m_plainAddress;
    std::jthread m_listener;
    std::atomic<int> m_sunk = 0;
    StandIn::Server m_secure;
    const std::string m_fileAddress = m_secure.ContentAddress() + "file";
    /// Shares the stand-in's identity, so that the client trusts it too.
    const StandIn::Identity m_identity = StandIn::LoadOrMakeIdentity(m_secure.CertificatePath().parent_path());
    httplib::SSLServer m_redirector{m_identity.certificate.c_str(), m_identity.privateKey.c_str()};
    std::string m_redirectorAddress;
    std::jthread m_redirectorListener;
    Testing::Harness m_game{
        {.configuration = fmt::format("network: {{trustedCertificate: {}, largestReplyMegabytes: 1}}",
                                      m_secure.CertificatePath().string())}};
};

TEST_F(WebClientTest, CarriesMethodHeadersAndBinaryBodyPastAnyProxy) {
    // Nothing is expected to answer at this proxy address, so the request succeeds only if the
    // client ignores the variable.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const std::string body("a\0b", 3);
    const auto response = Fetch({m_plainAddress + "echo", "PUT", {{"X-Type", "test/type"}}, body});
    unsetenv("http_proxy");

    ASSERT_EQ(response.error, "");
    EXPECT_EQ(response.body, body);
    EXPECT_THAT(response.headers.Find("content-type"), testing::Pointee(std::string("test/type")));
}

TEST_F(WebClientTest, TrustsOnlyTheConfiguredCertificate) {
    EXPECT_EQ(Fetch({m_plainAddress + "redirect?to=" + m_fileAddress}).body, "bytes");

    // Uses a certificate that the client was not told about. The connection fails before a request
    // is sent, so the stranger has recorded none.
    StandIn::Server stranger;
    EXPECT_THAT(Fetch({stranger.Address()}).error, HasSubstr("certificate"));
    EXPECT_THAT(stranger.Requests(), testing::IsEmpty());

    // After a restart without the setting, the very address that worked above is refused, so the
    // trust came from the configuration alone.
    m_game.Options().configuration = "";
    m_game.Restart();
    EXPECT_THAT(Fetch({m_fileAddress}).error, HasSubstr("certificate"));
}

TEST_F(WebClientTest, RefusesOtherSchemesAndMalformedExchanges) {
    const std::string localFile = "file://" + m_secure.CertificatePath().string();
    // Each case gives the request, part of the error and the status. A status of 0 means that no
    // reply came in; 307 means that the redirect was received but its target was refused.
    const std::vector<std::tuple<Engine::WebRequest, std::string, int>> cases{
        {{localFile}, "Unsupported protocol", 0},
        {{m_plainAddress + "redirect?to=" + localFile}, "Unsupported protocol", 307},
        {{m_plainAddress + "redirect?to=ftp://127.0.0.1:1/"}, "Unsupported protocol", 307},
        {{""}, "format", 0},
        {{m_fileAddress, "GET", {{"A", "b\r\nInjected: c"}}}, "format", 0},
    };
    for (const auto& [request, error, status] : cases) {
        const auto response = Fetch(request);
        EXPECT_THAT(response.error, HasSubstr(error)) << request.url;
        EXPECT_EQ(response.status, status) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(WebClientTest, AnExchangeThatFailsPartWayKeepsItsStatusAndWhatArrivedWithinTheLimit) {
    const auto cut = Fetch({m_plainAddress + "short"});
    EXPECT_THAT(cut.error, HasSubstr("partial"));
    EXPECT_EQ(cut.status, 200);
    EXPECT_EQ(cut.body, "cut");

    const auto large = Fetch({m_plainAddress + "large"});
    EXPECT_THAT(large.error, HasSubstr("too large"));
    EXPECT_EQ(large.status, 200);
    // The limit is 1 << 20 bytes, and some of the reply must be kept. The exact amount is left
    // open because it depends on how the data arrives in pieces.
    EXPECT_THAT(large.body.size(), testing::AllOf(testing::Gt(0), testing::Le(1 << 20)));
    EXPECT_EQ(large.body.find_first_not_of('x'), std::string::npos);
}

TEST_F(WebClientTest, ARedirectNeverLeavesHttpsForPlainHttp) {
    const std::string downgrade = Redirect(m_redirectorAddress, m_plainAddress + "sink");
    // The second address starts on plain HTTP, moves to HTTPS and then tries to go back, so
    // checking only the scheme of the first address would not be enough.
    for (const std::string& address : {downgrade, Redirect(m_plainAddress, downgrade)}) {
        const auto response = Fetch({address, "POST", {}, "signed"});
        EXPECT_THAT(response.error, HasSubstr("HTTPS")) << address;
        EXPECT_EQ(response.status, 307) << address;
        EXPECT_EQ(response.body, "") << address;
    }
    // The counter shows that the signed body did not reach the plain server, which an error in the
    // response alone would not prove.
    EXPECT_EQ(m_sunk, 0);

    const std::string secure = Redirect(m_redirectorAddress, m_fileAddress);
    EXPECT_EQ(Fetch({secure}).body, "bytes");
    EXPECT_EQ(Fetch({Redirect(m_plainAddress, secure)}).body, "bytes");
}

TEST_F(WebClientTest, AnErrorStatusKeepsItsBodyAndADroppedRequestIsNotRepeated) {
    // Scripts are used up in order: the first request gets the 503 and the second loses its
    // connection. A silent retry would make the count below 3.
    m_secure.AddScript("", {.status = 503, .body = "busy"});
    m_secure.AddScript("", {.dropConnection = true});

    const auto response = Fetch({m_fileAddress});
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(response.body, "busy");
    EXPECT_FALSE(Fetch({m_fileAddress}).Succeeded());
    EXPECT_EQ(m_secure.Requests().size(), 2);
}

TEST_F(WebClientTest, ASilentServerTimesOut) {
    m_secure.AddScript("", {.hold = true});
    EXPECT_THAT(Fetch({.url = m_fileAddress, .timeoutSeconds = 0.1f}).error, HasSubstr("Timeout"));
}

TEST_F(WebClientTest, AnAbortOrTheEndOfTheRunSilencesTheCompletion) {
    const auto unwanted = [](const auto&) { ADD_FAILURE() << "completed"; };
    std::shared_ptr<Engine::WebTransfer> second;
    // Both requests are malformed and finish in the same step. The first completion aborts the
    // second, whose own completion must then be dropped although it was already due. It may refer
    // to "second" before that is set, because it does not run inside Send.
    Client().Send({""}, [&](const auto&) { second->Abort(); });
    second = Client().Send({""}, unwanted);
    m_game.Step();
    EXPECT_TRUE(second->IsDone());
    EXPECT_FALSE(Client().IsBusy());

    m_secure.AddScript("", {.hold = true});
    const auto held = Client().Send({m_fileAddress}, unwanted);
    // Waits until the server holds the request, so that the game is killed while the transfer is
    // really under way.
    ASSERT_TRUE(m_game.RunUntil([&] { return !m_secure.Requests().empty(); }));
    m_game.Kill();
    // The handle outlives the run that made it: aborting it and reading its response must still
    // work.
    held->Abort();
    EXPECT_FALSE(held->Response().Succeeded());
}

} // namespace
