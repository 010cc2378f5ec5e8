/*
 * Describes the fields of the policy and its scene component by name, and keeps the player's
 * answers in the save data. An answer is a flag and a time, both filed under the policy version,
 * so answers to different versions do not affect each other. A version without an answer reads as
 * not agreed at time 0, and IsAnswered is what tells it from a refusal.
 */
#include "analytics/consent/GDPRData.h"

#include "core/facade/Lumora.h"
#include "core/save/Buckets.h"
#include "engine/scene/Template.h"

namespace LmGDPR {
namespace {

const Engine::Registration<GDPRInterface> GDPR_INTERFACE("LmGDPR.GDPRInterface");

// IsAnswered reads the flag as an int with this default, so a saved false must stay distinct from
// it: a refusal reads as something other than -1 and counts as an answer.
constexpr int UNANSWERED = -1;

} // namespace

void GDPRData::BodyLink::Describe(Engine::Fields<BodyLink>& fields) {
    fields.Add("bodyKey", &BodyLink::bodyKey).Add("linkKey", &BodyLink::linkKey).Add("link", &BodyLink::link);
}

void GDPRData::Describe(Engine::Fields<GDPRData>& fields) {
    fields.Add("version", &GDPRData::version)
        .Add("privacyPolicyVersion", &GDPRData::privacyPolicyVersion)
        .Add("titleKey", &GDPRData::titleKey)
        .Add("footerKey", &GDPRData::footerKey)
        .Add("acceptButton", &GDPRData::acceptButton)
        .Add("revokeConsentIosKey", &GDPRData::revokeConsentIosKey)
        .Add("revokeConsentAndroidKey", &GDPRData::revokeConsentAndroidKey)
        .Add("bodyLinks", &GDPRData::bodyLinks);
}

void GDPRInterface::Describe(Engine::Fields<GDPRInterface>& fields) {
    fields.Add("gdprData", &GDPRInterface::m_gdprData).Add("prefabPopUp", &GDPRInterface::m_prefabPopUp);
}

bool SavedConsent::IsAnswered(std::string_view version) {
    return Lumora::GetInt(BucketGDPR::AGREED, UNANSWERED, version) != UNANSWERED;
}

bool SavedConsent::IsAgreed(std::string_view version) {
    return Lumora::GetBool(BucketGDPR::AGREED, false, version);
}

std::int64_t SavedConsent::TimeOf(std::string_view version) {
    return Lumora::GetLong(BucketGDPR::TIME_AGREED, 0, version);
}

void SavedConsent::Save(std::string_view version, bool agreed, std::int64_t time) {
    Lumora::SetBool(BucketGDPR::AGREED, agreed, version);
    Lumora::SetLong(BucketGDPR::TIME_AGREED, time, version);
    Lumora::Save();
}

} // namespace LmGDPR
