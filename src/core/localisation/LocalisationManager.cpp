/*
 * Parses language tables from JSON, keeps one table per locale and answers look-ups from the
 * current one. Parse hands the "text" object to Walk, which keeps single texts as a tree for
 * GetString to descend and files lists flat under dotted keys for GetArray. SetLanguage has to
 * succeed before look-ups find anything. m_currentLanguage points into m_languages, a map whose
 * nodes stay in place, so it survives the loading of further tables.
 */
#include "core/localisation/LocalisationManager.h"

#include "core/json/JsonSerializer.h"
#include "core/utils/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Random.h"

#include <fmt/format.h>

std::optional<LocalisedLanguage> LocalisedLanguage::Parse(std::string_view json) {
    const Json::Value document = JsonSerializer::JsonDecode(json);
    const auto* table = document.If<Json::Table>();
    if (!table) {
        return std::nullopt;
    }
    const auto* locale = Json::Find<std::string>(*table, "locale");
    const auto* version = Json::Find<std::int32_t>(*table, "version");
    const auto* text = Json::Find<Json::Table>(*table, "text");
    if (!locale || !version || !text) {
        return std::nullopt;
    }
    LocalisedLanguage language;
    language.m_id = *locale;
    language.m_version = *version;
    language.m_strings = language.Walk(*text, "");
    return language;
}

Json::Table LocalisedLanguage::Walk(const Json::Table& members, const std::string& prefix) {
    Json::Table level;
    for (const auto& [name, value] : members) {
        if (value.If<std::string>()) {
            level[name] = value;
        } else if (const auto* nested = value.If<Json::Table>()) {
            // The prefix grows with each level, so a list "names" inside "shop" is filed as
            // "shop.names".
            level[name] = Walk(*nested, prefix + name + ".");
        } else if (const auto* items = value.If<Json::List>()) {
            std::vector<std::string>& array = m_arrays[prefix + name];
            // Items that are not texts are skipped and close up the list: ["a", 5, "b"] has two
            // entries, with "b" at index 1.
            for (const Json::Value& item : *items) {
                if (const auto* text = item.If<std::string>()) {
                    array.push_back(*text);
                }
            }
        }
    }
    return level;
}

void LocalisationManager::SetLanguage(const std::string& languageID) {
    // Without an underscore, find gives npos and substr the whole id, so the second try just
    // repeats the first. If English fails too, the current language stays as it was.
    if (!TryLanguage(languageID) && !TryLanguage(languageID.substr(0, languageID.find('_')))) {
        TryLanguage(std::string(DEFAULT_LANGUAGE_ID));
    }
}

bool LocalisationManager::TryLanguage(const std::string& languageID) {
    // The result is ignored because a refused file may mean that an equal or newer table is
    // already kept. The search below decides.
    ReadLanguageFile(languageID);
    const auto kept = m_languages.find(languageID);
    if (kept == m_languages.end()) {
        return false;
    }
    m_currentLanguage = &kept->second;
    return true;
}

bool LocalisationManager::ReadLanguageFile(const std::string& languageID) {
    const std::string path = fmt::format("{}/{}{}", FILEFOLDER, BASEFILENAME, languageID);
    const auto file = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!file) {
        return false;
    }
    std::optional<LocalisedLanguage> language = LocalisedLanguage::Parse(file->Text());
    if (!language) {
        Engine::Log::Error("The text file is not in JSON format, {} is no language table", path);
        return false;
    }
    // The table is filed under the locale it names itself, so TryLanguage finds it only when that
    // equals the id in the file name.
    const std::string id = language->ID();
    const auto kept = m_languages.find(id);
    if (kept != m_languages.end() && kept->second.Version() >= language->Version()) {
        return false;
    }
    // Replacing a table assigns into its existing node, so m_currentLanguage then sees the new
    // texts, but spans handed out by GetArray must not be used any more.
    m_languages[id] = std::move(*language);
    return true;
}

std::string LocalisationManager::GetString(std::string_view key) const {
    const Json::Table* level = m_currentLanguage ? &m_currentLanguage->Strings() : nullptr;
    // For "menu.play.title" this steps into "menu", then "play", and leaves "title" as the key to
    // find there. A missing level makes `level` null and ends the walk.
    for (std::size_t dot = key.find('.'); level && dot != std::string_view::npos; dot = key.find('.')) {
        level = Json::Find<Json::Table>(*level, key.substr(0, dot));
        key.remove_prefix(dot + 1);
    }
    const auto* text = level ? Json::Find<std::string>(*level, key) : nullptr;
    return text ? *text : std::string(FALLBACK_TEXT);
}

bool LocalisationManager::ContainsKey(std::string_view key) const {
    return m_currentLanguage && m_currentLanguage->Strings().Contains(key);
}

std::span<const std::string> LocalisationManager::GetArray(std::string_view key) const {
    if (!m_currentLanguage) {
        return {};
    }
    const auto array = m_currentLanguage->Arrays().find(key);
    return array == m_currentLanguage->Arrays().end() ? std::span<const std::string>() : array->second;
}

std::string LocalisationManager::GetArrayEntry(std::string_view key, int index) const {
    const std::span<const std::string> array = GetArray(key);
    return index >= 0 && index < std::ssize(array) ? array[static_cast<std::size_t>(index)]
                                                   : std::string(FALLBACK_TEXT);
}

std::string LocalisationManager::GetArrayRandomEntry(std::string_view key) const {
    // An absent or empty list has no valid index, so the range check in GetArrayEntry turns the
    // pick into the fallback text.
    return GetArrayEntry(key, Engine::Random::Range(0, GetArrayCount(key)));
}

bool LocalisationManager::SaveLanguageToFile(std::string_view language, std::string_view languageID) {
    const std::string name = fmt::format("{}{}{}", BASEFILENAME, languageID, FILEEXTENSION);
    return FileUtils::CreateWriteTextFile(FILEFOLDER, name, language);
}
