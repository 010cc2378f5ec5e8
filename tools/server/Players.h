#pragma once

#include "tools/server/Documents.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace StandIn {

/// Every player's signing key and records. A change is on disk before it takes effect; an unknown id throws.
class Players {
public:
    explicit Players(std::filesystem::path file);

    /// Makes a player who starts with `records`, and gives the id. An installation that never used its last player
    /// gets that one again, since the reply must have been lost.
    std::string Create(const std::string& installId, Json records);

    std::vector<std::string> Ids() const;
    std::optional<std::string> SigningKey(const std::string& id) const;

    /// A copy of the player's records, by name.
    Json Records(const std::string& id) const;
    /// Replaces them and raises "updated_on" in those that differ. Gives them as they were stored.
    Json Store(const std::string& id, Json records);

private:
    void Save(const std::string& id, Json account);

    std::filesystem::path m_file;
    Json m_accounts;
};

} // namespace StandIn
