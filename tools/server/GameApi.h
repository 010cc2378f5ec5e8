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

/// The two forms in which the game server answers.
std::string Envelope(const Json& resources, int code);
HttpResponse FailureReply(int status, const std::string& message);

/// The content coding of a reply of the game's API: a short one goes as it is, a longer one in the best coding that
/// the client accepts.
std::string ReplyCoding(std::string_view acceptEncoding, std::string_view body);

/// The endpoints of the game server at `address`. All but player creation, the event stream and the content files
/// need a player's signature, and all but the last two a request that is whole.
class GameApi {
public:
    GameApi(std::string address, Fixtures& fixtures, Players& players)
        : m_address(std::move(address)), m_fixtures(fixtures), m_players(players) {}

    /// A request that cannot be carried out changes nothing and gets a failure reply.
    HttpResponse Serve(const HttpRequest& request);

    const std::vector<std::string>& AnalyticsEvents() const { return m_analyticsEvents; }
    const std::vector<std::string>& StreamEvents() const { return m_streamEvents; }
    void ClearEvents();

private:
    HttpResponse Carry(const HttpRequest& request);
    HttpResponse Route(const HttpRequest& request);
    HttpResponse Reply(Json resources, int code) const;
    HttpResponse ServeContent(const std::string& path, std::string_view acceptEncoding) const;
    HttpResponse TakeStreamEvents(const std::string& body);

    Json CreatePlayer(const Json& payload);
    /// The id of the player who signed the payload.
    std::string Authenticate(const Json& payload);
    Json Read(const std::string& path, const std::string& playerId);
    Json Put(const std::string& path, const std::string& playerId, const Json& arguments);
    Json Post(const std::string& path, const std::string& playerId, const Json& arguments);
    Json Purchase(const std::string& playerId, const std::string& productCode);

    std::string m_address;
    Fixtures& m_fixtures;
    Players& m_players;
    std::vector<std::string> m_analyticsEvents;
    std::vector<std::string> m_streamEvents;
};

} // namespace StandIn
