#pragma once

#include "engine/audio/SoundDevice.h"

#include <future>
#include <vector>

namespace Platform {

struct OpenAlContext;

/// The system's sound output. It is opened in the background, so that a slow sound server does not hold up the start;
/// when there is none, the game is silent.
class SpeakerDevice final : public Engine::SoundDevice {
public:
    SpeakerDevice();

    std::unique_ptr<Engine::Voice> OpenVoice(Engine::SampleFormat format) override;

private:
    std::shared_future<std::shared_ptr<OpenAlContext>> m_context;
};

/// Mixes into memory, in step with the engine's unscaled clock, so that a test can listen to the game.
class LoopbackDevice final : public Engine::SoundDevice {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// Makes a new one this run's sound device. Sounds that are already playing carry on in it.
    static Engine::Ref<LoopbackDevice> Provide();

    LoopbackDevice();

    std::unique_ptr<Engine::Voice> OpenVoice(Engine::SampleFormat format) override;
    void Poll() override;

    /// The mono samples, from -1 to 1, that have been mixed since they were last taken.
    std::vector<float> TakeMix();

    /// Takes the mix and gives its loudest sample's size.
    float TakePeak();

private:
    std::shared_ptr<OpenAlContext> m_context;
    std::int64_t m_mixedUntil;
    std::vector<float> m_mix;
};

} // namespace Platform
