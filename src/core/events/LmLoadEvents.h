#pragma once

#include "engine/base/Event.h"

/// What the load gate announces.
struct LmLoadEvents {
    /// May come more than once: each release that leaves the gate without holders raises it.
    static inline Engine::Event<> LoadScreenClosedEvent;

    static void SendLoadScreenClosedEvent() { LoadScreenClosedEvent.Raise(); }
};
