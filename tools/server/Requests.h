#pragma once

#include "tools/server/Documents.h"
#include "tools/server/HttpsListener.h"

#include <stdexcept>
#include <string>
#include <string_view>

/// How the game addresses and signs a request to its server, and what the server makes sure of before it acts on one.
namespace StandIn {

inline constexpr int BAD_REQUEST = 400;
inline constexpr int UNAUTHORISED = 401;
inline constexpr int UNSUPPORTED_MEDIA_TYPE = 415;

/// Ends a request with a failure reply.
struct Refusal : std::runtime_error {
    Refusal(int httpStatus, const char* message) : std::runtime_error(message), status(httpStatus) {}

    int status;
};

/// The payload in a request's query or body, and the signed request data inside it; empty where there is none.
Json PayloadOf(const HttpRequest& request);
Json RequestDataOf(const Json& payload);

/// The payload of a request of the game, once it has been found whole: a GET carries it in its query alone, any other
/// method as a JSON body whose query names no one but the player in the body; it is for this game and one of its
/// editions; and its request data were made for `baseAddress` followed by the request's path. Whoever signed it is
/// left to the caller. Throws `Refusal`.
Json CheckedPayload(const HttpRequest& request, std::string_view baseAddress);

} // namespace StandIn
