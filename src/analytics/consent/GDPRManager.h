#pragma once

#include "engine/base/Ref.h"
#include "engine/resources/Resources.h"

class GDPRConsentRecord;
class GDPRServer;

namespace Engine {
class Template;
}

namespace LmGDPR {

struct GDPRData;

/// Works out whether the player may be tracked, from the device's region, its advertising identifier and the answer to
/// the current policy. It asks for that answer when it is due and keeps the server's record of it in step. The verdict
/// goes out on GDPREvents; it stops neither kind of analytics.
class GDPRManager : public Engine::Tracked {
public:
    /// What the game supplies. Either may be null.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual Engine::Asset<GDPRData> GetGDPRData() const = 0;
        virtual Engine::Asset<Engine::Template> GetGDPRPopUpPrefab() const = 0;
    };

    /// The "version" under which it is recorded whether the device allows tracking.
    static constexpr const char* DEVICE_CONSENT = "device_constent";
    static constexpr std::string_view CONSENTED = "consented";
    static constexpr std::string_view REFUSED = "refused";
    static constexpr std::string_view ADMIN_REVOKED = "admin_revoked";

    /// Without a delegate the player is never asked. It is not kept.
    void Initialise(const IDelegate* myDelegate);
    void DoOnApplicationPause(bool pause);

    /// Takes what the server holds, which may be null, and sends the answers that it lacks.
    void SetConsentRecord(std::shared_ptr<GDPRConsentRecord> record);

    /// False whenever the settings switch consent off.
    bool HasGivenConsent() const;
    bool HasAnsweredGDPR() const;
    bool DoesGDPRApply() const { return m_euCountry; }

    /// The verdict that was announced last.
    bool CanTrack() const { return m_canTrack; }
    const std::string& GetAnonIDFA() const { return m_anonymous_idfa; }

private:
    void CheckEUCountry();
    void RequestAdvertisingIdentifier();
    void GotAdvertisingIdentifier(const std::string& advertisingId);
    void UpdateConsent();

    bool IsItTimeForGPDR() const;
    void CheckGdpr();
    void HandleLoadScreenClosedEvent();

    void HandleGameSettingsUpdated();
    void UpdateRecord();
    void UpdateConsentRecord(bool agreed, const std::string& consentID);

    Engine::Asset<GDPRData> m_data;
    Engine::Asset<Engine::Template> m_popUpPrefab;
    std::shared_ptr<GDPRServer> m_server;
    std::shared_ptr<GDPRConsentRecord> m_record;
    std::string m_anonymous_idfa;
    bool m_hasDelegate = false;
    bool m_paused = false;
    bool m_canTrack = false;
    bool m_popupShown = false;
    bool m_trackingEnabled = false;
    bool m_euCountry = false;
    bool m_hasGameSettings = false;
};

} // namespace LmGDPR
