#pragma once

#include "tools/server/Documents.h"
#include "tools/server/Fixtures.h"
#include "tools/server/HttpsListener.h"
#include "tools/server/Players.h"

#include <string>
#include <string_view>
#include <vector>

namespace StandIn {

inline constexpr std::string_view CONTENT_PATH = "content/";
inline constexpr std::string_view EVENT_STREAM_PATH = "events";

/// The payload in a request's query or body, and the signed request data inside it; empty where there is none.
Json PayloadOf(const HttpRequest& request);
Json RequestDataOf(const Json& payload);

/// The two forms in which the game server answers.
std::string Envelope(const Json& resources, int code);
HttpResponse FailureReply(int status, const std::string& message);

/// The endpoints of the game server. All but player creation, the event stream and the content files need a player's
/// signature.
class GameApi {
public:
    GameApi(Fixtures& fixtures, Players& players) : m_fixtures(fixtures), m_players(players) {}

    /// A request that cannot be carried out changes nothing and gets a failure reply.
    HttpResponse Serve(const HttpRequest& request);

    const std::vector<std::string>& AnalyticsEvents() const { return m_analyticsEvents; }
    const std::vector<std::string>& StreamEvents() const { return m_streamEvents; }
    void ClearEvents();

private:
    HttpResponse Route(const HttpRequest& request);
    HttpResponse Reply(Json resources, int code) const;
    HttpResponse ServeContent(const std::string& path) const;
    HttpResponse TakeStreamEvents(const std::string& body);

    Json CreatePlayer(const Json& payload);
    std::string Authenticate(const HttpRequest& request, const Json& payload);
    Json Read(const std::string& path, const std::string& playerId);
    Json Put(const std::string& path, const std::string& playerId, const Json& arguments);
    Json Post(const std::string& path, const std::string& playerId, const Json& arguments);
    Json Purchase(const std::string& playerId, const std::string& productCode);

    Fixtures& m_fixtures;
    Players& m_players;
    std::vector<std::string> m_analyticsEvents;
    std::vector<std::string> m_streamEvents;
};

} // namespace StandIn
