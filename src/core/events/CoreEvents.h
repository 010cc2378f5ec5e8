/*
 * Lets parts of the program tell each other about pauses, quits, pop-ups and new plays without
 * holding references to one another. The events are static inline members, so all source files
 * that include this share the same objects. Each event has a Send function that raises it at once
 * with the arguments it was given; nothing is stored or filtered on the way.
 */
#pragma once

#include "engine/base/Event.h"

// A declaration is enough because the events only pass a reference. A listener that uses the
// pop-up needs the full definition.
class PopUpBase;

/// The application's life cycle and the framework's own notifications. A high-priority event comes before the
/// services hear of a pause or quit, and a low-priority one after them.
struct CoreEvents {
    static inline Engine::Event<> SystemBackPressed;
    static inline Engine::Event<PopUpBase&> PopupShown;
    static inline Engine::Event<PopUpBase&> PopupClosed;
    // The argument is true for a pause and false for a resume, so a listener meant for one of them
    // must test it.
    static inline Engine::Event<bool> highPriorityOnApplicationPause;
    static inline Engine::Event<bool> lowPriorityOnApplicationPause;
    static inline Engine::Event<> highPriorityOnApplicationQuit;
    static inline Engine::Event<> lowPriorityOnApplicationQuit;
    static inline Engine::Event<> newPlayRecorded;
    static inline Engine::Event<> OnIDFACompleted;

    static void SendSystemBackPressedEvent() { SystemBackPressed.Raise(); }
    static void SendPopupShownEvent(PopUpBase& popUp) { PopupShown.Raise(popUp); }
    static void SendPopupClosedEvent(PopUpBase& popUp) { PopupClosed.Raise(popUp); }
    static void SendHighPriorityOnApplicationPauseEvent(bool paused) { highPriorityOnApplicationPause.Raise(paused); }
    static void SendLowPriorityOnApplicationPauseEvent(bool paused) { lowPriorityOnApplicationPause.Raise(paused); }
    static void SendHighPriorityOnApplicationQuitEvent() { highPriorityOnApplicationQuit.Raise(); }
    static void SendLowPriorityOnApplicationQuitEvent() { lowPriorityOnApplicationQuit.Raise(); }
    static void SendNewPlayRecordedEvent() { newPlayRecorded.Raise(); }
    static void SendOnIDFACompleted() { OnIDFACompleted.Raise(); }
};
