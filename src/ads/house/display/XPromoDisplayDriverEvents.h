#pragma once

#include "engine/base/Event.h"

namespace LmXPromo {

/// How the widgets of a house ad reach the stage on screen.
struct XPromoDisplayDriverEvents {
    static inline Engine::Event<> OnSkipButtonPressedEvent;
    static inline Engine::Event<> OnDurationTimerEndedEvent;
    static inline Engine::Event<> OnExitButtonPressedEvent;
    static inline Engine::Event<bool> OnAudioButtonClickedEvent; ///< Carries whether the sound is now on.
    static inline Engine::Event<> OnDebugShowIDsClickedEvent;
    static inline Engine::Event<> OnDestroyedWebViewURLEvent;

    static void SendOnSkipButtonPressedEvent() { OnSkipButtonPressedEvent.Raise(); }
    static void SendOnDurationTimerEndedEvent() { OnDurationTimerEndedEvent.Raise(); }
    static void SendOnExitButtonPressedEvent() { OnExitButtonPressedEvent.Raise(); }
    static void SendOnAudioButtonClickedEvent(bool audioOn) { OnAudioButtonClickedEvent.Raise(audioOn); }
    static void SendOnDebugShowIDsClickedEvent() { OnDebugShowIDsClickedEvent.Raise(); }
    static void SendOnDestroyedWebViewURLEvent() { OnDestroyedWebViewURLEvent.Raise(); }
};

} // namespace LmXPromo
