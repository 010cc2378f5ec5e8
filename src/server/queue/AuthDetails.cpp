#include "server/queue/AuthDetails.h"

#include "core/utils/Crypto.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Time.h"
#include "server/cache/ResponseObjectHandler.h"

namespace {

constexpr std::pair<std::string_view, std::string AuthDetails::*> SAVED_TEXTS[] = {
    {"authCreationKey", &AuthDetails::authCreationKey},
    {"authPlayerId", &AuthDetails::authPlayerId},
    {"authInstallId", &AuthDetails::authInstallId},
    {"authGameEditionId", &AuthDetails::authGameEditionId},
    {"authGameEditionVersion", &AuthDetails::authGameEditionVersion},
    {"facebookAccessToken", &AuthDetails::socialAccessToken},
};
constexpr std::string_view RESOURCE_VARIANT_KEY = "authResourceVariant";
constexpr std::string_view FREEZE_REQUESTS_KEY = "freezeRequests";

} // namespace

void AuthDetails::LoadFromPlayerPreferences() {
    for (const auto& [key, field] : SAVED_TEXTS) {
        this->*field = Engine::Preferences::GetString(key);
    }
    authResourceVariant = Engine::Preferences::GetString(RESOURCE_VARIANT_KEY);
    freezeRequests = Engine::Preferences::GetInt(FREEZE_REQUESTS_KEY) == 1;
}

void AuthDetails::SaveToPlayerPreferences() const {
    for (const auto& [key, field] : SAVED_TEXTS) {
        Engine::Preferences::SetString(key, this->*field);
    }
    Engine::Preferences::SetInt(FREEZE_REQUESTS_KEY, freezeRequests ? 1 : 0);
    // After a failure, which the store logs, the details stay in it and its next save writes them.
    std::ignore = Engine::Preferences::Save();
}

void AuthDetails::initAuthInstallId(int seed) {
    authInstallId = Crypto::GetHMAC(std::to_string(Engine::Time::EpochMilliseconds()), std::to_string(seed));
}

void AuthDetails::SaveAuth(const ResponseObjectHandler& reply) {
    authPlayerId = reply.GetObjectId();
    authCreationKey = reply.GetCreationKey();
    authResourceVariant = Engine::Preferences::GetString(RESOURCE_VARIANT_KEY);
    SaveToPlayerPreferences();
}

void AuthDetails::Logout() {
    Engine::Preferences::DeleteAll();
    // After a failure, which the store logs, the emptied store stays in memory and its next save writes it.
    std::ignore = Engine::Preferences::Save();
}
