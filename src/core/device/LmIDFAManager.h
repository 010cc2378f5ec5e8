#pragma once

#include "core/events/CoreEvents.h"

/// Where the player would be asked for permission to track. This platform has no such permission, so every prompt is
/// finished at once.
class LmIDFAManager : public Engine::Tracked {
public:
    void Initialise() { CoreEvents::SendOnIDFACompleted(); }

    void TryShowIDFAPopUp(const Engine::Action& finishedCallback) { Engine::CallIfSet(finishedCallback); }
    void TryShowSoftIDFAPopUp(const Engine::Action& finishedCallback) { Engine::CallIfSet(finishedCallback); }
    void TryShowHardIDFAPopUp(const Engine::Action& finishedCallback) { Engine::CallIfSet(finishedCallback); }
    void TryShowUsingTimeDelay(const Engine::Action& finishedCallback) { Engine::CallIfSet(finishedCallback); }
    void SetExistingTrackingEnabled() {}
};
