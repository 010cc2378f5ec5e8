#pragma once

#include "engine/runtime/Service.h"

#include <cstdint>

namespace Engine {

/// The calendar clock.
class Clock : public Service {
public:
    virtual std::int64_t EpochMilliseconds() const = 0;

    /// Local time minus UTC.
    virtual int UtcOffsetMinutes() const = 0;
};

/// Frame time, in seconds. It stands still within a frame and while the application is paused.
namespace Time {

constexpr float FIXED_DELTA_TIME = 0.02f;

/// A stall counts as no more than this in scaled time, so that the game does not jump.
constexpr float MAX_DELTA_TIME = 1.0f / 3;

/// The scaled length of this frame; FIXED_DELTA_TIME inside a fixed step.
float DeltaTime();
float UnscaledDeltaTime();

/// Scaled time since the run began.
double Now();
double UnscaledNow();
std::int64_t FrameCount();

float Scale();

/// Takes effect with the next frame. Negative values count as 0.
void SetScale(float scale);

/// The calendar time, from the Clock.
std::int64_t EpochMilliseconds();

// For the runtime.
void BeginFrame(float seconds);

/// True while this frame owes another fixed step, which lasts until the next call.
bool NextFixedStep();

} // namespace Time

} // namespace Engine
