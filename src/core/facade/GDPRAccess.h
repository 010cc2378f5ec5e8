/*
 * Passes privacy questions and the player's consent record on to one GDPR manager, keeping no
 * answer itself, so each call reflects the manager's state at that moment.
 */
#pragma once

#include "analytics/consent/GDPRManager.h"
#include "core/facade/Vovaduva.h"

/// Privacy consent. Changes are announced on LmGDPR::GDPREvents.
class Vovaduva::GDPRAccess : public Engine::Tracked {
public:
    explicit GDPRAccess(Engine::Ref<LmGDPR::GDPRManager> gdprManager) : m_gdprManager(std::move(gdprManager)) {}

    bool HasGivenConsent() const { return m_gdprManager->HasGivenConsent(); }
    bool HasAnsweredGDPR() const { return m_gdprManager->HasAnsweredGDPR(); }
    // Tests the reference first, so without a manager the answer is false; the other calls need a
    // manager to be there.
    bool DoesGDPRApply() const { return m_gdprManager && m_gdprManager->DoesGDPRApply(); }
    bool CanTrack() const { return m_gdprManager->CanTrack(); }
    void SetConsentRecord(std::shared_ptr<GDPRConsentRecord> record) {
        m_gdprManager->SetConsentRecord(std::move(record));
    }

private:
    Engine::Ref<LmGDPR::GDPRManager> m_gdprManager;
};
