#pragma once

#include "records/documents/Player.h"
#include "server/requests/BaseServer.h"

class Server;

/// The requests of the "users" endpoint. Those that take the Server are made before the facade knows it.
namespace PlayersRequest {

/// The changes to a profile. Empty texts are not sent.
class UpdateOptions : public BaseOptions {
public:
    void UpdateArgs(Json::Table& args) const override;

    std::string country;
    std::string socialAuthCode;
    std::string socialID;
    std::string socialBusinessToken;
    std::string name;
    std::string pushNotificationToken;
    std::string advertisingID;
    std::string vendorID;
    std::string attributionID;
};

/// What a sign-in through a social account sends, outside the signature.
class SocialAuthOptions : public BaseOptions {
public:
    Json::Table GeneratePayload() const;

    std::string authPlayerID;
    std::string socialID;
    std::string socialBusinessToken;
    std::string socialAuthCode;
    std::string installID;
    std::string locale;
    std::string gameID;
    std::string gameEditionID;
    std::string gameEditionVersion;
};

/// `callback` takes each creation reply before the creation's own callback does.
void SetNewUserCreatedServerCallback(ReplyCallback callback);

/// A reply without a usable id and key goes to `error`, and to nobody else.
void CreateUser(Server& server, const std::string& locale, const std::optional<Json::Table>& clientABGroups,
                ErrorCallback error, ReplyCallback success);
void GetUsers(Server& server, const std::string& playerID, ErrorCallback error, ReplyCallback success);
void UpdateUser(const std::string& playerID, const UpdateOptions& options, ErrorCallback error, ReplyCallback success);
void UpdatePlayerAcquisitionData(const std::string& playerID, Player::Acquisition& acquisition, ErrorCallback error,
                                 ReplyCallback success);
void SocialAuthenticate(const SocialAuthOptions& options, ErrorCallback error, ReplyCallback success);

} // namespace PlayersRequest

/// Creates, fetches and updates the player.
class PlayerServer : public BaseServer {
public:
    /// The player is null when the reply's first hit is not one.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual void HandlePlayer(const std::shared_ptr<Player>& player, const ResponseObjectHandler& handler) = 0;
        virtual void PlayerCreated(const std::shared_ptr<Player>& player) = 0;
        virtual void Error() = 0;
    };

    explicit PlayerServer(IDelegate& owner) : BaseServer("PlayerServer"), m_delegate(owner) {}

    void CreatePlayer(Server& server, const std::optional<Json::Table>& clientABGroups);
    void GetPlayer(Server& server, const std::string& authPlayerID);

    void UpdatePlayerAdvertisingID(const std::string& authPlayerID, const std::string& advertisingID);
    void UpdatePlayerNotificationToken(const std::string& authPlayerID, const std::string& token);
    void UpdatePlayer(const std::string& authPlayerID, const std::string& countryCode);
    void UpdatePlayerVendorID(const std::string& authPlayerID, const std::string& vendorID);

    /// The owner hears nothing of the outcome.
    void UpdateAcquisition(const std::string& playerID, Player::Acquisition& acquisition);

private:
    void Update(const std::string& playerID, std::string PlayersRequest::UpdateOptions::*field, std::string value);
    void HandlePlayer(const std::shared_ptr<ResponseObjectHandler>& reply);

    IDelegate& m_delegate;
};
