#pragma once

#include "server/requests/BaseServer.h"

namespace GameSettingsRequest {

/// The id under which the settings document is sent and cached.
inline constexpr const char* SETTINGS_ID = "settings";

void RequestGameSettings(const BaseOptions& options, ErrorCallback error, ReplyCallback success, ReplyCallback cache);

} // namespace GameSettingsRequest

/// Fetches the remote settings.
class GameSettingsServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual void GetGameSettingsSuccess(const ResponseObjectHandler& handler) = 0;
        virtual void GetGameSettingsCache(const ResponseObjectHandler& handler) = 0;
        virtual void GetGameSettingsFail() = 0;
    };

    explicit GameSettingsServer(IDelegate& owner) : BaseServer("GameSettingsServer"), m_delegate(owner) {}

    void GetGameSettings(int cacheTimeout);

private:
    IDelegate& m_delegate;
};
