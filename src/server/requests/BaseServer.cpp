/*
 * Writes the shared arguments into a request and passes it to the server's queue. A client takes
 * its options from CachedFor or InGroup, and Queue lets the virtual UpdateArgs fill the request
 * before it is moved on. The group name is made once, when the client is constructed.
 */
#include "server/requests/BaseServer.h"

#include "core/facade/ServerAccess.h"

#include <fmt/format.h>

namespace {

Engine::RunStatic<int> s_instanceId;

} // namespace

void BaseOptions::UpdateArgs(Json::Table& args) const {
    args["limit"] = limit;
    AddIfSet(args, "sort_by", sortBy);
    // Zero is sent; only a negative size leaves the key out.
    if (hitsSize >= 0) {
        args["hits_size"] = hitsSize;
    }
    if (orderSize >= 0) {
        args["order_size"] = orderSize;
    }
    AddIfSet(args, "query_text", queryText);
    AddIfSet(args, "filter_by", filterBy);
}

void BaseOptions::AddIfSet(Json::Table& args, const std::string& key, const std::string& text) {
    if (!text.empty()) {
        args[key] = text;
    }
}

void BaseOptions::Queue(ServerRequest request, ErrorCallback errorCallback, ReplyCallback successCallback,
                        ReplyCallback cacheCallback) const {
    UpdateArgs(request.requestData.args);
    Vovaduva::Server()->AddRequest(std::move(request), requestGroupId, std::move(errorCallback),
                                   std::move(successCallback), std::move(cacheCallback), cacheTimeOut);
}

// The running number keeps two clients of one class in separate groups: class name "Bank" and
// number 3 give "LmServer.Requests.Bank3".
BaseServer::BaseServer(std::string_view className)
    : m_requestGroupId(fmt::format("LmServer.Requests.{}{}", className, (*s_instanceId)++)) {}

BaseOptions BaseServer::CachedFor(int cacheTime) {
    BaseOptions options;
    options.cacheTimeOut = cacheTime;
    return options;
}

BaseOptions BaseServer::InGroup(int cacheTime) const {
    BaseOptions options = CachedFor(cacheTime);
    options.requestGroupId = m_requestGroupId;
    return options;
}
