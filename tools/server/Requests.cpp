/*
 * Turns a request into its payload and refuses one that is not whole. PayloadOf takes the fields
 * from the query of a GET and from the JSON body otherwise, and CheckedPayload then tests them in
 * turn, throwing a Refusal at the first that fails. The signature is not checked here: the caller
 * does that with the payload it gets back.
 */
#include "tools/server/Requests.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>

namespace StandIn {
namespace {

constexpr std::string_view GAME = "pictoduel";
constexpr std::string_view PLAYER_KEY = "auth_player_id";
const std::set<std::string, std::less<>> EDITIONS = {"android"};

Json ObjectIn(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which is no object either. Callers
    // thus see missing fields instead of a parse error.
    Json value = Json::parse(text, nullptr, false);
    return value.is_object() ? value : Json::object();
}

/// A query carries every value as text, so there an integer is its decimal text.
bool IsInteger(const Json& value, bool inQuery) {
    if (!inQuery || !value.is_string()) {
        return value.is_number_integer();
    }
    const std::string& text = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "-3600" passes, while "12x", "+5" and a number beyond 64
    // bits do not.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

/// Such as "1.4.2".
bool IsVersion(std::string_view text) {
    // True just after a digit. A dot needs one before it and the text must end on one, so "1..2",
    // ".1", "1." and an empty text all fail.
    bool inNumber = false;
    for (const char letter : text) {
        if (letter == '.' && inNumber) {
            inNumber = false;
        } else if (letter >= '0' && letter <= '9') {
            inNumber = true;
        } else {
            return false;
        }
    }
    return inNumber;
}

std::string_view MediaType(std::string_view contentType) {
    // "application/json; charset=utf-8" gives "application/json". Without a semicolon, find()
    // gives npos and substr() takes the whole text.
    return Trimmed(contentType.substr(0, contentType.find(';')));
}

void Require(bool condition, int status, const char* message) {
    if (!condition) {
        throw Refusal(status, message);
    }
}

void CheckQuery(const HttpRequest& request, const Json& payload) {
    if (request.method == "GET") {
        Require(request.body.empty() && request.contentType.empty(), BAD_REQUEST, "A GET carries no body");
        // The payload keeps one entry for each key, while the query keeps repeats: "a=1&a=2" makes
        // 1 against 2.
        Require(payload.size() == request.query.size(), BAD_REQUEST, "A field is given twice");
        return;
    }
    Require(IsCaselessly(MediaType(request.contentType), "application/json"), UNSUPPORTED_MEDIA_TYPE,
            "The body must be JSON");
    // Parsed again because PayloadOf has already turned a broken body into an empty object, which
    // would be refused for a misleading reason.
    Require(Json::parse(request.body, nullptr, false).is_object(), BAD_REQUEST, "The body is not a JSON object");
    Require(std::ranges::all_of(request.query, [](const auto& entry) { return entry.first == PLAYER_KEY; }),
            BAD_REQUEST, "The address carries more than the player");
    const std::string player = TextIn(payload, PLAYER_KEY);
    const auto named = request.query.equal_range(std::string(PLAYER_KEY));
    // Without a player in the body the address must name none; otherwise it must name that one
    // exactly once. The count is tested first, so the iterator is read only when it points to an
    // entry.
    const bool agrees = player.empty() ? named.first == named.second
                                       : std::distance(named.first, named.second) == 1 && named.first->second == player;
    Require(agrees, UNAUTHORISED, "The player in the address is not the one in the body");
}

void CheckRequestData(const HttpRequest& request, const Json& payload, std::string_view baseAddress) {
    const auto text = payload.find("request_data");
    Require(text != payload.end() && text->is_string(), BAD_REQUEST, "No request data");
    const Json data = Json::parse(text->get<std::string>(), nullptr, false);
    // contains() is false for anything but an object, so at() is not reached on a malformed text.
    const auto has = [&](const char* key, bool (Json::*isKind)() const noexcept) {
        return data.contains(key) && (data.at(key).*isKind)();
    };
    // Exactly these three fields: the size rules out extra ones.
    Require(data.is_object() && data.size() == 3 && has("args", &Json::is_object) &&
                has("time", &Json::is_number_integer) && has("uri", &Json::is_string),
            BAD_REQUEST, "Malformed request data");
    // Uses the target as it was sent, because the decoded path could differ from the address the
    // client signed. "/users?x=1" becomes the base address followed by "users", so the base must
    // end in a slash.
    const std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
    const std::string address = std::string(baseAddress).append(path.substr(path.starts_with('/') ? 1 : 0));
    // Ties the signed text to one address, so that it is refused when sent to another path.
    Require(data.at("uri") == address, UNAUTHORISED, "Signed for another address");
}

} // namespace

Json PayloadOf(const HttpRequest& request) {
    if (request.method != "GET") {
        return ObjectIn(request.body);
    }
    Json payload = Json::object();
    for (const auto& [key, value] : request.query) {
        payload[key] = value;
    }
    return payload;
}

Json RequestDataOf(const Json& payload) {
    return ObjectIn(TextIn(payload, "request_data"));
}

Json CheckedPayload(const HttpRequest& request, std::string_view baseAddress) {
    const Json payload = PayloadOf(request);
    CheckQuery(request, payload);
    Require(TextIn(payload, "game_id") == GAME, BAD_REQUEST, "Unknown game");
    Require(!TextIn(payload, "install_id").empty(), BAD_REQUEST, "No install id");
    Require(EDITIONS.contains(TextIn(payload, "game_edition_id")), BAD_REQUEST, "Unknown edition");
    Require(IsVersion(TextIn(payload, "game_edition_version")), BAD_REQUEST, "No edition version");
    Require(payload.contains("auth_resource_variant") && payload.at("auth_resource_variant").is_string(), BAD_REQUEST,
            "No resource variant");
    // The number is sent as text in a GET, and must be a JSON integer in a body.
    Require(payload.contains("utc_offset") && IsInteger(payload.at("utc_offset"), request.method == "GET"), BAD_REQUEST,
            "No clock offset");
    // Creation has no player yet, so the field may be absent, but it may not be empty.
    Require(!payload.contains(PLAYER_KEY) || !TextIn(payload, PLAYER_KEY).empty(), BAD_REQUEST, "No player id");
    CheckRequestData(request, payload, baseAddress);
    return payload;
}

} // namespace StandIn
