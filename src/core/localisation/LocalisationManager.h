#pragma once

#include "core/json/Json.h"

#include <map>
#include <optional>
#include <span>

/// One language's table: a tree of texts, and lists of texts by their dotted keys.
class LocalisedLanguage {
public:
    using ArrayMap = std::map<std::string, std::vector<std::string>, std::less<>>;

    /// None when the text is not a JSON object with a "locale", a "version" and a "text".
    static std::optional<LocalisedLanguage> Parse(std::string_view json);

    const std::string& ID() const { return m_id; }
    int Version() const { return m_version; }
    const Json::Table& Strings() const { return m_strings; }
    const ArrayMap& Arrays() const { return m_arrays; }

private:
    Json::Table Walk(const Json::Table& members, const std::string& prefix);

    std::string m_id;
    int m_version = 0;
    Json::Table m_strings;
    ArrayMap m_arrays;
};

/// Loads the language tables and looks texts up in the chosen one. Whatever is missing gives FALLBACK_TEXT.
class LocalisationManager {
public:
    static constexpr std::string_view FILEFOLDER = "Configs/Localisation";
    static constexpr std::string_view BASEFILENAME = "Localisation_";
    static constexpr std::string_view FILEEXTENSION = ".txt";
    static constexpr std::string_view DEFAULT_LANGUAGE_ID = "en";
    static constexpr std::string_view FALLBACK_TEXT = "-KEY NOT FOUND-";

    /// Falls back from "pt_BR" to "pt", and from there to English.
    void SetLanguage(const std::string& languageID);

    /// True when the table was loaded and kept; it replaces only an older version of itself.
    bool ReadLanguageFile(const std::string& languageID);
    bool DoLanguageExist(std::string_view languageID) const { return m_languages.contains(languageID); }

    /// 0 while there is no table.
    int GetCurrentVersion() const { return m_currentLanguage ? m_currentLanguage->Version() : 0; }

    std::string GetString(std::string_view key) const;

    /// Looks at the top level of the table only.
    bool ContainsKey(std::string_view key) const;

    std::span<const std::string> GetArray(std::string_view key) const;
    int GetArrayCount(std::string_view key) const { return static_cast<int>(GetArray(key).size()); }
    std::string GetArrayEntry(std::string_view key, int index) const;
    std::string GetArrayRandomEntry(std::string_view key) const;

    /// For tools that run in the asset folder: writes a table's text where it will be looked for.
    [[nodiscard]] static bool SaveLanguageToFile(std::string_view language, std::string_view languageID);

private:
    bool TryLanguage(const std::string& languageID);

    std::map<std::string, LocalisedLanguage, std::less<>> m_languages;
    const LocalisedLanguage* m_currentLanguage = nullptr;
};
