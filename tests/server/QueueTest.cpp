#include "ServerFixture.h"

#include "core/behaviours/WaitForThreadedTask.h"
#include "engine/io/Files.h"
#include "engine/runtime/Setting.h"
#include "server/queue/Http.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Queue = SignedIn;

constexpr int ALWAYS = StandIn::Script::ALWAYS;

/// The server knows this endpoint only through scripts.
Server::Request Probe(int variant = 0) {
    // The variant goes into the arguments, so two numbers make two different requests. Equal ones
    // would share an exchange or meet each other's cached reply.
    return {.endpoint = "probe", .requestData = {.args = {{"variant", variant}}}};
}

// The inner JSON travels as a string inside the outer object, so it can be broken while the outer
// stays readable: "{" becomes {"response":"{"}.
std::string Enveloped(const std::string& inner) {
    return *JsonSerializer::JsonEncode(Json::Table{{"response", inner}});
}

TEST_F(Queue, IdenticalRequestsShareOneExchangeUntilItHasEnded) {
    // Holding the first reply keeps the exchange open while the same request is asked for again.
    peer.AddScript("probe", {.body = StandIn::ReplyBody("{}"), .hold = true});
    peer.AddScript("probe", Answer("{}", ALWAYS));
    ExpectError("a caller's own mistake");
    std::shared_ptr<Outcome> fromCallback;
    // Asks for the same request from inside its own callback, then throws. By then the exchange
    // has ended, so this one gets the earlier reply as a cached one and starts a second exchange
    // for a new reply. The exception must not keep the other callers from their answers or leave
    // the item in the queue.
    Client().QueueRequest(Probe(), {}, nullptr, [&](const auto&) {
        fromCallback = Ask(Probe());
        throw std::runtime_error("a caller's own mistake");
    });
    const auto early = Ask(Probe());
    ASSERT_TRUE(harness.WaitForRequests("probe"));
    const auto late = Ask(Probe());
    peer.ReleaseHeldReplies();
    ASSERT_TRUE(harness.Settle());

    ASSERT_THAT(early->replies, SizeIs(1));
    EXPECT_EQ(late->replies, early->replies);
    EXPECT_EQ(fromCallback->cached, early->replies);
    EXPECT_THAT(fromCallback->replies, ElementsAre(testing::Ne(early->replies[0])));
    EXPECT_THAT(peer.Requests("probe"), SizeIs(2));
    EXPECT_TRUE(harness.RunUntil([] { return Client().GetRequestQueue().empty(); }));
}

