#pragma once

#include "core/facade/Vovaduva.h"
#include "server/queue/ServerRequest.h"

class ClientABTestSystem;
class PlayerHandler;
class Server;

/// The game server and the player's credentials.
class Vovaduva::ServerAccess : public Engine::Tracked {
public:
    ServerAccess(Engine::Ref<::Server> server, Engine::Ref<ClientABTestSystem> clientABTestSystem,
                 Engine::Ref<PlayerHandler> playerHandler);

    /// See Server::QueueRequest.
    std::string AddRequest(ServerRequest request, const std::string& groupId, ErrorCallback errorCallback,
                           ReplyCallback finishedCallback, ReplyCallback cacheCallback = nullptr,
                           std::int64_t cacheTimeout = 0, float responseTimeout = -1) const;

    /// The file is written before this returns.
    void WriteOutCache() const;

    bool GetIsLiveEnvironment() const;

    /// The game server's address, which ends with "/".
    std::string GetBaseURI() const;

    /// Empty when the test has assigned no group.
    std::string GetClientABGroupIDFromTestID(const std::string& testID) const;

    /// Empty until the server has created the player.
    std::string GetPlayerID() const;
    std::string GetInstallID() const;
    std::string GetPlatformID() const;
    bool GetHasAuthPlayer() const { return !GetPlayerID().empty(); }

    /// For developer tools and tests.
    ::Server& GetServer() const { return *m_server; }

private:
    Engine::Ref<::Server> m_server;
    Engine::Ref<ClientABTestSystem> m_clientABTestSystem;
    Engine::Ref<PlayerHandler> m_playerHandler;
};
