/*
 * Brings up the client's side of the server connection and builds the signed payloads that its
 * requests carry. Initialise restores the environment and the install's identity, registers the
 * record types, starts the queue and then loads the cache, comparing the saved version with the
 * running one. That comparison sets the flag that Start reads, so Start must come after
 * Initialise. For a request, CreateAuthURLPrefix builds the address, CreateAuthPayload adds
 * identity and hash, and SerializePayload turns the table into form text.
 */
#include "server/Server.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/utils/Application.h"
#include "core/utils/Crypto.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Setting.h"
#include "records/documents/FrameworkRecords.h"
#include "records/settings/GameSettings.h"
#include "server/player/PlayerServer.h"
#include "server/requests/EconomyRequests.h"

namespace {

constexpr const char* STAND_IN_ADDRESS = "https://127.0.0.1:8743/";
const Engine::Setting<std::string> LIVE_ADDRESS("server.liveAddress", STAND_IN_ADDRESS);
const Engine::Setting<std::string> TEST_ADDRESS("server.testAddress", STAND_IN_ADDRESS);

// The choice is saved under this exact text, so changing its spelling would lose what existing
// installs have stored.
constexpr std::string_view ENVIROMENT_KEY = "currentServerEnviroment";
constexpr float INSTALL_SEED_RANGE = 100'000'000;

/// The dotted numbers of a version; empty when the text is not one.
std::vector<unsigned> ParseVersion(std::string_view text) {
    std::vector<unsigned> components;
    for (const std::string& piece : Engine::Strings::Split(text, '.')) {
        const std::optional<unsigned> component = Engine::Strings::Parse<unsigned>(piece);
        // One bad piece rejects the whole text: "1.x.3" gives an empty list, not {1, 3}.
        if (!component) {
            return {};
        }
        components.push_back(*component);
    }
    return components;
}

/// The versions after `version` for which a diff of the cache is shipped, as they are listed.
std::vector<std::string> DiffVersionsAfter(std::string_view version) {
    std::vector<std::string> later;
    if (const auto list = Engine::Resources::Load<Engine::TextAsset>("Configs/Diffs/DiffVersions")) {
        for (const std::string& line : Engine::Strings::Split(list->Text(), '\n')) {
            // Compares number by number, so 1.10 comes after 1.9, which a text comparison would
            // reverse. An unreadable line parses to an empty list and is never later; if `version`
            // itself is unreadable, every readable line is.
            if (ParseVersion(line) > ParseVersion(version)) {
                later.emplace_back(Engine::Strings::Trim(line));
            }
        }
    }
    return later;
}

} // namespace

void Server::Initialise(IDelegate* delegate) {
    m_delegate = delegate;
    const auto saved = static_cast<ServerEnviromentID>(Engine::Preferences::GetInt(ENVIROMENT_KEY));
    // SetEnviroment also saves its argument, so an UNKNOWN value is replaced by LIVE in the
    // preferences too.
    SetEnviroment(saved == ServerEnviromentID::UNKNOWN ? ServerEnviromentID::LIVE : saved);

    m_authDetails.LoadFromPlayerPreferences();
    if (m_authDetails.authInstallId.empty()) {
        NewInstall();
    }
    // Comes before the queue and the cache so that the record types are known by the time either
    // one runs.
    RegisterServerObjects();
    StartQueue();
    InitialiseCache();
    // The callback dereferences the reply, so it must be called with one that is not null.
    PlayersRequest::SetNewUserCreatedServerCallback(
        Engine::Bind(this, [this](const auto& reply) { SaveNewPlayerCreatedAuthDetails(*reply); }));
}

void Server::RegisterServerObjects() {
    if (m_delegate) {
        m_delegate->RegisterServerObjects();
    }
    RegisterFrameworkRecords();
}

void Server::Start() const {
    if (m_isNewInstallation) {
        Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::NEW_GAME_INSTALLATION);
    }
}

void Server::SetEnviroment(ServerEnviromentID environment) {
    m_currentEnviroment = environment;
    Engine::Preferences::SetInt(ENVIROMENT_KEY, static_cast<int>(environment));
    SetURLForEnviroment();
}

void Server::SetURLForEnviroment() {
    m_baseURI = IsCurrentEnvironmentLive() ? *LIVE_ADDRESS : *TEST_ADDRESS;
    // CreateAuthURLPrefix appends the endpoint directly, so the base has to end in a slash.
    if (!m_baseURI.ends_with('/')) {
        m_baseURI += '/';
    }
}

