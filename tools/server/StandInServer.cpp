/*
 * Answers the game's requests from fixtures and player records, or as a script says, and keeps
 * them for inspection. The listener hands a request to `State::Handle`, which takes the first
 * script that fits, lets `Answer` build the reply, records both, and then holds, delays or drops
 * the reply. One mutex guards all that changes here apart from the listener, so a request's whole
 * effect is in place before a caller can look at it. Waiting replies give the mutex up, and `Stop`
 * wakes them before it takes the listener away.
 */
#include "tools/server/StandInServer.h"

#include "tools/server/Cryptography.h"
#include "tools/server/Files.h"
#include "tools/server/GameApi.h"
#include "tools/server/HttpsListener.h"
#include "tools/server/Requests.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace StandIn {
namespace {

struct PathScript {
    std::string path;
    Script script;
};

// Matches whole path segments: "a/b" is below "a", but "ab" is not. `parent` is written without a
// slash at its end, as "a/" would not match "a/b". The index is in range, since a path that starts
// with `parent` and differs from it is longer.
bool IsAtOrBelow(std::string_view path, std::string_view parent) {
    return parent.empty() || path == parent || (path.starts_with(parent) && path[parent.size()] == '/');
}

ReceivedRequest Summarise(const HttpRequest& request, const HttpResponse& response) {
    const Json payload = PayloadOf(request);
    return {.method = request.method,
            .path = request.path,
            .target = request.target,
            .contentType = request.contentType,
            .body = request.body,
            .payload = ToText(payload),
            .arguments = ToText(RequestDataOf(payload).value("args", Json::object())),
            .status = response.status,
            .encoding = response.encoding};
}

} // namespace

// Members are initialised in the order of their declaration, and it matters: the identity needs
// the folder, the address the port, the fixtures the address, and the api the address, fixtures
// and players.
struct Server::State {
    explicit State(const Options& options)
        : keepHistory(options.keepHistory), folder(options.dataFolder), identity(LoadOrMakeIdentity(folder.Path())),
          port(options.port), address("https://" + std::string(LOOPBACK) + ":" + std::to_string(port.Number()) + "/"),
          fixtures(address), players(folder.Path() / "players.json"), api(address, fixtures, players) {
        if (!options.promotions) {
            // A null in a merge patch deletes the member, so these fixtures lose the two named
            // here and keep the rest.
            for (const char* name : {"house-ads", "cross-promotion"}) {
                fixtures.Patch(name, {{"hits", nullptr}, {"helper_objects", nullptr}});
            }
        }
    }

    std::optional<HttpResponse> Handle(const HttpRequest& request) {
        std::unique_lock lock(mutex);
        const Script script = TakeScript(request.path);
        HttpResponse response = Answer(request, script);
        history.push_back(Summarise(request, response));
        if (!keepHistory) {
            ClearHistory();
        }

        // A count serves better than a flag: one release frees every reply held at that time,
        // while a request that comes later starts from the new count and waits for the next.
        const int releasesBefore = releases;
        // Both waits give the mutex up while they sleep, so other requests go on meanwhile.
        // Without a hold the first returns at once; with a hold and a delay, the delay starts
        // after the release.
        wake.wait(lock, [&] { return stopping || !script.hold || releases != releasesBefore; });
        wake.wait_for(lock, script.delay, [&] { return stopping; });
        if (stopping || script.dropConnection || script.loseReply) {
            return std::nullopt;
        }
        response.cutShort = script.cutShort;
        return response;
    }

    // Takes one turn from the first script added that fits the path and has turns left. With
    // `times` at 2 it goes to 1, then 0, and is passed over from then on. `ALWAYS` is negative and
    // never counts down, so it hides later scripts for the same paths.
    Script TakeScript(std::string_view path) {
        const auto entry = std::find_if(scripts.begin(), scripts.end(), [&](const PathScript& candidate) {
            return candidate.script.times != 0 && IsAtOrBelow(path, candidate.path);
        });
        if (entry == scripts.end()) {
            return {};
        }
        if (entry->script.times > 0) {
            --entry->script.times;
        }
        return entry->script;
    }

    HttpResponse Answer(const HttpRequest& request, const Script& script) {
        if (script.dropConnection) {
            return {.status = 0};
        }
        HttpResponse response;
        if (script.body) {
            response = {.status = script.status != 0 ? script.status : 200, .body = *script.body};
        } else if (script.status != 0) {
            response = FailureReply(script.status, "Scripted status");
        } else {
            response = api.Serve(request);
        }
        // A scripted coding overrides even the one that `Serve` chose. Otherwise only a scripted
        // reply still needs one picked from what the client accepts.
        if (script.encoding) {
            response.encoding = *script.encoding;
        } else if (script.body || script.status != 0) {
            response.encoding = ReplyCoding(request.acceptEncoding, response.body);
        }
        return response;
    }

