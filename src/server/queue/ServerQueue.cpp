// The half of Server that queues, sends and answers requests.

#include "server/Server.h"

#include "core/behaviours/CoroutineHelper.h"
#include "core/behaviours/WaitForThreadedTask.h"
#include "core/json/JsonSerializer.h"
#include "core/utils/Crypto.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Application.h"
#include "server/JsonFields.h"
#include "server/player/PopupForceUpgrade.h"
#include "server/queue/Http.h"

namespace {

/// How long the queue rests when the server says that it is still processing.
constexpr float PROCESSING_PAUSE_SECONDS = 30;
constexpr const char* UNSENDABLE = "The request cannot be sent";

// Judges two kinds of code: the HTTP status of a request with an override URL, and the code inside
// the status table of a decoded reply.
bool IsSuccess(int code) {
    return code == Server::REQUEST_SUCCESS || code == Server::CREATE_SUCCESS || code == Server::UPDATE_SUCCESS ||
           code == Server::AUTH_SUCCESS;
}

int CodeIn(const Json::Table& table, std::string_view key) {
    const auto* code = Json::Find<std::int32_t>(table, key);
    return code ? *code : Server::NO_CODE_RETURNED;
}

// The status changes before any caller hears of it, and the callbacks are moved out of the item
// first. A caller that queues again therefore cannot alter the list being walked, and no callback
// is called twice.
void QueueItemError(QueueItem& item, const Json::Table& error, QueueStatus status = QueueStatus::ERROR) {
    item.status = status;
    for (const QueueCallbacks& caller : std::exchange(item.callbacks, {})) {
        Engine::CallIfSet(caller.error, error);
    }
}

void QueueItemError(QueueItem& item, int code, const std::string& text, QueueStatus status = QueueStatus::ERROR) {
    QueueItemError(item, {{"code", code}, {"status", text}}, status);
}

// Empties the item's callbacks before the first call, as QueueItemError does, but leaves it to the
// code before it to set the status.
void CallFinished(QueueItem& item, const ServerCache::Reply& reply) {
    for (const QueueCallbacks& caller : std::exchange(item.callbacks, {})) {
        Engine::Guarded([&] { Engine::CallIfSet(caller.finished, reply); });
    }
}

// A repeated item keeps its callbacks and its place in the queue, so a later tick can send it
// again. Forced repeats are counted as well and use up the allowance of the unforced ones. An item
// with a dependant object is repeated without limit.
void RetryQueueItem(QueueItem& item, bool force) {
    if (force || item.numRetries < Server::MAX_RETRIES || item.dependantObject) {
        item.status = QueueStatus::REPEAT;
        ++item.numRetries;
    } else {
        QueueItemError(item, Server::NETWORK_LOSS, "Max retries exceeded");
    }
}

// Takes the shared pointer by value, so the item lives through the wait. ProcessResponseRecieved
// stops this routine when an exchange ends in time; if the time-out comes first, the late answer
// finds an ended item and is dropped.
Engine::Routine TimeoutRequest(Server::Item item) {
    co_await Engine::RealSeconds(item->responseTimeout);
    QueueItemError(*item, Server::REQUEST_TIMEOUT, "Max specified timeout reached", QueueStatus::TIMEOUT);
}

/// Parses on a worker, so that a large reply does not stall a frame. `result` is null when the text does not parse.
Engine::Routine Decode(std::string text, std::shared_ptr<Json::Value> result) {
    // The worker shares ownership of the result, so it has somewhere to write even if the waiting
    // routine has gone by then.
    const WaitForThreadedTask parsing(
        [text = std::move(text), result] { *result = JsonSerializer::JsonDecodeReply(text); });
    co_await parsing.Finished();
}

} // namespace

// Only the URI and the arguments go into the key, with a raw body taking the place of the argument
// table. Two requests that differ just in callbacks or cache time thus get the same key and can
// share one item. There is no key when the arguments cannot be encoded.
std::optional<std::string> Server::CreateQueueKey(const Request& request, const std::string& uri) {
    const RequestData& data = request.requestData;
    const auto message = data.argsString.empty() ? JsonSerializer::JsonEncode(data.args) : data.argsString;
    return message ? std::optional(Crypto::GetHMAC(uri, *message)) : std::nullopt;
}

