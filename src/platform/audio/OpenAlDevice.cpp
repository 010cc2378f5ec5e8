/*
 * Plays the engine's voices through OpenAL, either to the speakers or into memory. Both devices
 * create a shared context and hand it to voices, which queue samples, follow the settings they are
 * given and report when they have finished. The speakers open on another thread and give no voices
 * until then. The loopback device produces sound only when Poll asks for it, as many samples as
 * the unscaled clock has moved on.
 */
#include "platform/audio/OpenAlDevice.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/runtime/Time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace Platform {

/// An open device. Its voices share it, so it closes after the last of them.
struct OpenAlContext {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    // Declared after the device so that it is destroyed first: OpenAL will not close a device that
    // still has a context.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

namespace {

// Takes ownership of the device, which may be null. If no context can be made, the device is
// closed again and the result is null.
std::shared_ptr<OpenAlContext> CreateContext(ALCdevice* device, const ALCint* attributes) {
    auto opened = std::make_shared<OpenAlContext>();
    opened->device.reset(device);
    opened->context.reset(device ? alcCreateContext(device, attributes) : nullptr);
    return opened->context ? opened : nullptr;
}

std::shared_ptr<OpenAlContext> OpenSpeakers() {
    auto opened = CreateContext(alcOpenDevice(nullptr), nullptr);
    if (!opened) {
        Engine::Log::Info("There is no sound device, so the game is silent");
    }
    return opened;
}

class OpenAlVoice final : public Engine::Voice {
public:
    static std::unique_ptr<Voice> Open(const std::shared_ptr<OpenAlContext>& context, Engine::SampleFormat format) {
        if (!context) {
            return nullptr;
        }
        alcMakeContextCurrent(context->context.get());
        // Stays 0 if OpenAL has no source to give, and the caller then gets no voice.
        ALuint source = 0;
        alGenSources(1, &source);
        return source ? std::make_unique<OpenAlVoice>(context, source, format) : nullptr;
    }

    OpenAlVoice(std::shared_ptr<OpenAlContext> context, ALuint source, Engine::SampleFormat format)
        : m_context(std::move(context)), m_source(source), m_format(format) {}

    ~OpenAlVoice() override {
        MakeCurrent();
        // The source goes first, because OpenAL refuses to delete buffers that are still queued on
        // one.
        alDeleteSources(1, &m_source);
        alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
    }

    void Queue(std::span<const std::int16_t> samples) override {
        MakeCurrent();
        // A source that ran dry stays stopped, and Apply does not restart a stopped one; the
        // rewind makes it startable again. The played buffers must go before that, as a rewind
        // would mark them unplayed and they would sound again.
        const bool ranOut = Get(AL_SOURCE_STATE) == AL_STOPPED;
        ReleasePlayedBuffers();
        if (ranOut) {
            alSourceRewind(m_source);
        }
        ALuint& buffer = m_buffers.emplace_back();
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the span need not outlive this call.
        alBufferData(buffer, m_format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), m_format.rate);
        alSourceQueueBuffers(m_source, 1, &buffer);
    }

    void Seek(float seconds) override {
        MakeCurrent();
        alSourcef(m_source, AL_SEC_OFFSET, seconds);
    }

    void Apply(const Engine::VoiceSettings& settings) override {
        MakeCurrent();
        alSourcef(m_source, AL_GAIN, settings.gain);
        alSourcef(m_source, AL_PITCH, settings.pitch);
        alSourcei(m_source, AL_LOOPING, settings.looping ? AL_TRUE : AL_FALSE);
        const ALint state = Get(AL_SOURCE_STATE);
        if (settings.paused) {
            alSourcePause(m_source);
        } else if (state == AL_INITIAL || state == AL_PAUSED) {
            alSourcePlay(m_source);
        }
    }

    bool IsFinished() const override {
        MakeCurrent();
        return Get(AL_SOURCE_STATE) == AL_STOPPED;
    }

private:
    // OpenAL calls act on the current context, and another device's voice may have changed it, so
    // the methods set it before they touch the source.
    void MakeCurrent() const { alcMakeContextCurrent(m_context->context.get()); }

    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(m_source, property, &value);
        return value;
    }

    void ReleasePlayedBuffers() {
        const ALint played = Get(AL_BUFFERS_PROCESSED);
        // m_buffers is in queue order, so the ids OpenAL writes back are those already in the
        // first places. With 5 queued and 2 played, the first 2 are deleted and 3 remain.
        alSourceUnqueueBuffers(m_source, played, m_buffers.data());
        alDeleteBuffers(played, m_buffers.data());
        m_buffers.erase(m_buffers.begin(), m_buffers.begin() + played);
    }

    std::shared_ptr<OpenAlContext> m_context;
    ALuint m_source;
    Engine::SampleFormat m_format;
    std::vector<ALuint> m_buffers;
};

std::int64_t SamplesSinceStart() {
    return Engine::RoundToInt<std::int64_t>(Engine::Time::UnscaledNow() * LoopbackDevice::SAMPLE_RATE);
}

} // namespace

SpeakerDevice::SpeakerDevice() : m_context(std::async(std::launch::async, OpenSpeakers)) {}

std::unique_ptr<Engine::Voice> SpeakerDevice::OpenVoice(Engine::SampleFormat format) {
    // A wait of zero only asks whether the opening has ended, so the caller is never held up. A
    // failed opening is ready too, but holds null, and Open turns that into no voice.
    const bool ready = m_context.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return ready ? OpenAlVoice::Open(m_context.get(), format) : nullptr;
}

Engine::Ref<LoopbackDevice> LoopbackDevice::Provide() {
    const auto device = std::make_shared<LoopbackDevice>();
    Engine::Services::Provide<Engine::SoundDevice>(device);
    return device.get();
}

// Counting starts from now, so the first Poll does not render the time before the device existed.
LoopbackDevice::LoopbackDevice() : m_mixedUntil(SamplesSinceStart()) {
    constexpr std::array<ALCint, 7> MONO_FLOATS{
        ALC_FREQUENCY, SAMPLE_RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    m_context = CreateContext(alcLoopbackOpenDeviceSOFT(nullptr), MONO_FLOATS.data());
    if (!m_context) {
        throw std::runtime_error("OpenAL has no loopback device");
    }
}

std::unique_ptr<Engine::Voice> LoopbackDevice::OpenVoice(Engine::SampleFormat format) {
    return OpenAlVoice::Open(m_context, format);
}

void LoopbackDevice::Poll() {
    const std::int64_t due = SamplesSinceStart() - m_mixedUntil;
    if (due > 0) {
        // With the clock at sample 1500 and 1000 already mixed, 500 places are added at the end
        // and rendered into. Adding due to m_mixedUntil keeps the total in step with the clock,
        // without rounding that builds up.
        m_mix.resize(m_mix.size() + due);
        alcRenderSamplesSOFT(m_context->device.get(), &m_mix[m_mix.size() - due], static_cast<ALCsizei>(due));
        m_mixedUntil += due;
    }
}

std::vector<float> LoopbackDevice::TakeMix() {
    Poll();
    return std::exchange(m_mix, {});
}

// This empties the mix as well, so a later TakeMix does not return the samples measured here. With
// no samples the peak is 0.
float LoopbackDevice::TakePeak() {
    float peak = 0;
    for (const float sample : TakeMix()) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

} // namespace Platform
