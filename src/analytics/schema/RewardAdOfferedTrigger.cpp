/*
 * Raises the count of rewarded ad offers in Lumora. Both engine callbacks, each behind its own
 * switch, and the named operation end in IncrementCounter.
 */
#include "analytics/schema/RewardAdOfferedTrigger.h"

#include "core/facade/Lumora.h"

namespace LmAnalytics {
namespace {

const Engine::Registration<RewardAdOfferedTrigger> TRIGGER("LmAnalytics.Analytics.RewardAdOfferedTrigger");

} // namespace

void RewardAdOfferedTrigger::Describe(Engine::Fields<RewardAdOfferedTrigger>& fields) {
    // Fields and the operation are bound by text, so renaming a member leaves these names as they
    // are.
    fields.Add("triggerOnStart", &RewardAdOfferedTrigger::m_triggerOnStart)
        .Add("triggerOnEnable", &RewardAdOfferedTrigger::m_triggerOnEnable)
        .Operation("IncrementCounter", &RewardAdOfferedTrigger::IncrementCounter);
}

void RewardAdOfferedTrigger::IncrementCounter() {
    Lumora::IncreaseRewardAdOfferedCount();
}

// Independent of the switch for OnStart: with both on, each callback adds its own count.
void RewardAdOfferedTrigger::OnEnable() {
    if (m_triggerOnEnable) {
        IncrementCounter();
    }
}

void RewardAdOfferedTrigger::OnStart() {
    if (m_triggerOnStart) {
        IncrementCounter();
    }
}

} // namespace LmAnalytics
