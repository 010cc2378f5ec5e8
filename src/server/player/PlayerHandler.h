#pragma once

#include "server/player/PlayerServer.h"

class ClientABTestSystem;

/// The player's account. It creates the player at the first boot that reaches the server and fetches it at later
/// ones, once a run, and keeps the advertising id and the push token on the server up to date.
class PlayerHandler : public Engine::Tracked, private PlayerServer::IDelegate {
public:
    void Initialise(Engine::Ref<Server> server, const ClientABTestSystem& clientABTestSystem);

private:
    void HandlePlayer(const std::shared_ptr<Player>& player, const ResponseObjectHandler& handler) override;
    void PlayerCreated(const std::shared_ptr<Player>& player) override;
    void Error() override {}

    const std::string& PlayerID() const;
    void CreateOrGetPlayer(const ClientABTestSystem& clientABTestSystem);
    void SetPlayer(const std::shared_ptr<Player>& player);
    void RequestAdvertisingIdentifier();
    void HandleIDFAReceived(bool /*trackingEnabled*/) { RequestAdvertisingIdentifier(); }
    void GotAdvertisingIdentifier(const std::string& advertisingId);
    void GotNotificationToken(const std::string& token);
    void UpdatePlayerSegments(const Json::Table& extraData);

    Engine::Ref<Server> m_server;
    PlayerServer m_playerServer{*this};
    /// As the server last sent it; null until then.
    std::shared_ptr<Player> m_player;
    bool m_requestedAdvertisingIDThisBoot = false;
    std::vector<std::string> m_segmentIDs;
};
