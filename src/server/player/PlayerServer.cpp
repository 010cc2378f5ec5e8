/*
 * Builds the requests of the "users" endpoint and turns their replies into calls on the owner's
 * delegate. PlayerServer calls the functions in PlayersRequest, which fill in a request and queue
 * it; creation and fetch go straight to the Server they are given. A creation reply is checked
 * first, then goes to the shared new-user callback and last to the owner. Fetches and profile
 * updates end in PlayerServer::HandlePlayer, which passes on both the player and the whole reply.
 */
#include "server/player/PlayerServer.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/utils/Application.h"
#include "engine/base/Log.h"
#include "server/Server.h"

namespace {

using PlayersRequest::UpdateOptions;

constexpr const char* USERS = "users";

// One slot shared by all creations. While it is empty, a valid creation reply goes straight to the
// request's own callback.
Engine::RunStatic<ReplyCallback> s_newUserCreatedServerCallback;

// Lets a default BaseOptions put in its arguments first; the callers add theirs afterwards.
// Creation passes an empty id, since there is no player yet.
ServerRequest UsersRequest(std::string method, std::string playerID) {
    ServerRequest request{.method = std::move(method), .endpoint = USERS, .uriObject = std::move(playerID)};
    BaseOptions().UpdateArgs(request.requestData.args);
    return request;
}

void NewUserCreatedInterupt(const ServerCache::Reply& reply, const ErrorCallback& error, const ReplyCallback& success) {
    const std::string id = reply->GetObjectId();
    // The id comes back later as the uriObject of fetches and updates, so one that cannot stand as
    // a path segment is refused here, before any success callback sees it. The key is needed as
    // well, because it signs later requests.
    if (id.empty() || !Server::IsSafePathSegment(id) || reply->GetCreationKey().empty()) {
        constexpr const char* REASON = "The new player has no usable id or no key";
        Engine::Log::Warning("{}", REASON);
        Engine::CallIfSet(error, Json::Table{{"code", Server::NO_CODE_RETURNED}, {"status", REASON}});
        return;
    }
    // The shared callback goes first, so that what it keeps from the reply is in place when
    // `success` runs. PlayerHandler::PlayerCreated, for one, reads the player id from the server
    // at once.
    Engine::CallIfSet(*s_newUserCreatedServerCallback, reply);
    Engine::CallIfSet(success, reply);
}

} // namespace

void PlayersRequest::UpdateOptions::UpdateArgs(Json::Table& args) const {
    // The base arguments go in first, then the texts that are set. As empty ones are left out, an
    // update cannot clear a value on the server.
    BaseOptions::UpdateArgs(args);
    AddIfSet(args, "country", country);
    AddIfSet(args, "facebook_auth_code", socialAuthCode);
    AddIfSet(args, "facebook_id", socialID);
    AddIfSet(args, "facebook_business_token", socialBusinessToken);
    AddIfSet(args, "name", name);
    AddIfSet(args, "push_notification_token", pushNotificationToken);
    AddIfSet(args, "advertising_id", advertisingID);
    AddIfSet(args, "vendor_id", vendorID);
    AddIfSet(args, "adjust_id", attributionID);
}

// Unlike UpdateArgs, this includes every text, even the empty ones.
Json::Table PlayersRequest::SocialAuthOptions::GeneratePayload() const {
    return {{"auth_player_id", authPlayerID},
            {"facebook_id", socialID},
            {"facebook_business_token", socialBusinessToken},
            {"facebook_auth_code", socialAuthCode},
            {"install_id", installID},
            {"locale", locale},
            {"game_id", gameID},
            {"game_edition_id", gameEditionID},
            {"game_edition_version", gameEditionVersion}};
}

void PlayersRequest::SetNewUserCreatedServerCallback(ReplyCallback callback) {
    *s_newUserCreatedServerCallback = std::move(callback);
}

void PlayersRequest::CreateUser(Server& server, const std::string& locale,
                                const std::optional<Json::Table>& clientABGroups, ErrorCallback error,
                                ReplyCallback success) {
    ServerRequest request = UsersRequest("POST", {});
    request.forceDoRequest = true;
    // There is no signing key before the player exists, so the creation's values travel in the
    // part outside the signature.
    request.unAuthPayload["locale"] = locale;
    // The entry is left out altogether when no group was drawn.
    if (clientABGroups) {
        request.unAuthPayload["client_ab_groups"] = *clientABGroups;
    }
    request.unAuthPayload["vendor_id"] = VendorID::Get();
    // `error` is both passed to the queue and captured, so that a failed exchange and an unusable
    // reply reach the same handler.
    server.QueueRequest(std::move(request), {}, error,
                        [error, success](const auto& reply) { NewUserCreatedInterupt(reply, error, success); });
}

