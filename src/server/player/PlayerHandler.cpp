/*
 * Creates the player when the server holds no player id and fetches it otherwise, then reports
 * changes of the advertising id and push token. Replies arrive through the PlayerServer delegate
 * methods and end in SetPlayer, which keeps the player that the later comparisons use. Segment ids
 * come separately with the server's extra data and are kept for the creation event.
 */
#include "server/player/PlayerHandler.h"

#include "analytics/schema/AppSchemas.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettings.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GDPRAccess.h"
#include "core/utils/Crypto.h"
#include "engine/base/Strings.h"
#include "engine/services/DeviceServices.h"
#include "records/model/RecordFields.h"
#include "server/Server.h"
#include "server/ServerEvents.h"
#include "server/player/ClientABTestSystem.h"

void PlayerHandler::Initialise(Engine::Ref<Server> server, const ClientABTestSystem& clientABTestSystem) {
    // Must come before CreateOrGetPlayer, because PlayerID reads the id through m_server.
    m_server = std::move(server);
    AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Subscribe(this, &PlayerHandler::GotNotificationToken);
    DeviceSettings::IDFAReceived.Subscribe(this, &PlayerHandler::HandleIDFAReceived);
    ServerEvents::ExtraData.Subscribe(this, &PlayerHandler::UpdatePlayerSegments);
    CreateOrGetPlayer(clientABTestSystem);
}

const std::string& PlayerHandler::PlayerID() const {
    return m_server->GetAuthPlayer().authPlayerId;
}

void PlayerHandler::CreateOrGetPlayer(const ClientABTestSystem& clientABTestSystem) {
    // Groups are drawn on this branch alone, so an installation that already has a player draws
    // none.
    if (PlayerID().empty()) {
        m_playerServer.CreatePlayer(*m_server, clientABTestSystem.AssignGroups());
    } else {
        m_playerServer.GetPlayer(*m_server, PlayerID());
    }
}

void PlayerHandler::PlayerCreated(const std::shared_ptr<Player>& player) {
    Vovaduva::Analytics()->SetPlayerID(PlayerID());
    Vovaduva::Analytics()->AddEvent(LmAnalytics::PlayerCreatedSchema(player ? player->country : "", m_segmentIDs));
    SetPlayer(player);
    ServerEvents::SendNewPlayerEvent(player);
}

void PlayerHandler::HandlePlayer(const std::shared_ptr<Player>& player, const ResponseObjectHandler& handler) {
    SetPlayer(player);
    Vovaduva::GDPR()->SetConsentRecord(handler.GetHelperObject<GDPRConsentRecord>());
    ServerEvents::SendGotPlayerEvent(player);
}

void PlayerHandler::SetPlayer(const std::shared_ptr<Player>& player) {
    // A reply without a player leaves the last known one in place.
    if (!player) {
        return;
    }
    m_player = player;
    if (!m_requestedAdvertisingIDThisBoot) {
        RequestAdvertisingIdentifier();
    }
}

void PlayerHandler::RequestAdvertisingIdentifier() {
    // Update replies pass through SetPlayer too, so without this flag the reply to an advertising
    // id update would ask for the id again. HandleIDFAReceived calls this method directly and is
    // not held back by the flag.
    m_requestedAdvertisingIDThisBoot = true;
    if (const auto source = Engine::Services::Find<Engine::AdvertisingIdentifier>()) {
        source->Request(Engine::Bind(this, &PlayerHandler::GotAdvertisingIdentifier));
    }
}

void PlayerHandler::GotAdvertisingIdentifier(const std::string& advertisingId) {
    // Upper case first, so that the same id in another letter case gives the same hash.
    const std::string hash = Encryption::CalculateMD5Hash(Engine::Strings::ToUpper(advertisingId));
    // An equal hash means the server already has this id, so neither the update nor the event is
    // sent. Without a player there is nothing to compare or update, and only the event goes out.
    if (advertisingId.empty() || (m_player && m_player->advertisingID == hash)) {
        return;
    }
    if (m_player && Engine::AdvertisingIdentifier::AllowsTracking(advertisingId)) {
        m_playerServer.UpdatePlayerAdvertisingID(PlayerID(), hash);
    }
    Vovaduva::Analytics()->AddEvent(LmAnalytics::AdvertisingIDSchema(hash));
}

void PlayerHandler::GotNotificationToken(const std::string& token) {
    if (m_player && m_player->pushNotificationToken != token) {
        m_playerServer.UpdatePlayerNotificationToken(PlayerID(), token);
    }
}

void PlayerHandler::UpdatePlayerSegments(const Json::Table& extraData) {
    const auto* segments = Json::Find<Json::List>(extraData, "segment_ids");
    if (!segments) {
        return;
    }
    // A new list replaces the old one whole, while extra data without a list keeps it. Entries
    // that cannot be read as a text are left out.
    m_segmentIDs.clear();
    for (const Json::Value& segment : *segments) {
        if (std::string id; RecordFields::ReadScalar(id, segment) == RecordFields::Outcome::TAKEN) {
            m_segmentIDs.push_back(std::move(id));
        }
    }
}
