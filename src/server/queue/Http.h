#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/io/WebClient.h"
#include "engine/scene/Component.h"

#include <deque>
#include <optional>

/// The exchanges of the server queue. Main thread only.
namespace HTTP {

/// Header names are kept trimmed and in lower case, and values trimmed.
class Headers {
public:
    void AddHeader(std::string_view name, std::string_view value);
    void SetHeader(std::string_view name, std::string_view value);

    /// The first value; empty when there is none.
    std::string GetHeader(std::string_view name) const;
    std::vector<std::string>& GetHeaders(std::string_view name);

    /// One "name: value" for each value.
    std::vector<std::string> GetHeaders() const;

protected:
    Engine::OrderedMap<std::string, std::vector<std::string>> m_headers;
};

/// How an exchange ended. The server's headers are not kept.
class Response : public Headers {
public:
    explicit Response(std::shared_ptr<const Engine::WebTransfer> transfer) : m_transfer(std::move(transfer)) {}

    const std::string& Text() const { return m_transfer->Response().body; }

    /// The transport's error, or "OK".
    std::string Message() const;

    /// 0 when no answer came.
    int Status() const { return m_transfer->Response().status; }

private:
    std::shared_ptr<const Engine::WebTransfer> m_transfer;
};

/// One exchange. It is owned by a shared_ptr and sent once.
class Request : public Headers, public std::enable_shared_from_this<Request> {
public:
    using Callback = std::function<void(const std::shared_ptr<Request>&)>;

    Request(std::string method, std::string uri);
    Request(std::string method, std::string uri, std::string jsonBody);

    /// `callback` runs in the frame after the exchange has ended, whatever became of it.
    void Send(Callback callback);

    /// Once the exchange has ended, this is empty only when the platform has no web client.
    const std::optional<Response>& GetResponse() const { return m_response; }

private:
    friend class ResponseAsyncHandler;
    friend class ResponseCallbackDispatcher;

    Engine::WebRequest m_webRequest;
    std::optional<Response> m_response;
    Callback m_completedCallback;
};

/// Runs one exchange as a routine.
class ResponseAsyncHandler {
public:
    static void Send(std::shared_ptr<Request> request, Request::Callback callback);

private:
    static Engine::Routine GetRequest(std::shared_ptr<Request> request, Request::Callback callback);
};

/// Calls the callbacks of ended exchanges, in the order in which they ended.
class ResponseCallbackDispatcher final : public Engine::Component {
public:
    /// Made on first use, and kept across scene loads.
    static ResponseCallbackDispatcher& Singleton();

    void Enqueue(std::shared_ptr<Request> request) { m_requests.push_back(std::move(request)); }

private:
    void OnUpdate() override;

    static inline Engine::Ref<ResponseCallbackDispatcher> s_singleton;

    std::deque<std::shared_ptr<Request>> m_requests;
};

} // namespace HTTP
