#pragma once

#include "core/facade/CoreAccess.h"
#include "core/localisation/LocalisationManager.h"
#include "engine/base/RunStatic.h"

/// The texts in the device's language.
class TextManager : public Engine::Tracked {
public:
    static constexpr std::string_view ELLIPSIS = "...";
    static constexpr std::string_view DEBUG_MISSING_STRING_TEXT = "_0_";

    /// Masks every localised text, so that those which are not stand out.
    static inline Engine::RunStatic<bool> DEBUG_TEST_MISSING_STRINGS;

    void Initialise() { m_localisationManager.SetLanguage(Vovaduva::Core()->DeviceGetLanguageCode()); }

    std::string Get(std::string_view key) const {
        return *DEBUG_TEST_MISSING_STRINGS ? std::string(DEBUG_MISSING_STRING_TEXT)
                                           : m_localisationManager.GetString(key);
    }
    bool Contains(std::string_view key) const { return m_localisationManager.ContainsKey(key); }

    // For keys that name a list of texts.
    std::string Get(std::string_view key, int index) const { return m_localisationManager.GetArrayEntry(key, index); }
    std::string GetRandom(std::string_view key) const { return m_localisationManager.GetArrayRandomEntry(key); }
    int Count(std::string_view key) const { return m_localisationManager.GetArrayCount(key); }
    std::span<const std::string> GetAll(std::string_view key) const { return m_localisationManager.GetArray(key); }

private:
    LocalisationManager m_localisationManager;
};
