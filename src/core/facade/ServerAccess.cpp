/*
 * Gives callers one place to queue server requests and read the player's credentials. Requests,
 * the cache and the credentials go through the server object, while test groups come from the A/B
 * test system. Credentials are read anew on each call, so nothing here goes stale when the server
 * creates the player.
 */
#include "core/facade/ServerAccess.h"

#include "server/Server.h"
#include "server/player/ClientABTestSystem.h"

Vovaduva::ServerAccess::ServerAccess(Engine::Ref<::Server> server, Engine::Ref<ClientABTestSystem> clientABTestSystem,
                                     Engine::Ref<PlayerHandler> playerHandler)
    : m_server(std::move(server)), m_clientABTestSystem(std::move(clientABTestSystem)),
      m_playerHandler(std::move(playerHandler)) {}

std::string Vovaduva::ServerAccess::AddRequest(ServerRequest request, const std::string& groupId,
                                               ErrorCallback errorCallback, ReplyCallback finishedCallback,
                                               ReplyCallback cacheCallback, std::int64_t cacheTimeout,
                                               float responseTimeout) const {
    // The request and its three callbacks are moved into the queue, so they belong to the server
    // from here on; the string it returns goes back to the caller.
    return m_server->QueueRequest(std::move(request), groupId, std::move(errorCallback), std::move(finishedCallback),
                                  std::move(cacheCallback), cacheTimeout, responseTimeout);
}

void Vovaduva::ServerAccess::WriteOutCache() const {
    // The false argument goes with the header's promise that the file is written before the call
    // returns; change one only with the other.
    m_server->WriteOutCache(false);
}

bool Vovaduva::ServerAccess::GetIsLiveEnvironment() const {
    return m_server->IsCurrentEnvironmentLive();
}

std::string Vovaduva::ServerAccess::GetClientABGroupIDFromTestID(const std::string& testID) const {
    return m_clientABTestSystem->GetGroupIDFromTestID(testID);
}

// GetHasAuthPlayer rests on this value: an empty ID means that there is no player yet.
std::string Vovaduva::ServerAccess::GetPlayerID() const {
    return m_server->GetAuthPlayer().authPlayerId;
}

std::string Vovaduva::ServerAccess::GetInstallID() const {
    return m_server->GetAuthPlayer().authInstallId;
}

std::string Vovaduva::ServerAccess::GetPlatformID() const {
    return m_server->GetAuthPlayer().authGameEditionId;
}

std::string Vovaduva::ServerAccess::GetBaseURI() const {
    return m_server->BaseURI();
}
