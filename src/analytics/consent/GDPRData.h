#pragma once

#include "analytics/consent/GDPRManager.h"
#include "engine/scene/Component.h"

namespace LmGDPR {

/// A privacy policy as the player is shown it. Answers are kept for each version, so a new one asks again.
struct GDPRData {
    /// A paragraph and the link beneath it. Either key may be empty.
    struct BodyLink {
        static void Describe(Engine::Fields<BodyLink>& fields);

        std::string bodyKey;
        std::string linkKey;
        std::string link;
    };

    static void Describe(Engine::Fields<GDPRData>& fields);

    std::string version;
    std::string privacyPolicyVersion;
    // Localisation keys.
    std::string titleKey;
    std::string footerKey;
    std::string acceptButton;
    std::string revokeConsentIosKey;
    std::string revokeConsentAndroidKey;
    std::vector<BodyLink> bodyLinks;
};

/// Names the policy and its pop-up in the boot scene.
class GDPRInterface final : public Engine::Component, public GDPRManager::IDelegate {
public:
    static void Describe(Engine::Fields<GDPRInterface>& fields);

    Engine::Asset<GDPRData> GetGDPRData() const override { return m_gdprData; }
    Engine::Asset<Engine::Template> GetGDPRPopUpPrefab() const override { return m_prefabPopUp; }

private:
    Engine::Asset<GDPRData> m_gdprData;
    Engine::Asset<Engine::Template> m_prefabPopUp;
};

/// The answers in the save data, by policy version.
namespace SavedConsent {

bool IsAnswered(std::string_view version);
bool IsAgreed(std::string_view version);

/// When it was answered, in epoch milliseconds; 0 when it was not, or when the answer was revoked.
std::int64_t TimeOf(std::string_view version);

/// It is on disk when this returns.
void Save(std::string_view version, bool agreed, std::int64_t time);

} // namespace SavedConsent

} // namespace LmGDPR