TEST_F(Queue, ACachedReplyAnswersOnlyWhileItsAgeIsWithinTheCacheTime) {
    peer.AddScript("probe", Answer("{}"));
    const auto first = Ask(Probe());
    ASSERT_TRUE(harness.Settle());
    const std::int64_t created = first->replies.at(0)->GetCreationTime();

    // Each row holds age, cache time and whether the reply is fresh. It is fresh from age 0 up to
    // but not including the cache time: 59,999 of 60,000 passes, 60,000 does not. An age of -1,
    // with the clock before the creation, counts as stale whatever the cache time.
    const std::tuple<std::int64_t, std::int64_t, bool> CASES[] = {
        {59'999, 60'000, true}, {60'000, 60'000, false}, {0, 0, false}, {-1, 0, false}, {-1, 60'000, false}};
    for (const auto& [age, cacheTime, isFresh] : CASES) {
        // Skips by the difference between the wanted time and the present one, so each row is
        // exact however far the rows before it moved the clock.
        harness.SkipTime(created + age - Client().GetServerAdjustedEpochTimeMills());
        // Nothing is settled after this, so the counts show what was answered on the spot: a fresh
        // reply as the final one, a stale one merely as cached.
        const auto again = Ask(Probe(), cacheTime);
        EXPECT_THAT(again->replies, SizeIs(isFresh ? 1 : 0)) << age << " of " << cacheTime;
        EXPECT_THAT(again->cached, SizeIs(isFresh ? 0 : 1)) << age << " of " << cacheTime;
    }
}

TEST_F(Queue, EveryBrokenReplyEndsItsRequestExactlyOnce) {
    // The number is the code the caller must see. An HTTP error keeps its status, and a 200 whose
    // body is not a JSON object keeps the 200. Once an object is read, the code comes from inside
    // it, with -1 where no number is found in the expected place: "status": 403 gives 403, but
    // "403" as text gives -1.
    const std::pair<StandIn::Script, int> CASES[] = {
        {{.status = 500}, 500},
        {{.status = 502, .body = "<html>"}, 502},
        {{.body = ""}, 200},
        {{.body = "[]"}, 200},
        {{.body = std::string(100'000, '[')}, 200},
        {{.body = R"({"message": "No", "status": 403, "response": "{}"})"}, 403},
        {{.body = R"({"message": "No", "status": "403"})"}, -1},
        {{.body = R"({"response": {"status": {"code": 200}, "resources": {}}})"}, -1},
        {{.body = Enveloped("{")}, -1},
        {{.body = Enveloped(R"({"resources": {}})")}, -1},
        {{.body = Enveloped(R"({"status": 200, "resources": {}})")}, -1},
        {{.body = Enveloped(R"({"status": {"code": "200"}, "resources": {}, "time": "noon"})")}, -1},
        {{.body = Enveloped(R"({"status": {"code": 200}, "resources": []})")}, 200},
        {{.body = Enveloped(R"({"status": {"code": 0}, "resources": {}, "time": -9223372036854775807})")}, 0},
        {{.body = StandIn::ReplyBody(R"({"why": "taken"})", 409)}, 409},
    };
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (const auto& [script, code] : CASES) {
        Server::Request request = Probe();
        // The index becomes part of the path, so each request meets its own script, such as
        // "probe/3", whatever order they are sent in.
        request.uriObject = std::to_string(outcomes.size());
        peer.AddScript("probe/" + request.uriObject, script);
        outcomes.push_back(Ask(request));
    }
    ASSERT_TRUE(harness.Settle());
    // Leaves time for a second ending or a repeated request to show up before the counts are
    // taken.
    harness.Run(2);

    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        ASSERT_EQ(outcomes[i]->Endings(), 1) << "case " << i;
        EXPECT_EQ(outcomes[i]->Code(), CASES[i].second) << "case " << i;
    }
    EXPECT_EQ(outcomes.back()->errors[0],
              TableOf(R"({"code": 409, "status": "Failed", "resources": {"why": "taken"}})"));
    EXPECT_THAT(peer.Requests("probe"), SizeIs(outcomes.size()));
}

TEST_F(Queue, AReplyIsReadInEachCodingThatTheServerMaySendItIn) {
    // The object's type is unknown to the game, yet it must still count as a hit.
    const std::string resources = R"({"hits": {"a": {"object_type": "unknown"}}, "order": ["a"]})";
    const std::string CODINGS[] = {"identity", "gzip", "br"};
    for (std::size_t i = 0; i < std::size(CODINGS); ++i) {
        StandIn::Script script = Answer(resources);
        script.encoding = CODINGS[i];
        peer.AddScript("probe", script);
        const auto outcome = Ask(Probe(static_cast<int>(i)));
        ASSERT_TRUE(harness.Settle());
        ASSERT_THAT(outcome->replies, SizeIs(1)) << CODINGS[i];
        EXPECT_EQ(outcome->replies[0]->GetNumHits(), 1) << CODINGS[i];
        // Compares the coding the server recorded, since a reply sent plain would pass the checks
        // above as well.
        EXPECT_EQ(peer.Requests("probe").back().encoding, CODINGS[i]);
    }
}

TEST_F(Queue, ARequestWithoutAnAnswerIsSentUntilOneComes) {
    harness.SetOnline(false);
    // The five dropped connections are each followed by another attempt, and the sixth request
    // gets the server's normal reply. The caller sees a single reply and no error.
    peer.AddScript("pictoduel/levels", {.dropConnection = true, .times = 5});
    const auto outcome = Ask({.endpoint = "pictoduel/levels"});
    harness.Run(2);
    EXPECT_THAT(peer.Requests(), IsEmpty());

    harness.SetOnline(true);
    ASSERT_TRUE(harness.Settle());
    EXPECT_THAT(peer.Requests("pictoduel/levels"), SizeIs(6));
    EXPECT_THAT(outcome->replies, SizeIs(1));
    EXPECT_THAT(outcome->errors, IsEmpty());
}

TEST_F(Queue, AReplyThatBreaksOffOrOutgrowsTheLimitFailsOnceAndIsNotSentAgain) {
    Engine::Configuration::Apply("network: {largestReplyMegabytes: 1}", "test");
    // 2 << 20 is 2,097,152 bytes, well over the limit of one megabyte set above.
    const std::string padding(2 << 20, 'x');
    // ALWAYS keeps the script in place, so a repeated request would meet the same reply and be
    // counted below.
    const std::pair<StandIn::Script, std::string> CASES[] = {
        {{.body = StandIn::ReplyBody("{}"), .cutShort = true, .times = ALWAYS}, "partial"},
        {{.body = StandIn::ReplyBody(R"({"padding": ")" + padding + R"("})"), .times = ALWAYS}, "too large"},
    };
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (const auto& [script, error] : CASES) {
        Server::Request request = Probe();
        request.method = "POST";
        request.uriObject = std::to_string(outcomes.size());
        peer.AddScript("probe/" + request.uriObject, script);
        outcomes.push_back(Ask(request));
    }
    ASSERT_TRUE(harness.Settle());
    harness.Run(5);

    EXPECT_EQ(peer.Requests("probe").size(), outcomes.size());
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        ASSERT_THAT(outcomes[i]->errors, SizeIs(1)) << "case " << i;
        EXPECT_THAT(outcomes[i]->replies, IsEmpty()) << "case " << i;
        // The status line had arrived before the body failed, so the code is 200 although the
        // request ends as an error. The reason is found in the status text.
        EXPECT_EQ(outcomes[i]->Code(), 200) << "case " << i;
        EXPECT_THAT(*Json::Find<std::string>(outcomes[i]->errors[0], "status"), testing::HasSubstr(CASES[i].second));
    }
}

TEST_F(Queue, AServerThatIsStillProcessingIsLeftAloneForThirtySeconds) {
    peer.AddScript("probe", {.status = Server::PROCESSING});
    peer.AddScript("probe", Answer("{}"));
    const auto outcome = Ask(Probe());
    ASSERT_TRUE(harness.WaitForRequests("probe"));
    // After 29 seconds the server must still have seen one request. Settle then carries the clock
    // past the wait, and the repeat gets the second script.
    harness.Run(29);
    EXPECT_THAT(peer.Requests("probe"), SizeIs(1));
    ASSERT_TRUE(harness.Settle());
    EXPECT_THAT(outcome->replies, SizeIs(1));
    EXPECT_EQ(outcome->Endings(), 1);
}

TEST_F(Queue, MaintenanceALockAndAnOldVersionStopTheQueueForTheRun) {
    for (const int status : {503, 428, 423, 426}) {
        SCOPED_TRACE(status);
        peer.AddScript("probe", {.status = status});
        // Using the status as the variant keeps this request different from those of earlier
        // rounds and from the plain Probe() below.
        const auto outcome = Ask(Probe(status));
        ASSERT_TRUE(harness.WaitForRequests("probe"));
        harness.Run(20);
        const auto later = Ask(Probe());
        harness.Run(20);
        // The two runs add up to 40 seconds, longer than the 30 a processing server is given, so
        // this is a full stop and not a pause. The later request is held back too.
        EXPECT_THAT(peer.Requests("probe"), SizeIs(1));
        EXPECT_EQ(outcome->Endings() + later->Endings(), 0);
        EXPECT_EQ(harness.IsShown("PopupForceUpgrade"), status == 426);

        // A new run frees the queue. The history is cleared afterwards so that the next status
        // starts its count from zero.
        harness.Restart();
        ASSERT_TRUE(harness.Settle());
        peer.ClearHistory();
    }
}

TEST_F(Queue, TheUpgradePopUpLeadsToTheStoreAndStays) {
    peer.AddScript("probe", {.status = Server::VERSION_ERROR});
    Ask(Probe());
    harness.Tap("PopupForceUpgrade/Upgrade");
    // The back key must not close the pop-up, and neither must the tap that opened the store.
    harness.PressKey(Engine::Key::ESCAPE);
    harness.Run(1);
    EXPECT_THAT(harness.OpenedUrls(), ElementsAre("https://pictoduel.example/get"));
    EXPECT_TRUE(harness.IsShown("PopupForceUpgrade"));
}

TEST_F(Queue, ARedirectMovesToTheTestServerForGoodAndKeepsTheFirstSignature) {
    const std::string testAddress = peer.Address() + "test/";
    std::string& configuration = harness.Options().configuration;
    // One peer plays both servers: the text inserted here gives the test environment an address of
    // its own below the peer's.
    configuration.insert(configuration.find("'}"), "test");
    harness.Restart();
    ASSERT_TRUE(harness.Settle());

    peer.AddScript("probe", {.status = Server::LIVE_REDIRECT_ERROR});
    peer.AddScript("test/probe", Answer("{}"));
    const auto outcome = Ask(Probe());
    ASSERT_TRUE(harness.Settle());
    EXPECT_THAT(outcome->replies, SizeIs(1));
    Json::Table first = TableOf(peer.Requests("probe").at(0).payload);
    Json::Table second = TableOf(peer.Requests("test/probe").at(0).payload);
    // The second sending names the new address in its request_data, yet carries the hash of the
    // first, so the hash is not worked out again for the move.
    EXPECT_EQ(second["request_data_hash"], first["request_data_hash"]);
    EXPECT_EQ(TableOf(*second["request_data"].If<std::string>())["uri"], testAddress + "probe");

    harness.Restart();
    // Read straight after the restart, before any exchange could settle, so the move must come
    // from what was stored.
    EXPECT_FALSE(Vovaduva::Server()->GetIsLiveEnvironment());
    EXPECT_EQ(Client().BaseURI(), testAddress);
}

TEST_F(Queue, ATimeOutAndAReplyNeverBothEndARequest) {
    peer.AddScript("probe", {.body = StandIn::ReplyBody("{}"), .hold = true});
    // The reply is held until the one-second limit has passed. When it is released, the request
    // has already ended with its error and must not end again.
    const auto slow = Ask(Probe(1), 0, 1);
    ASSERT_TRUE(harness.WaitForRequests("probe"));
    ASSERT_TRUE(harness.Settle());
    peer.ReleaseHeldReplies();

    peer.AddScript("probe", Answer("{}"));
    const auto quick = Ask(Probe(2), 0, 60);
    // Runs past the 60-second limit of a request that was answered early, so a time-out left
    // pending would show as an extra error.
    harness.Run(62);
    EXPECT_THAT(slow->errors, ElementsAre(TableOf(R"({"code": -100, "status": "Max specified timeout reached"})")));
    EXPECT_THAT(slow->replies, IsEmpty());
    EXPECT_THAT(quick->replies, SizeIs(1));
    EXPECT_THAT(quick->errors, IsEmpty());
}

TEST_F(Queue, ARequestThatCannotBeWrittenOrWouldLeaveItsPathFails) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN has no form in JSON, so the first and third cannot be written; the ".." of the second
    // would climb out of its path. They fail with -1 before anything reaches the server.
    const Server::Request REQUESTS[] = {{.endpoint = "probe", .requestData = {.args = {{"x", nan}}}},
                                        {.endpoint = "probe", .uriObject = ".."},
                                        {.method = "PUT", .endpoint = "probe", .unAuthPayload = {{"x", nan}}}};
    for (const Server::Request& request : REQUESTS) {
        const auto outcome = Ask(request);
        ASSERT_TRUE(harness.Settle());
        EXPECT_EQ(outcome->Endings(), 1);
        EXPECT_EQ(outcome->Code(), -1);
    }
    EXPECT_THAT(peer.Requests("probe"), IsEmpty());
}

TEST_F(Queue, WhileFrozenOnlyRequestsThatIgnoreItAreSent) {
    peer.AddScript("probe", Answer("{}"));
    Ask(Probe(1));
    ASSERT_TRUE(harness.Settle());
    // The key alone is enough to freeze the queue, even with null as its value. The request that
    // brought it gets no ending.
    peer.AddScript("probe", Answer(R"({"extra_data": {"freeze_requests": null}})"));
    const auto freezing = Ask(Probe(2));
    ASSERT_TRUE(harness.Settle());
    EXPECT_EQ(freezing->Endings(), 0);

    // Probe(1) was answered before the freeze, so its stored reply is given at once as the final
    // one and nothing is sent.
    EXPECT_THAT(Ask(Probe(1))->replies, SizeIs(1));
    const auto dropped = Ask(Probe(3));
    Server::Request thawing = Probe(4);
    thawing.ignoreFrozenRequestsFlag = true;
    peer.AddScript("probe", Answer("{}"));
    Ask(thawing);
    ASSERT_TRUE(harness.Settle());
    EXPECT_EQ(dropped->Endings(), 0);
    // The three are variants 1, 2 and 4. Variant 3 had no stored reply and is dropped for good: it
    // is not sent even after the reply to variant 4, which has no freeze_requests, has lifted the
    // freeze.
    EXPECT_THAT(peer.Requests("probe"), SizeIs(3));
    EXPECT_FALSE(Client().GetRequestsFrozen());
}

TEST_F(Queue, AnOverrideRequestIsSentAsItStandsAndJudgedByItsStatusAlone) {
    const auto post = [this](const std::string& body) {
        auto outcome =
            Ask({.method = "POST", .urlOverride = peer.Address() + "probe", .requestData = {.argsString = body}});
        EXPECT_TRUE(harness.Settle());
        return outcome;
    };
    peer.AddScript("probe", {.body = "not JSON"});
    // "{}{}" is not valid JSON and must go out unchanged. The reply counts as a success by its
    // status, and its unread body is handed over as a null pointer.
    EXPECT_THAT(post("{}{}")->replies, ElementsAre(nullptr));
    const StandIn::ReceivedRequest sent = peer.Requests("probe").at(0);
    EXPECT_EQ(sent.body, "{}{}");
    EXPECT_EQ(sent.contentType, "application/json");
    EXPECT_THAT(sent.target, testing::EndsWith("probe"));

    peer.AddScript("probe", {.status = 503});
    // For an ordinary request a 503 stops the queue; here it simply ends the request with an
    // error.
    EXPECT_THAT(post("{}")->errors, ElementsAre(TableOf(R"({"code": 503})")));
}

/// A client beside the game's own, which a test can tear down while its routines are under way.
std::unique_ptr<Server> SecondClient() {
    auto client = std::make_unique<Server>();
    client->Initialise(nullptr);
    return client;
}

TEST_F(Queue, AClientTornDownMidRunLeavesItsRoutinesNothingOfItToTouch) {
    // Destroyed before any routine has had a turn. The second that follows gives those routines
    // the chance to run without their client.
    SecondClient().reset();
    harness.Run(1);

    int endings = 0;
    const auto end = [&endings](const auto&) { ++endings; };
    peer.AddScript("probe", Answer("{}"));
    std::unique_ptr<Server> client = SecondClient();
    client->QueueRequest(Probe(1), {}, end, end);
    // Waits until a threaded task exists, so that the client is destroyed while work is still out
    // on another thread.
    ASSERT_TRUE(harness.RunUntil([] { return WaitForThreadedTask::AnyExists(); }));
    client.reset();
    harness.Run(1);
    EXPECT_EQ(endings, 0);

    peer.AddScript("probe", {.status = Server::PROCESSING});
    client = SecondClient();
    // A copy of the queue's item, kept so that its status can be followed until the request is
    // waiting to be repeated.
    const Server::Item paused = *client->GetRequestQueue().Find(client->QueueRequest(Probe(2), {}, end, end));
    ASSERT_TRUE(harness.RunUntil([&] { return paused->status == QueueStatus::REPEAT; }));
    client.reset();
    // Runs past the refresh time and the 30-second wait, by which point the repeat would have been
    // due.
    harness.Run(Server::QUEUE_REFRESH_TIME + 30);
    EXPECT_EQ(endings, 0);

    const std::filesystem::path newest = harness.DataFolder() / "orvik_cache.dat.gz1";
    // Read before the second client writes. As an optional it also covers a file that does not
    // exist yet, which must then still not exist.
    const std::optional<std::string> saved = Engine::Files().Read(newest);
    client = SecondClient();
    client->WriteOutCache(true);
    client.reset();
    ASSERT_TRUE(harness.RunUntil([] { return !WaitForThreadedTask::AnyExists(); }));
    // The threads are done by now; one more step lets whatever they handed back to the game's loop
    // run before the file is compared.
    harness.Step();
    EXPECT_EQ(Engine::Files().Read(newest), saved);
}

TEST(HttpHeaders, NamesThatDifferInCaseOrPaddingAreOneHeader) {
    HTTP::Request request("POST", "https://example.test/", "{}");
    request.AddHeader(" Accept", "a ");
    request.AddHeader("ACCEPT", "b");
    // Names are trimmed and put in lower case, and values are trimmed. AddHeader keeps both accept
    // entries in the order they were added, after the content type the request sets for itself.
    // GetHeader finds a name in whatever case, and gives an empty string for one that was never
    // set.
    EXPECT_THAT(request.GetHeaders(), ElementsAre("content-type: application/json", "accept: a", "accept: b"));
    request.SetHeader("accept", "c");
    EXPECT_EQ(request.GetHeader("Accept"), "c");
    EXPECT_EQ(request.GetHeader("Range"), "");
}

} // namespace
