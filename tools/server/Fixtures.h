#pragma once

#include "tools/server/Documents.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace StandIn {

/// What the server tells every player alike. The files are read at each request, so an edit shows at once; in them
/// and in patches, "${address}" stands for the server's base address.
class Fixtures {
public:
    explicit Fixtures(std::string address);

    /// The named file with its patches. "settings" is itself a patch, over the game's default settings.
    Json Document(const std::string& name) const;
    /// The fixture as the resources of a reply, whose records carry their ids and the time of its last change.
    Json Resources(const std::string& name);
    /// Throws when there is no such fixture.
    void Patch(const std::string& name, Json patch);

    /// None for a file that is missing or that lies outside the content folder.
    std::optional<std::string> Content(const std::string& path) const;
    void SetContent(const std::string& path, std::string bytes);

private:
    struct Version {
        Json document;
        std::int64_t updatedOn = 0;
    };

    Json Load(const std::string& name) const;

    std::string m_address;
    std::filesystem::path m_folder;
    std::filesystem::path m_defaultSettings;
    std::map<std::string, std::vector<Json>> m_patches;
    std::map<std::string, Version> m_served;
    std::map<std::string, std::string> m_content;
};

} // namespace StandIn
