#pragma once

#include "engine/runtime/Application.h"

class CoreUIInterface;

/// What the device says about its connection.
struct NetworkSettings {
    bool IsAirplaneMode() const { return !Engine::Application::IsNetworkReachable(); }
};

/// Decides whether a player who is offline may play on.
class NetworkSettingsManager : public Engine::Tracked {
public:
    void Initialise(Engine::Ref<CoreUIInterface> del) { m_delegate = std::move(del); }

    const NetworkSettings& Settings() const { return m_settings; }
    bool IsInAirplaneMode() const { return m_settings.IsAirplaneMode(); }

    /// False when it shows the pop-up that asks for a connection instead; `closeCallback` runs when that closes.
    bool CheckCanPlay(Engine::Action closeCallback);

private:
    NetworkSettings m_settings;
    Engine::Ref<CoreUIInterface> m_delegate;
};
