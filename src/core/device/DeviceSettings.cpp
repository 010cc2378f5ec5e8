/*
 * Asks the device plug-in about language, region, keyboards and the storage permission, and brings
 * its answers into the forms used here: language codes join their parts with an underscore,
 * keyboard tags with a hyphen. The manager turns replies that arrive by name into events.
 */
#include "core/device/DeviceSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/services/DeviceServices.h"

#include <unicode/locid.h>

namespace {

const Engine::Registration<DeviceSettingsManager> DEVICE_SETTINGS_MANAGER("LmCore.DeviceSettingsManager");

constexpr std::string_view CHINESE = "zh";
constexpr std::string_view TRADITIONAL = "Hant";
constexpr std::string_view TRADITIONAL_CHINESE = "zh_Hant";
constexpr std::string_view SIMPLIFIED_CHINESE = "zh_Hans";

Engine::DeviceLocation& PlugIn() {
    return Engine::Services::Get<Engine::DeviceLocation>();
}

/// What the tag's language calls itself; empty when it is unknown.
std::string NativeNameOf(const std::string& tag) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    std::string name;
    // ICU can accept a well-formed tag whose language it does not know, and would then give the
    // bare code as its display name. An empty three-letter code tells such tags apart.
    if (U_SUCCESS(status) && *locale.getISO3Language() != '\0') {
        icu::UnicodeString display;
        // The locale is also the language to display in, so "de" gives "Deutsch" and not "German".
        locale.getDisplayLanguage(locale, display).toUTF8String(name);
    }
    return name;
}

} // namespace

const std::vector<DeviceSettings::InstalledKeyboard>& DeviceSettings::GetKeyboards() {
    // Tests whether the list was ever built, not whether it has entries, so an empty result is
    // kept and not looked up again.
    if (!m_keyboards) {
        m_keyboards = FindKeyboards();
    }
    return *m_keyboards;
}

std::string DeviceSettings::LanguageCodeOf(std::string_view systemLanguage) {
    static const Engine::OrderedMap<std::string_view, std::string_view> s_codes{
        {"Arabic", "ar"},
        {"Danish", "da"},
        {"Dutch", "nl"},
        {"French", "fr"},
        {"German", "de"},
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Polish", "pl"},
        {"Portuguese", "pt_BR"},
        {"Russian", "ru"},
        {"Spanish", "es"},
        {"Swedish", "sv"},
        {"Turkish", "tr"},
        {"ChineseSimplified", SIMPLIFIED_CHINESE},
        {"ChineseTraditional", TRADITIONAL_CHINESE}};
    const std::string_view* code = s_codes.Find(systemLanguage);
    // A language outside the table, English included, becomes en_GB.
    return std::string(code ? *code : "en_GB");
}

std::string AndroidDeviceSettings::GetLanguageCode() const {
    const std::string tag = PlugIn().GetLanguageCode();
    // For Chinese the script decides and the region is dropped: zh-Hant-TW gives zh_Hant, and
    // zh-Hans-CN gives zh_Hans.
    if (tag.find(CHINESE) != std::string::npos) {
        return std::string(tag.find(TRADITIONAL) != std::string::npos ? TRADITIONAL_CHINESE : SIMPLIFIED_CHINESE);
    }
    const std::vector<std::string> pieces = Engine::Strings::Split(tag, '-');
    // Keeps the first two pieces at most: pt-BR becomes pt_BR, while a plain fr is returned as it
    // is.
    return pieces.size() > 1 ? pieces[0] + "_" + pieces[1] : tag;
}

std::string AndroidDeviceSettings::GetRegion() const {
    return PlugIn().GetCountry();
}

bool AndroidDeviceSettings::HasStoragePermission() const {
    return PlugIn().CheckWriteExternalPermission();
}

void AndroidDeviceSettings::RequestStoragePermision(const std::string& title, const std::string& body,
                                                    const std::string& buttonText) {
    PlugIn().RequestWriteExternalStoragePermission(title, body, buttonText);
}

std::vector<DeviceSettings::InstalledKeyboard> AndroidDeviceSettings::FindKeyboards() const {
    std::vector<InstalledKeyboard> keyboards;
    const int count = PlugIn().GetNumKeyboards();
    for (int index = 0; index < count; ++index) {
        // Guarded one by one, so a keyboard whose query throws is left out and the rest are still
        // listed.
        Engine::Guarded([&] {
            // Language tags are written with hyphens, so en_GB has to become en-GB before ICU
            // parses it; the list keeps this form.
            const std::string tag = Engine::Strings::ReplaceAll(PlugIn().GetKeyboardLanguage(index), "_", "-");
            if (const std::string name = NativeNameOf(tag); !name.empty()) {
                keyboards.push_back({tag, name});
            }
        });
    }
    return keyboards;
}

void DeviceSettingsManager::Describe(Engine::Fields<DeviceSettingsManager>& fields) {
    fields.Operation("_OnProductLocaleFetched", &DeviceSettingsManager::OnProductLocaleFetched)
        .Operation("_OnIDFAReceived", &DeviceSettingsManager::OnIDFAReceived);
}

void DeviceSettingsManager::OnProductLocaleFetched(const std::string& countryCode) {
    DeviceSettings::SendRecievedCountryCodeEvent(countryCode);
}
