/*
 * Turns a request and its signed part into JSON tables and back. RequestData::GetJson encodes the
 * same table that is nested in the stored request, so changing a key there changes both the signed
 * text and the stored form. Writer and reader must use the same keys. Fields that the tables leave
 * out, such as the cache searches, come back with their defaults.
 */
#include "server/queue/ServerRequest.h"

#include "core/json/JsonSerializer.h"
#include "server/JsonFields.h"

Json::Table RequestData::GenerateHashTable() const {
    return {{"args", args}, {"time", time}, {"uri", uri}};
}

// A missing time becomes 0, not the current time that a new RequestData starts with. The raw body
// is not touched.
void RequestData::FromHashtable(const Json::Table& table) {
    args = JsonFields::Get<Json::Table>(table, "args");
    time = JsonFields::Integer(table, "time").value_or(0);
    uri = JsonFields::Get<std::string>(table, "uri");
}

std::optional<std::string> RequestData::GetJson() const {
    return JsonSerializer::JsonEncode(GenerateHashTable());
}

Json::Table ServerRequest::GenerateHashTable() const {
    return {{"method", method},
            {"endpoint", endpoint},
            {"uri_object", uriObject},
            {"action", action},
            {"request_hash", requestHash},
            {"url_override", urlOverride},
            {"utc_offset", utcOffset},
            {"request_data", requestData.GenerateHashTable()},
            {"args_string", requestData.argsString},
            {"save_on_exit", saveRequestOnExit},
            {"forced", forceDoRequest}};
}

ServerRequest ServerRequest::FromHashtable(const Json::Table& table) {
    using JsonFields::Get;
    ServerRequest request{.endpoint = Get<std::string>(table, "endpoint"),
                          .uriObject = Get<std::string>(table, "uri_object"),
                          .action = Get<std::string>(table, "action"),
                          .requestHash = Get<std::string>(table, "request_hash"),
                          .urlOverride = Get<std::string>(table, "url_override"),
                          .utcOffset = JsonFields::Integer(table, "utc_offset").value_or(0),
                          .saveRequestOnExit = Get<bool>(table, "save_on_exit"),
                          .forceDoRequest = Get<bool>(table, "forced")};
    // Without a stored method the default "GET" stays.
    if (const auto* storedMethod = Json::Find<std::string>(table, "method")) {
        request.method = *storedMethod;
    }
    request.requestData.FromHashtable(Get<Json::Table>(table, "request_data"));
    // Stored beside the request data and not in it, which keeps the raw body out of the text that
    // GetJson gives.
    request.requestData.argsString = Get<std::string>(table, "args_string");
    return request;
}
