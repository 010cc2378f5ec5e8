/*
 * Keeps the scaled, unscaled and fixed clocks of the run. BeginFrame advances the first two once
 * per frame, and NextFixedStep then moves the fixed clock after the scaled one.
 */
#include "engine/runtime/Time.h"

#include "engine/base/RunStatic.h"

#include <algorithm>

namespace Engine::Time {

namespace {

struct State {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    std::int64_t frame = 0;
    bool inFixedStep = false;
};

RunStatic<State> s_time;

} // namespace

float DeltaTime() {
    return s_time->inFixedStep ? FIXED_DELTA_TIME : s_time->delta;
}

float UnscaledDeltaTime() {
    return s_time->unscaledDelta;
}

double Now() {
    return s_time->now;
}

double UnscaledNow() {
    return s_time->unscaledNow;
}

std::int64_t FrameCount() {
    return s_time->frame;
}

float Scale() {
    return s_time->scale;
}

void SetScale(float scale) {
    s_time->scale = std::max(0.0f, scale);
}

std::int64_t EpochMilliseconds() {
    return Services::Get<Clock>().EpochMilliseconds();
}

void BeginFrame(float seconds) {
    ++s_time->frame;
    s_time->unscaledDelta = seconds;
    s_time->unscaledNow += seconds;
    // The cap applies before the scale, so a stall of 1 second at scale 2 advances the game by
    // about 0.67 seconds.
    s_time->delta = std::min(seconds, MAX_DELTA_TIME) * s_time->scale;
    s_time->now += s_time->delta;
}

bool NextFixedStep() {
    // What is left over carries to later frames: with `now` at 0.05, steps end at 0.02 and 0.04,
    // and the third waits until `now` reaches 0.06.
    s_time->inFixedStep = s_time->fixedNow + FIXED_DELTA_TIME <= s_time->now;
    if (s_time->inFixedStep) {
        s_time->fixedNow += FIXED_DELTA_TIME;
    }
    return s_time->inFixedStep;
}

} // namespace Engine::Time