// Builds an item, tries the cache and only then queues it for CheckQueue to send. The returned key
// is empty when the request was refused; a request that the cache answered, or that was not
// queued, still returns its key.
std::string Server::QueueRequest(Request request, const std::string& groupId, ErrorCallback errorCallback,
                                 ReplyCallback finishedCallback, ReplyCallback cacheCallback, std::int64_t cacheTimeout,
                                 float responseTimeout) {
    request.utcOffset = m_lastServerTimeOffset;
    // Has to be worked out here, because the request is moved into the item further down.
    const bool allowed = request.forceDoRequest || !m_authDetails.authPlayerId.empty();

    const auto item = std::make_shared<QueueItem>();
    item->uri = IsOrvikRequest(request) ? CreateAuthURLPrefix(request.endpoint, request.uriObject, request.action)
                                        : request.urlOverride;
    item->request = std::move(request);
    item->cacheTimeout = cacheTimeout;
    item->responseTimeout = responseTimeout;
    item->callbacks = {{std::move(finishedCallback), std::move(errorCallback), std::move(cacheCallback), groupId}};

    const std::optional<std::string> key = CreateQueueKey(item->request, item->uri);
    if (!key || !IsSafePathSegment(item->request.uriObject)) {
        QueueItemError(*item, NO_CODE_RETURNED, UNSENDABLE);
        return {};
    }
    item->cacheKey = *key;
    // The cache is asked first, so even a request that may not be sent, for want of a player or
    // because of a freeze, can be answered by a stored reply.
    if (!AnswerFromCache(*item) && allowed && !IsHeldByFreeze(item->request)) {
        // Looking up the key creates an empty entry if there is none, and the code below fills it
        // at once. When the same request is still under way, only the new callbacks join it: one
        // send answers both callers, and the first caller's cache time and time-out stay in force.
        Item& queued = m_requestQueue[*key];
        if (queued && !queued->HasEnded()) {
            queued->callbacks.push_back(std::move(item->callbacks.front()));
        } else {
            queued = item;
        }
    }
    return *key;
}

bool Server::IsHeldByFreeze(const Request& request) const {
    return GetRequestsFrozen() && !request.ignoreFrozenRequestsFlag;
}

// Returns true when the cached reply settles the request. A reply that is too old goes to the
// cache callback as a preview, and the false result lets the request be sent for a newer one.
bool Server::AnswerFromCache(QueueItem& item) {
    const ServerCache::Reply cached = m_serverCache.GetCachedObjectHandler(item);
    if (!cached) {
        return false;
    }
    item.request.cachedTimestamp = cached->GetCreationTime();
    cached->SetWriteToDisk(item.request.cacheToDisk);

    const QueueCallbacks& caller = item.callbacks.front();
    const std::int64_t age = Engine::SaturatingSubtract(GetServerAdjustedEpochTimeMills(), cached->GetCreationTime());
    // With a cache time of 60000, a reply that is 20000 ms old answers the request, while one of
    // exactly 60000 ms does not. A negative age, from a creation time ahead of the adjusted clock,
    // counts as too old. During a freeze the age does not matter, since a held request will not be
    // sent.
    if ((age >= 0 && age < item.cacheTimeout) || IsHeldByFreeze(item.request)) {
        Engine::CallIfSet(caller.finished, cached);
        item.status = QueueStatus::FINISHED;
        return true;
    }
    // The callbacks stay in the item here, because the finished or error callback is still to
    // come.
    Engine::Guarded([&] { Engine::CallIfSet(caller.cache, cached); });
    return false;
}

void Server::StartQueue() {
    CoroutineHelper::Run(QueueTicker(this));
}

// The routines of the queue run on the shared host, which outlives a server that is torn down, so each holds its
// server by Ref and ends at its next step once the server has gone.

Engine::Routine Server::QueueTicker(Engine::Ref<Server> self) {
    co_await Engine::RealSeconds(QUEUE_REFRESH_TIME);
    while (self) {
        self->CheckQueue();
        co_await Engine::RealSeconds(QUEUE_REFRESH_TIME);
    }
}

// While the queue is paused or the network is away the items simply stay where they are, and the
// next tick looks again.
void Server::CheckQueue() {
    if (m_requestQueue.empty() || m_queuePaused || !Engine::Application::IsNetworkReachable()) {
        return;
    }
    // A copy, because an item that cannot be sent calls back, and its caller may queue again.
    for (const auto& entry : Engine::OrderedMap(m_requestQueue)) {
        if (entry.second->IsWaitingToBeSent()) {
            Engine::Guarded([&] { AuthRequest(entry.second); });
        }
    }
    // Ended items stay until every item has ended, and are then dropped together. If A has
    // finished and B is still in progress, both remain. The live map is tested, not the copy, so
    // requests that callbacks queued during the loop are seen.
    if (std::ranges::all_of(m_requestQueue, [](const auto& entry) { return entry.second->HasEnded(); })) {
        m_requestQueue.clear();
    }
}