void Server::NewInstall() {
    // A random value of 0.25 gives the seed 25,000,000; the whole range fits in an int.
    m_authDetails.initAuthInstallId(Engine::TruncateToInt(Engine::Random::Value() * INSTALL_SEED_RANGE));
    m_authDetails.authGameEditionId = "android";
    m_authDetails.SaveToPlayerPreferences();
}

void Server::InitialiseCache() {
    const std::string version = Application::GetApplicationVersion();
    const std::string previous = m_authDetails.authGameEditionVersion;
    if (previous == version) {
        m_serverCache.LoadCache();
        return;
    }
    m_isNewInstallation = previous.empty();
    m_isNewVersion = true;
    // A new installation records the running version. An updated one that lacks the key records
    // the version it came from, the earliest still known; an existing entry is kept.
    if (m_isNewInstallation || !Engine::Preferences::HasKey(INSTALLED_ON_VERSION_KEY)) {
        Engine::Preferences::SetString(INSTALLED_ON_VERSION_KEY, m_isNewInstallation ? version : previous);
    }
    const bool needsDiffs = !m_isNewInstallation && GetRequestsFrozen();
    m_serverCache.CleanAndLoadCache({PartialOnlineData::INVENTORY_OBJECT, PartialOnlineData::BANK_OBJECT},
                                    needsDiffs ? DiffVersionsAfter(previous) : std::vector<std::string>());
    // Saved only after the cache has been cleaned. If the process dies before this, the next
    // launch still sees the old version and repeats the work.
    m_authDetails.authGameEditionVersion = version;
    m_authDetails.SaveToPlayerPreferences();
}

void Server::DoOnApplicationPause(bool paused) {
    if (paused) {
        // A paused app can be killed without further notice, so the cache is written now. Resuming
        // does nothing here.
        WriteOutCache(false);
        CheckQueue();
    }
}

std::int64_t Server::GetServerAdjustedEpochTimeMills() const {
    // With a device clock of 1,000,000 and an offset of -2,500 the result is 997,500. An extreme
    // offset clamps at the limit instead of wrapping round.
    return Engine::SaturatingAdd(Engine::Time::EpochMilliseconds(), m_lastServerTimeOffset);
}

std::string Server::CreateAuthURLPrefix(const std::string& endpoint, const std::string& serverObject,
                                        const std::string& action) const {
    std::string uri = m_baseURI + endpoint;
    // Empty segments are skipped, so no double slash appears. Only serverObject is encoded, which
    // keeps a slash inside it from starting a new segment; action goes in as written.
    for (const std::string& segment : {Engine::Strings::PercentEncode(serverObject), action}) {
        if (!segment.empty()) {
            uri.append("/").append(segment);
        }
    }
    return uri;
}

std::optional<Json::Table> Server::CreateAuthPayload(Request& request, const std::string& uri) const {
    request.requestData.uri = uri;
    const std::optional<std::string> requestData = request.requestData.GetJson();
    if (!requestData) {
        return std::nullopt;
    }
    // The hash covers the very string sent as request_data, since serialising again could yield
    // different bytes. It stays on the request, so a later call reuses it. Without a creation key
    // there is none, and the field is left out below.
    if (request.requestHash.empty() && !m_authDetails.authCreationKey.empty()) {
        request.requestHash = Crypto::GetHMAC(m_authDetails.authCreationKey, *requestData);
    }
    Json::Table payload = {{"install_id", m_authDetails.authInstallId},
                           {"game_id", GameSettings::GAME_ID},
                           {"game_edition_id", m_authDetails.authGameEditionId},
                           {"game_edition_version", Application::GetApplicationVersion()},
                           {"auth_resource_variant", m_authDetails.authResourceVariant},
                           {"utc_offset", request.utcOffset},
                           {"request_data", *requestData}};
    if (!request.requestHash.empty()) {
        payload["request_data_hash"] = request.requestHash;
    }
    if (!m_authDetails.authPlayerId.empty()) {
        payload["auth_player_id"] = m_authDetails.authPlayerId;
    }
    return payload;
}

std::string Server::SerializePayload(const Json::Table& payload) {
    std::string query;
    for (const auto& [key, value] : payload) {
        const auto* text = value.If<std::string>();
        query.append(query.empty() ? "" : "&").append(Engine::Strings::PercentEncode(key)).append("=");
        // Text goes in without JSON quotes and other values as JSON, so {a: "x y", b: 3} becomes
        // a=x%20y&b=3. A value that cannot be encoded is sent as null.
        query += Engine::Strings::PercentEncode(text ? *text : JsonSerializer::JsonEncode(value).value_or("null"));
    }
    return query;
}
