#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// The device's language, country, keyboards and permissions. This base gives fixed answers.
class DeviceSettings {
public:
    struct InstalledKeyboard {
        std::string languageID;
        std::string languageDisplayName; ///< In that language.

        bool operator==(const InstalledKeyboard&) const = default;
    };

    static inline Engine::Event<const std::string&> RecievedCountryCode;
    static inline Engine::Event<const std::string&> RecievedCountryCodeNetwork;

    /// Tells whether tracking is allowed. This platform never raises it.
    static inline Engine::Event<bool> IDFAReceived;

    static void SendRecievedCountryCodeEvent(const std::string& code) { RecievedCountryCode.Raise(code); }
    static void SendRecievedCountryCodeNetworkEvent(const std::string& code) { RecievedCountryCodeNetwork.Raise(code); }
    static void SendIDFAReceivedEvent(bool trackingEnabled) { IDFAReceived.Raise(trackingEnabled); }

    virtual ~DeviceSettings() = default;

    /// Those that were installed when they were first asked for.
    const std::vector<InstalledKeyboard>& GetKeyboards();

    virtual std::string GetLanguageCode() const { return "en_GB"; }
    virtual std::string GetRegion() const { return {}; }

    /// The answer comes as RecievedCountryCode.
    virtual void RequestProductLocale(const std::string& /*productID*/) { SendRecievedCountryCodeEvent("GB"); }
    virtual void RequestCountryCodeFromNetwork() {}

    virtual bool HasStoragePermission() const { return false; }
    virtual void RequestStoragePermision(const std::string& /*title*/, const std::string& /*body*/,
                                         const std::string& /*buttonText*/) {}

    virtual void RequestIDFA() {}
    virtual void HandleIDFAResponseReceived(const std::string& /*result*/) {}
    virtual void SetAdvertiserTrackingEnabled(bool /*trackingEnabled*/) {}
    virtual bool IsHardIDFAAvailable() const { return false; }
    virtual bool IsSoftIDFAAvailable() const { return false; }

    virtual float OSVersionNumberAsFloat() const { return 0; }
    virtual std::string ShortOSVersionNumber() const { return {}; }

protected:
    /// For a platform that only knows its language by an English name, such as "French" or "ChineseSimplified".
    static std::string LanguageCodeOf(std::string_view systemLanguage);

    virtual std::vector<InstalledKeyboard> FindKeyboards() const { return {{"en_GB", "English"}}; }

private:
    std::optional<std::vector<InstalledKeyboard>> m_keyboards;
};

/// Asks the device-settings plug-in.
class AndroidDeviceSettings final : public DeviceSettings {
public:
    std::string GetLanguageCode() const override;
    std::string GetRegion() const override;
    void RequestProductLocale(const std::string& /*productID*/) override { SendRecievedCountryCodeEvent(GetRegion()); }
    bool HasStoragePermission() const override;
    void RequestStoragePermision(const std::string& title, const std::string& body,
                                 const std::string& buttonText) override;

private:
    std::vector<InstalledKeyboard> FindKeyboards() const override;
};

/// Holds the device settings, on the object that the plug-in sends its messages to.
class DeviceSettingsManager final : public Engine::Component {
public:
    static void Describe(Engine::Fields<DeviceSettingsManager>& fields);

    DeviceSettings& Settings() { return m_settings; }

private:
    void OnProductLocaleFetched(const std::string& countryCode);
    void OnIDFAReceived(const std::string& result) { m_settings.HandleIDFAResponseReceived(result); }

    AndroidDeviceSettings m_settings;
};