void Server::AuthRequest(const Item& item) {
    const std::shared_ptr<HTTP::Request> exchange = CreateHttpRequest(*item);
    // Ending the item here keeps the ticker from trying it again at each tick.
    if (!exchange) {
        QueueItemError(*item, NO_CODE_RETURNED, UNSENDABLE);
        return;
    }
    // Set before the send, so that the next tick does not take the item for one that still waits.
    item->status = QueueStatus::IN_PROGRESS;
    // Each send starts its own timer, so a repeated request gets the full time again. With zero or
    // less there is no limit.
    if (item->responseTimeout > 0) {
        item->timeoutCoroutine = CoroutineHelper::Run(TimeoutRequest(item));
    }
    exchange->Send(Engine::Bind(
        this, [this, item](const auto& ended) { CoroutineHelper::Run(ProcessResponseRecieved(this, item, ended)); }));
}

/// Null when the payload gives no JSON text.
std::shared_ptr<HTTP::Request> Server::CreateHttpRequest(QueueItem& item) const {
    Request& request = item.request;
    const bool isGet = request.method == "GET";
    std::optional<Json::Table> payload = Json::Table();
    if (IsOrvikRequest(request)) {
        // Built anew for each send, because the query is appended to it below; a repeated request
        // would otherwise carry its query twice.
        item.uri = CreateAuthURLPrefix(request.endpoint, request.uriObject, request.action);
        payload = CreateAuthPayload(request, item.uri);
        if (!payload) {
            return nullptr;
        }
        // Comes after the payload has been created, and replaces a value that already stands under
        // the same key.
        for (const auto& [key, value] : request.unAuthPayload) {
            (*payload)[key] = value;
        }
        // A GET carries its whole payload in the query. Other methods send it as the body and put
        // just the player in the URL, so player "p1" gives "?auth_player_id=p1".
        if (isGet) {
            item.uri += "?" + SerializePayload(*payload);
        } else if (!m_authDetails.authPlayerId.empty()) {
            item.uri += "?auth_player_id=" + Engine::Strings::PercentEncode(m_authDetails.authPlayerId);
        }
    }

    // Only the method's name changes. The test for a GET still looks at the request's own method,
    // so a HEAD made from a GET keeps the query and has no body.
    const std::string method = request.doHeadRequest ? "HEAD" : request.method;
    if (isGet) {
        return std::make_shared<HTTP::Request>(method, item.uri);
    }
    const std::string& rawBody = request.requestData.argsString;
    std::optional<std::string> body = rawBody.empty() ? JsonSerializer::JsonEncode(std::move(*payload)) : rawBody;
    return body ? std::make_shared<HTTP::Request>(method, item.uri, std::move(*body)) : nullptr;
}

// Decodes a game server's answer in two steps: the text is an envelope, whose "response" field is
// again JSON text. Each decoding is a wait during which the server may go, so `self` is tested
// after it, and the callers are not told if it has gone.
Engine::Routine Server::ProcessResponseRecieved(Engine::Ref<Server> self, Item item,
                                                std::shared_ptr<HTTP::Request> exchange) {
    // Stopped before the first wait, so that the time-out cannot end the item while its reply is
    // being decoded.
    item->timeoutCoroutine.Stop();
    if (item->HasEnded() || self->ProcessWithoutDecoding(*item, *exchange)) {
        co_return;
    }
    // There is a response here, since ProcessWithoutDecoding deals with a missing one and returns
    // true.
    const HTTP::Response& response = *exchange->GetResponse();
    const auto outer = std::make_shared<Json::Value>();
    Engine::Routine decoding = Decode(response.Text(), outer);
    co_await decoding;
    if (!self) {
        co_return;
    }

    // A reply that is no table fails with its HTTP status. One with a "message" at the top level
    // is an error of its own, with its code under "status".
    const auto* envelope = outer->If<Json::Table>();
    if (!envelope) {
        QueueItemError(*item, response.Status(), response.Message());
    } else if (const auto* message = Json::Find<std::string>(*envelope, "message")) {
        QueueItemError(*item, CodeIn(*envelope, "status"), *message);
    } else {
        const auto inner = std::make_shared<Json::Value>();
        decoding = Decode(JsonFields::Get<std::string>(*envelope, "response"), inner);
        co_await decoding;
        if (self) {
            // An inner text that is no table arrives as an empty one, and ProcessReply then fails
            // the item with NO_CODE_RETURNED.
            self->ProcessReply(*item, RecordFields::OrEmpty<Json::Table>(*inner));
        }
    }
}

