#pragma once

#include "engine/scene/Component.h"
#include "server/Server.h"

struct ClientABTestScriptable;

/// Hands the server client its pop-up and the A/B tests from the boot scene.
class ServerInterface : public Engine::Component, public Server::IDelegate {
public:
    static void Describe(Engine::Fields<ServerInterface>& fields);

    void RegisterServerObjects() override {}
    Engine::Asset<Engine::Template> GetForceUpgradePopUp() const override { return m_prefabForceUpgradePopUp; }
    Engine::Asset<Engine::Template> GetForceABSystemPrefab() const override { return m_prefabForceABSystem; }
    Engine::Asset<ClientABTestScriptable> GetClientAB() const { return m_clientAB; }

private:
    Engine::Asset<Engine::Template> m_prefabForceUpgradePopUp;
    Engine::Asset<Engine::Template> m_prefabForceABSystem;
    Engine::Asset<ClientABTestScriptable> m_clientAB;
};

/// Adds this game's level records to those of the framework.
class GameServerInterface final : public ServerInterface {
public:
    void RegisterServerObjects() override;
};
