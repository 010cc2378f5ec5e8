/*
 * Registers the two interface components and their three asset fields under fixed names, and ties
 * two object type names to the level record types that the factory builds for them.
 */
#include "server/ServerInterface.h"

#include "engine/scene/Template.h"
#include "server/player/ClientABTestSystem.h"
#include "server/requests/LevelRequest.h"

namespace {

const Engine::Registration<ServerInterface> SERVER_INTERFACE("LmCore.ServerInterface");
const Engine::Registration<GameServerInterface> GAME_SERVER_INTERFACE("GameServerInterface");

} // namespace

void ServerInterface::Describe(Engine::Fields<ServerInterface>& fields) {
    fields.Add("prefabForceUpgradePopUp", &ServerInterface::m_prefabForceUpgradePopUp);
    fields.Add("prefabForceABSystem", &ServerInterface::m_prefabForceABSystem);
    fields.Add("clientAB", &ServerInterface::m_clientAB);
}

void GameServerInterface::RegisterServerObjects() {
    // A record whose type name is not registered is skipped by ResponseObjectHandler with a
    // warning.
    ServerObjectFactory::RegisterType<GameRequests::Level>("pictoduel_level");
    ServerObjectFactory::RegisterType<GameRequests::LevelOrder>("level_order");
}
