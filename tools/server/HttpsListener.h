#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace StandIn {

struct Identity;

inline constexpr const char* LOOPBACK = "127.0.0.1";

struct HttpRequest {
    std::string method;
    /// Decoded, and without the leading slash.
    std::string path;
    /// The path and query exactly as they were sent.
    std::string target;
    std::multimap<std::string, std::string> query;
    std::string contentType;
    std::string acceptEncoding;
    std::string body;
};

struct HttpResponse {
    int status = 200;
    /// As it is before any coding.
    std::string body;
    std::string contentType = "application/json";
    /// The content coding in which the listener sends the body, one of those in "Encoding.h".
    std::string encoding = "identity";
    /// Sends the headers and half the body, then closes the connection.
    bool cutShort = false;
};

/// Keeps a loopback port from being handed to another program while nothing listens on it.
class ReservedPort {
public:
    /// 0 takes a free port. Throws when the port is in use.
    explicit ReservedPort(int number);
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;
    ~ReservedPort();

    int Number() const { return m_number; }

private:
    int m_socket;
    int m_number = 0;
};

/// Listens on a loopback port for as long as it lives. Its destructor cuts the open connections rather than waiting
/// for their clients.
class HttpsListener {
public:
    /// Called on the listener's threads. Giving no response closes the connection.
    using Handler = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    HttpsListener(const Identity& identity, int port, const Handler& handler);
    ~HttpsListener();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace StandIn
