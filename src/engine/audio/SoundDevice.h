#pragma once

#include "engine/runtime/Service.h"

#include <cstdint>
#include <span>

namespace Engine {

/// The layout of signed 16-bit samples: mono, or stereo with the left sample first.
struct SampleFormat {
    int rate = 44100;
    int channels = 1;
};

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool looping = false;
    bool paused = false;
};

/// One sound in the device's mix. It falls silent when this goes, and is safe to hold past the end of the run.
class Voice {
public:
    virtual ~Voice() = default;

    /// Copies `samples` to the end of what is left to play.
    virtual void Queue(std::span<const std::int16_t> samples) = 0;
    virtual void Seek(float seconds) = 0;

    /// A voice that is new or has run out of samples waits for this before it plays.
    virtual void Apply(const VoiceSettings& settings) = 0;

    /// True once it has run out of samples.
    virtual bool IsFinished() const = 0;
};

/// The sound output. A run without one is silent and otherwise the same.
class SoundDevice : public Service {
public:
    /// Null while the device is not ready or has no voice to spare.
    virtual std::unique_ptr<Voice> OpenVoice(SampleFormat format) = 0;
};

/// A voice of this run's device; null when there is none to be had.
inline std::unique_ptr<Voice> OpenVoice(SampleFormat format) {
    const Ref<SoundDevice> device = Services::Find<SoundDevice>();
    return device ? device->OpenVoice(format) : nullptr;
}

} // namespace Engine