    // The flag changes under the mutex, so that a waiter cannot check it, miss the notification
    // and sleep on.
    void SetStopping(bool value) {
        const std::scoped_lock lock(mutex);
        stopping = value;
        wake.notify_all();
    }

    // The caller must already hold the mutex, which cannot be locked twice by one thread.
    void ClearHistory() {
        history.clear();
        api.ClearEvents();
    }

    const bool keepHistory;
    const DataFolder folder;
    const Identity identity;
    const ReservedPort port;
    const std::string address;
    // Destroyed after the mutex that its handler locks, being declared before it. `Server`
    // therefore stops the listener itself before the state goes.
    std::optional<HttpsListener> listener;

    /// Guards everything below: requests are carried out one at a time.
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    int releases = 0;
    Fixtures fixtures;
    Players players;
    GameApi api;
    std::vector<PathScript> scripts;
    std::vector<ReceivedRequest> history;
};

std::string ReplyBody(std::string_view resources, int code) {
    return Envelope(Json::parse(resources), code);
}

Server::Server(Options options) : m_state(std::make_unique<State>(options)) {
    Start();
}

Server::~Server() {
    Stop();
}

// A held reply might never get its release, so waiting replies are woken first and end without an
// answer.
void Server::Stop() {
    m_state->SetStopping(true);
    m_state->listener.reset();
}

// The flag is cleared before the listener exists, or its first requests would go unanswered. The
// handler may keep `this`, as a `Server` can be neither copied nor moved.
void Server::Start() {
    if (!m_state->listener) {
        m_state->SetStopping(false);
        m_state->listener.emplace(m_state->identity, Port(),
                                  [this](const HttpRequest& request) { return m_state->Handle(request); });
    }
}

int Server::Port() const {
    return m_state->port.Number();
}

std::string Server::Address() const {
    return m_state->address;
}

std::string Server::ContentAddress() const {
    return Address().append(CONTENT_PATH);
}

std::string Server::EventStreamAddress() const {
    return Address().append(EVENT_STREAM_PATH);
}

std::filesystem::path Server::CertificatePath() const {
    return m_state->identity.certificate;
}

void Server::PatchFixture(const std::string& name, std::string_view patch) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->fixtures.Patch(name, Json::parse(patch));
}

void Server::SetContent(const std::string& path, std::string bytes) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->fixtures.SetContent(path, std::move(bytes));
}

void Server::AddScript(std::string path, Script script) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->scripts.push_back({std::move(path), std::move(script)});
}

void Server::ClearScripts() {
    const std::scoped_lock lock(m_state->mutex);
    m_state->scripts.clear();
}

void Server::ReleaseHeldReplies() {
    const std::scoped_lock lock(m_state->mutex);
    ++m_state->releases;
    m_state->wake.notify_all();
}

std::vector<ReceivedRequest> Server::Requests(std::string_view path) const {
    const std::scoped_lock lock(m_state->mutex);
    std::vector<ReceivedRequest> requests;
    std::copy_if(m_state->history.begin(), m_state->history.end(), std::back_inserter(requests),
                 [&](const ReceivedRequest& request) { return IsAtOrBelow(request.path, path); });
    return requests;
}

std::vector<std::string> Server::AnalyticsEvents() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->api.AnalyticsEvents();
}

std::vector<std::string> Server::StreamEvents() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->api.StreamEvents();
}

void Server::ClearHistory() {
    const std::scoped_lock lock(m_state->mutex);
    m_state->ClearHistory();
}

std::vector<std::string> Server::PlayerIds() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->players.Ids();
}

// `at` throws for an absent place, so `contains` is asked first.
std::string Server::PlayerState(const std::string& id, const std::string& pointer) const {
    const std::scoped_lock lock(m_state->mutex);
    const Json records = m_state->players.Records(id);
    const Json::json_pointer place(pointer);
    return ToText(records.contains(place) ? records.at(place) : Json());
}

// Reads, merges and stores under one lock, so that no request's change falls in between and is
// lost. A patch that does not parse throws before anything is stored.
void Server::PatchPlayer(const std::string& id, std::string_view patch) {
    const std::scoped_lock lock(m_state->mutex);
    Json records = m_state->players.Records(id);
    records.merge_patch(Json::parse(patch));
    m_state->players.Store(id, records);
}

} // namespace StandIn
