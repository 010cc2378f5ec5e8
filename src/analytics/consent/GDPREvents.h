#pragma once

#include "engine/base/Event.h"

namespace LmGDPR {

/// Whether the player may be tracked. It is raised each time that is worked out, changed or not, and at least once on a
/// frame after the boot, so a service that subscribes while it initialises always hears it.
class GDPREvents {
public:
    static inline Engine::Event<bool> GDPRCanTrackEvent;
    /// The same verdict, two seconds later.
    static inline Engine::Event<bool> DelayedGDPRCanTrackEvent;

    static void SendGDPRCanTrackEvent(bool canTrack) { GDPRCanTrackEvent.Raise(canTrack); }
    static void SendDelayedGDPRCanTrackEvent(bool canTrack) { DelayedGDPRCanTrackEvent.Raise(canTrack); }
};

} // namespace LmGDPR
