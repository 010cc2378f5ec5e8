#pragma once

#include "engine/base/Event.h"

/// What the progress manager announces.
struct GameCoreEvents {
    static inline Engine::Event<> LevelCompleted;

    static void SendLevelCompletedEvent() { LevelCompleted.Raise(); }
};
