/*
 * Serves JSON fixtures and raw content from a folder beside the program. Each request reads the
 * fixture again, applies the stored patches in the order they came, and puts the server's address
 * in place of its mark. Resources adds ids, time stamps and an order to that, and remembers the
 * last document served under each name, so that its stamp moves only when the document changes.
 */
#include "tools/server/Fixtures.h"

#include "tools/server/Files.h"

namespace StandIn {
namespace {

constexpr std::string_view ADDRESS_MARK = "${address}";
constexpr std::string_view SETTINGS = "settings";

std::filesystem::path BesideProgram(const char* path) {
    // The link leads to the running program, so the files are found from any working directory.
    return std::filesystem::canonical("/proc/self/exe").replace_filename(path);
}

Json WithAddress(const Json& document, const std::string& address) {
    std::string text = ToText(document);
    // The search goes on from the start of the inserted address, which must therefore not contain
    // the mark, or the loop would not end.
    for (std::size_t at = text.find(ADDRESS_MARK); at != std::string::npos; at = text.find(ADDRESS_MARK, at)) {
        text.replace(at, ADDRESS_MARK.size(), address);
    }
    return Json::parse(text);
}

Json Stamped(Json records, std::int64_t updatedOn) {
    for (const auto& [id, record] : records.items()) {
        if (record.is_object()) {
            record["object_id"] = id;
            // emplace keeps an "updated_on" that the fixture brings along, while "object_id" is
            // always overwritten with the key.
            record.emplace("updated_on", updatedOn);
        }
    }
    return records;
}

} // namespace

// The folder is resolved here because Content compares resolved paths with it. A missing folder
// throws.
Fixtures::Fixtures(std::string address)
    : m_address(std::move(address)), m_folder(std::filesystem::canonical(BesideProgram("server-fixtures"))),
      m_defaultSettings(BesideProgram("assets/Configs/GameSettings.json")) {}

Json Fixtures::Load(const std::string& name) const {
    Json fixture = Json::parse(ReadFile(m_folder / (name + ".json")));
    if (name != SETTINGS) {
        return fixture;
    }
    Json settings = Json::parse(ReadFile(m_defaultSettings));
    // The fixture needs to hold only what differs from the defaults: objects merge key by key,
    // null removes a key, and arrays are replaced whole.
    settings.merge_patch(fixture);
    return settings;
}

Json Fixtures::Document(const std::string& name) const {
    Json document = Load(name);
    if (const auto patches = m_patches.find(name); patches != m_patches.end()) {
        for (const Json& patch : patches->second) {
            document.merge_patch(patch);
        }
    }
    return WithAddress(document, m_address);
}

Json Fixtures::Resources(const std::string& name) {
    const Json document = Document(name);
    Version& version = m_served[name];
    if (version.document != document) {
        version.document = document;
        version.updatedOn = StampAfter(version.updatedOn);
    }

    // The settings are a single document, so they are wrapped as the one hit under their own name.
    // Other fixtures are expected to bring their own groups.
    Json resources = name == SETTINGS ? Json{{"hits", {{name, document}}}} : document;
    for (const char* group : {"hits", "helper_objects"}) {
        resources[group] = Stamped(resources.value(group, Json::object()), version.updatedOn);
    }
    Json order = Json::array();
    for (const auto& hit : resources["hits"].items()) {
        order.push_back(hit.key());
    }
    // ordered_json keeps the keys as inserted, so this list follows the document. An "order" given
    // by the fixture stays.
    resources.emplace("order", std::move(order));
    return resources;
}

void Fixtures::Patch(const std::string& name, Json patch) {
    // An unknown name fails here, before a patch is stored for it.
    if (!exists(m_folder / (name + ".json"))) {
        throw std::invalid_argument("There is no fixture named " + name);
    }
    m_patches[name].push_back(std::move(patch));
}

std::optional<std::string> Fixtures::Content(const std::string& path) const {
    // Content set by SetContent hides a file of the same path.
    if (const auto given = m_content.find(path); given != m_content.end()) {
        return given->second;
    }
    const std::filesystem::path root = m_folder / "content" / "";
    std::error_code error;
    const std::filesystem::path file = canonical(root / path, error);
    // canonical has resolved links and ".." by now, and fails for a missing file, so the prefix
    // test sees the real location. The root ends in a slash, so a neighbour such as "content-old"
    // does not match; nor does an absolute path elsewhere, which would replace the root.
    if (error || !file.native().starts_with(root.native()) || !is_regular_file(file)) {
        return std::nullopt;
    }
    return ReadFile(file);
}

void Fixtures::SetContent(const std::string& path, std::string bytes) {
    m_content[path] = std::move(bytes);
}

} // namespace StandIn