void PlayersRequest::GetUsers(Server& server, const std::string& playerID, ErrorCallback error, ReplyCallback success) {
    ServerRequest request = UsersRequest("GET", playerID);
    request.ignoreFrozenRequestsFlag = true;
    // The id is sent twice: as the uriObject and as a list of one.
    request.requestData.args["player_ids"] = Json::List{playerID};
    server.QueueRequest(std::move(request), {}, error, success);
}

void PlayersRequest::UpdateUser(const std::string& playerID, const UpdateOptions& options, ErrorCallback error,
                                ReplyCallback success) {
    // UsersRequest is not used here, because it would add the base arguments that the options' own
    // UpdateArgs already adds.
    options.Queue({.method = "PUT", .endpoint = USERS, .uriObject = playerID}, error, success);
}

void PlayersRequest::UpdatePlayerAcquisitionData(const std::string& playerID, Player::Acquisition& acquisition,
                                                 ErrorCallback error, ReplyCallback success) {
    ServerRequest request = UsersRequest("PUT", playerID);
    request.requestData.args["acquisition"] = acquisition.GenerateHashTable(false);
    Vovaduva::Server()->AddRequest(std::move(request), {}, error, success);
}

void PlayersRequest::SocialAuthenticate(const SocialAuthOptions& options, ErrorCallback error, ReplyCallback success) {
    // The request has no uriObject; the player's id goes in the payload with the social details.
    options.Queue({.method = "POST",
                   .endpoint = USERS,
                   .action = "facebook-authenticate",
                   .unAuthPayload = options.GeneratePayload()},
                  error, success);
}

void PlayerServer::CreatePlayer(Server& server, const std::optional<Json::Table>& clientABGroups) {
    const auto created = [this](const ServerCache::Reply& reply) {
        m_delegate.PlayerCreated(reply->GetHitFromIndex<Player>(0));
    };
    PlayersRequest::CreateUser(server, Vovaduva::Core()->DeviceGetLanguageCode(), clientABGroups,
                               Tell(m_delegate, &IDelegate::Error), Engine::Bind(this, created));
}

void PlayerServer::GetPlayer(Server& server, const std::string& authPlayerID) {
    PlayersRequest::GetUsers(server, authPlayerID, Tell(m_delegate, &IDelegate::Error),
                             Engine::Bind(this, &PlayerServer::HandlePlayer));
}

void PlayerServer::UpdatePlayerAdvertisingID(const std::string& authPlayerID, const std::string& advertisingID) {
    Update(authPlayerID, &UpdateOptions::advertisingID, advertisingID);
}

void PlayerServer::UpdatePlayerNotificationToken(const std::string& authPlayerID, const std::string& token) {
    Update(authPlayerID, &UpdateOptions::pushNotificationToken, token);
}

void PlayerServer::UpdatePlayer(const std::string& authPlayerID, const std::string& countryCode) {
    Update(authPlayerID, &UpdateOptions::country, countryCode);
}

void PlayerServer::UpdatePlayerVendorID(const std::string& authPlayerID, const std::string& vendorID) {
    Update(authPlayerID, &UpdateOptions::vendorID, vendorID);
}

void PlayerServer::UpdateAcquisition(const std::string& playerID, Player::Acquisition& acquisition) {
    // With no callbacks the reply does not pass through HandlePlayer, so the owner keeps the
    // player it has.
    PlayersRequest::UpdatePlayerAcquisitionData(playerID, acquisition, nullptr, nullptr);
}

// `field` picks the one text to change. With &UpdateOptions::country and "SE", the other eight
// texts stay empty, so UpdateArgs adds only "country" to the base arguments.
void PlayerServer::Update(const std::string& playerID, std::string UpdateOptions::*field, std::string value) {
    UpdateOptions options;
    options.*field = std::move(value);
    PlayersRequest::UpdateUser(playerID, options, Tell(m_delegate, &IDelegate::Error),
                               Engine::Bind(this, &PlayerServer::HandlePlayer));
}

void PlayerServer::HandlePlayer(const ServerCache::Reply& reply) {
    // The owner gets the reply too, because it may carry more than the player: PlayerHandler takes
    // the consent record from it.
    m_delegate.HandlePlayer(reply->GetHitFromIndex<Player>(0), *reply);
}
