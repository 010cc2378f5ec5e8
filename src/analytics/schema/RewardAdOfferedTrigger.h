#pragma once

#include "engine/scene/Component.h"

namespace LmAnalytics {

/// Counts an offer of a rewarded video when its object appears, or when a control tells it to.
class RewardAdOfferedTrigger final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RewardAdOfferedTrigger>& fields);

    void IncrementCounter();

private:
    void OnEnable() override;
    void OnStart() override;

    bool m_triggerOnStart = true;
    bool m_triggerOnEnable = false;
};

} // namespace LmAnalytics
