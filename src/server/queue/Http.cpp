/*
 * Sends web requests and delivers their results on a later update. Request::Send fixes the headers
 * and starts a routine, which waits for the transfer, stores the response and puts the request in
 * the dispatcher's queue; OnUpdate then calls the callback. The shared pointer handed along this
 * path keeps the request alive even if the sender lets go of it.
 */
#include "server/queue/Http.h"

#include "core/behaviours/CoroutineHelper.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

namespace HTTP {

namespace {

// Storing and looking up both go through here, so " Content-Type " and "content-type" name the
// same entry.
std::string HeaderName(std::string_view name) {
    return Engine::Strings::ToLower(Engine::Strings::Trim(name));
}

} // namespace

void Headers::AddHeader(std::string_view name, std::string_view value) {
    GetHeaders(name).emplace_back(Engine::Strings::Trim(value));
}

void Headers::SetHeader(std::string_view name, std::string_view value) {
    GetHeaders(name) = {std::string(Engine::Strings::Trim(value))};
}

std::string Headers::GetHeader(std::string_view name) const {
    // Find adds nothing, whereas GetHeaders(name) makes an empty entry for an unknown name. That
    // is why an entry may exist without values.
    const auto* values = m_headers.Find(HeaderName(name));
    return values && !values->empty() ? values->front() : "";
}

std::vector<std::string>& Headers::GetHeaders(std::string_view name) {
    return m_headers[HeaderName(name)];
}

std::vector<std::string> Headers::GetHeaders() const {
    std::vector<std::string> lines;
    for (const auto& [name, values] : m_headers) {
        for (const std::string& value : values) {
            lines.push_back(fmt::format("{}: {}", name, value));
        }
    }
    return lines;
}

std::string Response::Message() const {
    const Engine::WebResponse& response = m_transfer->Response();
    return response.Succeeded() ? "OK" : response.error;
}

Request::Request(std::string method, std::string uri)
    : m_webRequest{.url = std::move(uri), .method = std::move(method)} {}

Request::Request(std::string method, std::string uri, std::string jsonBody)
    : Request(std::move(method), std::move(uri)) {
    m_webRequest.body = std::move(jsonBody);
    SetHeader("Content-Type", "application/json");
}

void Request::Send(Callback callback) {
    m_completedCallback = std::move(callback);
    for (const auto& [name, values] : m_headers) {
        if (!values.empty()) {
            // One value goes out for each name, the last one added: after "a" and "b", "b" is
            // sent.
            m_webRequest.headers[name] = values.back();
        }
    }
    ResponseAsyncHandler::Send(shared_from_this(),
                               [](const auto& ended) { ResponseCallbackDispatcher::Singleton().Enqueue(ended); });
}

void ResponseAsyncHandler::Send(std::shared_ptr<Request> request, Request::Callback callback) {
    CoroutineHelper::Run(GetRequest(std::move(request), std::move(callback)));
}

// Both parameters are taken by value, so the routine owns them while it is suspended; references
// could dangle by the time it resumes.
Engine::Routine ResponseAsyncHandler::GetRequest(std::shared_ptr<Request> request, Request::Callback callback) {
    if (const auto client = Engine::Services::Find<Engine::WebClient>()) {
        // The web request is moved out here, which is why a Request can be sent only once.
        const std::shared_ptr<Engine::WebTransfer> transfer = client->Send(std::move(request->m_webRequest));
        auto isDone = [&transfer] { return transfer->IsDone(); };
        co_await Engine::Until(isDone);
        request->m_response.emplace(transfer);
    }
    // Also reached without a web client, with the response still empty, so the sender always gets
    // its callback.
    callback(request);
}

ResponseCallbackDispatcher& ResponseCallbackDispatcher::Singleton() {
    if (!s_singleton) {
        const Engine::Ref<Engine::SceneObject> host = Engine::SceneObject::Create("HTTPResponseCallbackDispatcher");
        host->KeepAcrossLoads();
        s_singleton = host->AddComponent<ResponseCallbackDispatcher>();
    }
    return *s_singleton;
}

void ResponseCallbackDispatcher::OnUpdate() {
    while (!m_requests.empty()) {
        // Taken out of the queue before the call, because the callback may add to the queue.
        // Anything added meanwhile is handled in this same loop.
        const std::shared_ptr<Request> request = std::move(m_requests.front());
        m_requests.pop_front();
        Engine::CallOnce(request->m_completedCallback, request);
    }
}

} // namespace HTTP
