#pragma once

#include "engine/base/Event.h"

/// Pop-ups coming and going. The number is that of the open pop-ups after the change.
struct UIEvents {
    static inline Engine::Event<int> PopUpShown;
    static inline Engine::Event<int> PopUpClosed;
    static inline Engine::Event<> SubscriptionOpened;
    static inline Engine::Event<> SubscriptionClosed;

    static void SendPopUpShownEvent(int openPopUps) { PopUpShown.Raise(openPopUps); }
    static void SendPopUpClosedEvent(int openPopUps) { PopUpClosed.Raise(openPopUps); }
    static void SendSubscriptionOpenedEvent() { SubscriptionOpened.Raise(); }
    static void SendSubscriptionClosedEvent() { SubscriptionClosed.Raise(); }
};
