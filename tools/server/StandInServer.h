#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A local stand-in for the game server. Paths are written without a leading slash, and JSON is passed as text.
///
/// It refuses a request of the game that is not whole, as the game server does: one whose payload lacks a field of
/// its signed form or names another game or edition, whose request data were made for another address, whose query
/// names another player than its body, whose body is not JSON, or that its player did not sign. Its replies go as
/// they are when short, and otherwise in the best coding that the client accepts; text files go gzipped to a client
/// that accepts it.
namespace StandIn {

inline constexpr int DEFAULT_PORT = 8743;

struct Options {
    /// Holds the certificate and the players. When empty, a temporary folder that goes with the server.
    std::filesystem::path dataFolder;
    /// 0 takes a free port.
    int port = 0;
    /// Whether requests and events are kept for inspection.
    bool keepHistory = true;
    /// Whether the fixtures' ads for other games are served. Without them a test meets only those that it patches in.
    bool promotions = false;
};

/// One request as it arrived.
struct ReceivedRequest {
    std::string method;
    std::string path;
    /// The path and query exactly as they were sent.
    std::string target;
    std::string contentType;
    std::string body;
    /// The payload of the query or body, and the "args" inside its request data; "{}" where there is none.
    std::string payload;
    std::string arguments;
    /// The HTTP status of the answer, whether or not it was delivered; 0 for a dropped connection.
    int status = 0;
    /// The content coding of the answer: "identity", "gzip" or "br".
    std::string encoding;
};

/// How to misbehave. A request that is given a status or a body, or is dropped, is not checked and has no effect on the
/// server.
struct Script {
    static constexpr int ALWAYS = -1;

    /// Answers with this HTTP status, and unless a body is given with the failure envelope for it.
    int status = 0;
    /// Answers with exactly these bytes.
    std::optional<std::string> body;
    /// Sends the answer in this content coding ("identity", "gzip" or "br"), whatever the client accepts.
    std::optional<std::string> encoding;
    /// Closes the connection without an answer.
    bool dropConnection = false;
    /// Carries the request out, then closes the connection without an answer.
    bool loseReply = false;
    /// Sends the answer's headers and half its body, then closes the connection.
    bool cutShort = false;
    /// Keeps the answer back for this long.
    std::chrono::milliseconds delay{0};
    /// Keeps the answer back until `Server::ReleaseHeldReplies`.
    bool hold = false;
    /// How many requests are treated so.
    int times = 1;
};

/// The body of a well-formed reply that carries `resources`, for use in a script.
std::string ReplyBody(std::string_view resources, int code = 200);

/// Serves the game's protocol over TLS on the loopback address, from threads of its own, from construction on.
/// Everything but `Start` and `Stop` may be called from any thread. Failures are thrown as `std::exception`.
class Server {
public:
    explicit Server(Options options = {});
    ~Server();

    /// Cuts every connection and refuses new ones. The port stays reserved, and nothing is forgotten.
    void Stop();
    /// Listens again after `Stop`, at the same address.
    void Start();

    int Port() const;
    /// The base address of the game's requests; it ends with "/".
    std::string Address() const;
    /// The base address of the files in the fixtures' "content" folder; it ends with "/".
    std::string ContentAddress() const;
    std::string EventStreamAddress() const;
    /// The certificate that a client must trust.
    std::filesystem::path CertificatePath() const;

    /// Lays a JSON merge patch over a fixture, which is named by its file without ".json".
    void PatchFixture(const std::string& name, std::string_view patch);
    /// Serves `bytes` at `path` below the content address.
    void SetContent(const std::string& path, std::string bytes);

    /// Scripts the next requests for `path` or anything below it ("" for all). Scripts are used up in order.
    void AddScript(std::string path, Script script);
    void ClearScripts();
    void ReleaseHeldReplies();

    /// The requests for `path` or anything below it, oldest first. A listed request has had its effect.
    std::vector<ReceivedRequest> Requests(std::string_view path = "") const;
    /// The events accepted at "analytics_events" and at the event stream: one JSON object each, oldest first.
    std::vector<std::string> AnalyticsEvents() const;
    std::vector<std::string> StreamEvents() const;
    /// Forgets the requests and the events.
    void ClearHistory();

    /// Oldest first.
    std::vector<std::string> PlayerIds() const;
    /// A player's records under "player", "bank", "inventory", "consent" and "ledger", or the value at a JSON pointer
    /// into them: "/bank/balances/coin" gives "100". A value that is absent gives "null".
    std::string PlayerState(const std::string& id, const std::string& pointer = "") const;
    /// Lays a JSON merge patch over those records.
    void PatchPlayer(const std::string& id, std::string_view patch);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace StandIn
