#include "tools/server/HttpsListener.h"

#include "tools/server/Cryptography.h"
#include "tools/server/Encoding.h"

#include <httplib.h>

#include <mutex>
#include <system_error>
#include <thread>

namespace StandIn {
namespace {

constexpr std::size_t WORKER_COUNT = 16;
constexpr std::size_t MAX_BODY_BYTES = std::size_t{16} << 20;
/// Generous, because a client that is stepped frame by frame may stand still in the middle of an exchange.
constexpr time_t TIMEOUT_SECONDS = 120;

/// The sockets of the connections being served. The HTTP library does not tell, so they are learnt from the TLS
/// sessions, each of which is freed before its socket is closed.
class Connections {
public:
    void Watch(SSL_CTX* context) {
        SSL_CTX_set_app_data(context, this);
        SSL_CTX_set_info_callback(context, &OnProgress);
        SessionSlot();
    }

    /// Also cuts those that are taken up later.
    void CutAll() {
        const std::scoped_lock lock(m_mutex);
        m_cutting = true;
        for (const auto& [session, socket] : m_sockets) {
            shutdown(socket, SHUT_RDWR);
        }
    }

private:
    static int SessionSlot() {
        static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &OnFreed);
        return slot;
    }

    static void OnProgress(const SSL* session, int stage, int /*result*/) {
        if ((stage & SSL_CB_HANDSHAKE_START) == 0) {
            return;
        }
        auto* self = static_cast<Connections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(session)));
        SSL_set_ex_data(const_cast<SSL*>(session), SessionSlot(), self);
        const std::scoped_lock lock(self->m_mutex);
        self->m_sockets[session] = SSL_get_fd(session);
        if (self->m_cutting) {
            shutdown(SSL_get_fd(session), SHUT_RDWR);
        }
    }

    static void OnFreed(void* session, void* watcher, CRYPTO_EX_DATA*, int, long, void*) {
        if (auto* self = static_cast<Connections*>(watcher)) {
            const std::scoped_lock lock(self->m_mutex);
            self->m_sockets.erase(session);
        }
    }

    std::mutex m_mutex;
    std::map<const void*, int> m_sockets;
    bool m_cutting = false;
};

void AllowRebinding(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

void Exchange(const HttpsListener::Handler& handler, const httplib::Request& request, httplib::Response& response) {
    const std::optional<HttpResponse> answer = handler({.method = request.method,
                                                        .path = request.path.substr(1),
                                                        .target = request.target,
                                                        .query = request.params,
                                                        .contentType = request.get_header_value("Content-Type"),
                                                        .acceptEncoding = request.get_header_value("Accept-Encoding"),
                                                        .body = request.body});
    if (!answer) {
        shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
        return;
    }
    // Left unset, the status becomes 200, or 206 where a range was asked for.
    if (answer->status != 200) {
        response.status = answer->status;
    }
    // The library would compress a body of its own accord, but leaves alone one that a provider of known length
    // gives. An empty one, which a provider cannot give, it never compresses.
    if (answer->body.empty()) {
        response.set_content("", answer->contentType);
        return;
    }
    if (answer->encoding != IDENTITY) {
        response.set_header("Content-Encoding", answer->encoding);
    }
    response.set_header("Vary", "Accept-Encoding");
    auto bytes = std::make_shared<const std::string>(Encode(answer->body, answer->encoding));
    // The length announced is always the whole body's, so that a reply cut short is seen to break off.
    response.set_content_provider(
        bytes->size(), answer->contentType,
        [bytes, cutShort = answer->cutShort](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (cutShort) {
                sink.write(bytes->data(), bytes->size() / 2);
                return false;
            }
            return sink.write(bytes->data() + offset, length);
        });
}

} // namespace

ReservedPort::ReservedPort(int number) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    AllowRebinding(m_socket);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(number))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_socket, generic, size) != 0 || getsockname(m_socket, generic, &size) != 0) {
        const int error = errno;
        close(m_socket);
        throw std::system_error(error, std::generic_category(), "Cannot use port " + std::to_string(number));
    }
    m_number = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort() {
    close(m_socket);
}

struct HttpsListener::State {
    explicit State(const Identity& identity) : server(identity.certificate.c_str(), identity.privateKey.c_str()) {}

    Connections connections;
    httplib::SSLServer server;
    int socket = -1;
    std::thread thread;
};

HttpsListener::HttpsListener(const Identity& identity, int port, const Handler& handler)
    : m_state(std::make_unique<State>(identity)) {
    httplib::SSLServer& server = m_state->server;
    if (!server.is_valid()) {
        throw std::runtime_error("Cannot use " + identity.certificate.string() + "; delete it to get a new one");
    }
    m_state->connections.Watch(server.ssl_context());

    const httplib::Server::Handler exchange = std::bind_front(&Exchange, handler);
    server.Get("/.*", exchange).Post("/.*", exchange).Put("/.*", exchange);
    server.new_task_queue = [] { return new httplib::ThreadPool(WORKER_COUNT); };
    // One request for each connection: a client would silently repeat one that was dropped on a reused connection.
    server.set_keep_alive_max_count(1).set_keep_alive_timeout(TIMEOUT_SECONDS);
    server.set_read_timeout(TIMEOUT_SECONDS).set_write_timeout(TIMEOUT_SECONDS);
    server.set_payload_max_length(MAX_BODY_BYTES).set_tcp_nodelay(true);
    server.set_socket_options([this](int socket) {
        AllowRebinding(socket);
        m_state->socket = socket;
    });

    // The library's own backlog is shorter than the burst of requests that the game sends as it starts.
    if (!server.bind_to_port(LOOPBACK, port) || listen(m_state->socket, SOMAXCONN) != 0) {
        throw std::runtime_error("Cannot listen on port " + std::to_string(port));
    }
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet would ignore being stopped.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

HttpsListener::~HttpsListener() {
    m_state->server.stop();
    m_state->connections.CutAll();
    m_state->thread.join();
}

} // namespace StandIn
