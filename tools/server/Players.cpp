/*
 * Keeps the accounts in one JSON object, keyed by player id and loaded from the file at
 * construction. Create and Store build a changed account and pass it to Save, which rewrites the
 * whole file. Nothing here takes a lock, so calls must not overlap.
 */
#include "tools/server/Players.h"

#include "tools/server/Cryptography.h"
#include "tools/server/Files.h"

namespace StandIn {
namespace {

constexpr std::size_t ID_DIGITS = 24;
constexpr std::size_t KEY_DIGITS = 64;

} // namespace

Players::Players(std::filesystem::path file)
    : m_file(std::move(file)), m_accounts(exists(m_file) ? Json::parse(ReadFile(m_file)) : Json::object()) {}

std::string Players::Create(const std::string& installId, Json records) {
    for (const auto& [id, account] : m_accounts.items()) {
        // The flag is set below and cleared by the first signed request.
        if (account["install_id"] == installId && account["records"]["player"].value("pristine_player", false)) {
            return id;
        }
    }

    std::string id = RandomToken(ID_DIGITS);
    const std::int64_t now = EpochMilliseconds();
    for (const auto& [name, record] : records.items()) {
        // For the id "ab12" the player record gets "ab12" itself and the bank "bank_ab12".
        record["object_id"] = name == "player" ? id : std::string(name).append("_").append(id);
        record["created_on"] = now;
        record["updated_on"] = now;
    }
    records["player"]["pristine_player"] = true;
    records["inventory"]["player_id"] = id;
    Save(id, {{"install_id", installId}, {"signing_key", RandomToken(KEY_DIGITS)}, {"records", records}});
    return id;
}

std::vector<std::string> Players::Ids() const {
    std::vector<std::string> ids;
    for (const auto& account : m_accounts.items()) {
        ids.push_back(account.key());
    }
    return ids;
}

std::optional<std::string> Players::SigningKey(const std::string& id) const {
    if (!m_accounts.contains(id)) {
        return std::nullopt;
    }
    return m_accounts.at(id).at("signing_key").get<std::string>();
}

Json Players::Records(const std::string& id) const {
    return m_accounts.at(id).at("records");
}

Json Players::Store(const std::string& id, Json records) {
    Json account = m_accounts.at(id);
    Json& stored = account["records"];
    // Nothing changed, so neither the file nor a time stamp is touched.
    if (records == stored) {
        return records;
    }
    for (const auto& [name, record] : records.items()) {
        // Throws for a record that the player did not have before, so Store cannot add one.
        const Json& before = stored.at(name);
        if (record != before) {
            record["updated_on"] = StampAfter(before.at("updated_on").get<std::int64_t>());
        }
    }
    stored = records;
    Save(id, std::move(account));
    return records;
}

void Players::Save(const std::string& id, Json account) {
    Json accounts = m_accounts;
    accounts[id] = std::move(account);
    // If this throws, m_accounts still holds the old accounts and agrees with the last successful
    // write.
    WritePrivateFile(m_file, ToText(accounts));
    m_accounts = std::move(accounts);
}

} // namespace StandIn
