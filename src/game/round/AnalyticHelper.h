#pragma once

#include "engine/base/RunStatic.h"

/// What the player has done since the last round was reported.
class AnalyticHelper {
public:
    static int ColoursSwitched() { return *s_coloursSwitched; }
    static int StrokesUsed() { return *s_strokesUsed; }

    static void CountColourSwitch() { ++*s_coloursSwitched; }
    static void CountStroke() { ++*s_strokesUsed; }

    static void Reset() {
        *s_coloursSwitched = 0;
        *s_strokesUsed = 0;
    }

private:
    static inline Engine::RunStatic<int> s_coloursSwitched;
    static inline Engine::RunStatic<int> s_strokesUsed;
};
