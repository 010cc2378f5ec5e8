#pragma once

#include "records/model/ServerObjectBase.h"

/// The player's profile on the server.
class Player : public ServerObjectDocument {
public:
    /// Where an install came from.
    class Acquisition : public ServerObjectBase {
    public:
        std::string status;
        std::string source;
        std::string sourceHash;
        std::string campaign;
        std::string campaignHash;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    static constexpr std::string_view LUMORA_PLAYER = "lumora_player";
    static constexpr std::string_view REGULAR_PLAYER = "regular_player";
    static constexpr std::string_view GUEST_PLAYER = "guest_player";
    static constexpr std::string_view GHOST_PLAYER = "ghost_player";

    std::string country;
    std::string pushNotificationToken;
    std::string status;
    std::int64_t lastActive = 0;
    /// One of the constants above.
    std::string playerType;
    std::vector<std::shared_ptr<Acquisition>> acquisition;
    bool recordAnalytics = false;
    std::string advertisingID;
    std::string vendorID;
    bool pristinePlayer = false;
    std::string facebookBusinessToken;
    std::string adjustID;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The privacy consents that the server holds for the player.
class GDPRConsentRecord : public ServerObjectDocument {
public:
    /// One answer.
    class Element : public ServerObjectBase {
    public:
        /// The version of the privacy text that was answered.
        std::string consentID;
        /// "consented" or "refused"; the server may also hold "admin_revoked".
        std::string status;
        /// Epoch milliseconds.
        std::int64_t deviceTime = 0;

    private:
        void AddMappings(ServerObjectMappings& keys) const override;
    };

    std::vector<std::shared_ptr<Element>> consents;

private:
    void AddMappings(ServerObjectMappings& keys) const override;
};