/// False when the answer has to be decoded to know what it means.
bool Server::ProcessWithoutDecoding(QueueItem& item, const HTTP::Request& exchange) {
    const std::optional<HTTP::Response>& response = exchange.GetResponse();
    const bool isForGameServer = IsOrvikRequest(item.request);
    // Tested before anything else: an answer that arrives during a pause is left unread and its
    // request is repeated, at no risk of running out of retries.
    if (isForGameServer && m_queuePaused) {
        RetryQueueItem(item, true);
    } else if (!response) {
        RetryQueueItem(item, false);
    } else if (isForGameServer) {
        return CheckServerKnownErrors(item, *response);
    } else if (IsSuccess(response->Status())) {
        item.status = QueueStatus::FINISHED;
        CallFinished(item, nullptr);
    } else {
        QueueItemError(item, {{"code", response->Status()}});
    }
    return true;
}

// Handles the statuses that concern the server as a whole rather than this request. The cases that
// break out of the switch lead to a forced repeat.
bool Server::CheckServerKnownErrors(QueueItem& item, const HTTP::Response& response) {
    switch (response.Status()) {
    case VERSION_ERROR:
        ProcessUpdateAvailable();
        return true;
    case LOCKED:
        ProcessUserLocked();
        return true;
    case PROCESSING:
        PauseQueue();
        CoroutineHelper::Run(ProcessingPauseTicker(this));
        break;
    case LIVE_REDIRECT_ERROR:
        ProcessRedirect();
        break;
    case MAINTENANCE_ERROR:
    case SOFT_SERVER_MAINTENANCE:
        ProcessServerMaintenance();
        break;
    default:
        // A NOTHING status with an empty text is repeated. With a text it is decoded like any
        // other reply.
        if (response.Status() != NOTHING || !response.Text().empty()) {
            return false;
        }
    }
    RetryQueueItem(item, true);
    return true;
}

Engine::Routine Server::ProcessingPauseTicker(Engine::Ref<Server> self) {
    co_await Engine::RealSeconds(PROCESSING_PAUSE_SECONDS);
    if (self) {
        self->UnPauseQueue();
    }
}

// Moves one step for each redirect: from LIVE to UAT, and from UAT to STAGING. In any other
// environment nothing changes, and the request is just repeated.
void Server::ProcessRedirect() {
    if (m_currentEnviroment == ServerEnviromentID::LIVE) {
        SetEnviroment(ServerEnviromentID::UAT);
    } else if (m_currentEnviroment == ServerEnviromentID::UAT) {
        SetEnviroment(ServerEnviromentID::STAGING);
    }
}

// The queue is paused even when there is no delegate or no pop-up to show.
void Server::ProcessUpdateAvailable() {
    PauseQueue();
    if (const auto popUp = m_delegate ? m_delegate->GetForceUpgradePopUp() : nullptr) {
        PopUpBase::ShowPopup<PopupForceUpgrade>(popUp);
    }
}

void Server::ProcessReply(QueueItem& item, const Json::Table& reply) {
    const auto* status = Json::Find<Json::Table>(reply, "status");
    const auto* resources = Json::Find<Json::Table>(reply, "resources");
    // The clock is taken over only from a complete reply. If the server says 1000500 when the
    // device says 1000000, the offset becomes 500, and QueueRequest stamps it on the requests that
    // follow.
    if (const auto time = JsonFields::Integer(reply, "time"); time && status && resources) {
        m_lastServerTimeOffset = Engine::SaturatingSubtract(*time, Engine::Time::EpochMilliseconds());
    }
    const int code = status ? CodeIn(*status, "code") : NO_CODE_RETURNED;
    // A success code without resources still counts as an error.
    if (resources && IsSuccess(code)) {
        ProcessSuccess(item, *resources);
        return;
    }
    const auto* message = status ? Json::Find<std::string>(*status, "message") : nullptr;
    Json::Table error = {{"code", code}, {"status", message ? Json::Value(*message) : Json::Value()}};
    if (resources) {
        error["resources"] = *resources;
    }
    QueueItemError(item, error);
}

void Server::ProcessSuccess(QueueItem& item, const Json::Table& resources) {
    item.status = QueueStatus::FINISHED;
    // Set afresh by each successful reply, so one without the key lifts the freeze.
    m_authDetails.freezeRequests = JsonFields::Get<Json::Table>(resources, "extra_data").Contains("freeze_requests");
    // A held request ends here: its reply is neither put in the cache nor handed to the callers.
    if (IsHeldByFreeze(item.request)) {
        return;
    }
    // The object is removed before the reply's records are added, so the removal cannot take out a
    // record that has just arrived.
    if (item.dependantObject) {
        m_serverCache.RemoveObject(item.dependantObject->GetObjectID());
    }
    const ServerCache::Reply reply = m_serverCache.CreateObjectHandler(resources, item);
    reply->IncludeCacheMatches(item.request);
    CallFinished(item, reply);
}
