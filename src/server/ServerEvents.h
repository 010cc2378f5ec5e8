#pragma once

#include "core/json/Json.h"
#include "engine/base/Event.h"

class Player;

/// News from the game server.
class ServerEvents {
public:
    /// The record is null when the reply held none that could be read.
    using PlayerEvent = Engine::Event<const std::shared_ptr<Player>&>;
    using ExtraDataEvent = Engine::Event<const Json::Table&>;

    /// The player was created and its credentials are saved. Requests made until now were dropped: make them again.
    static inline PlayerEvent NewPlayer;
    /// The player was fetched or updated.
    static inline PlayerEvent GotPlayer;
    /// A reply carried "extra_data".
    static inline ExtraDataEvent ExtraData;

    static void SendNewPlayerEvent(const std::shared_ptr<Player>& player) { NewPlayer.Raise(player); }
    static void SendGotPlayerEvent(const std::shared_ptr<Player>& player) { GotPlayer.Raise(player); }
    static void SendExtraDataEvent(const Json::Table& extraData) { ExtraData.Raise(extraData); }
};
