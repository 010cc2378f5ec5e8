#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time, and any number of one-shots over it. Sound ignores the time scale. Whether it is playing
/// follows the engine's unscaled clock, so the answer is the same with any sound device or none.
class AudioSource final : public Component {
public:
    static constexpr int SAMPLE_RATE = 44100;

    static void Describe(Fields<AudioSource>& fields);

    /// Plays a clip once, outside any mixer.
    static void PlayUnmixed(const Asset<AudioClip>& clip, float volume = 1);

    const Asset<AudioClip>& Clip() const;
    void SetClip(Asset<AudioClip> clip);
    const AudioGroup& Group() const;
    void SetGroup(AudioGroup group);
    float Volume() const;
    void SetVolume(float volume);
    float Pitch() const;
    void SetPitch(float pitch);
    bool IsLooping() const;
    void SetLooping(bool looping);

    /// Starts the clip from its beginning after `delaySamples` at SAMPLE_RATE. It counts as playing meanwhile.
    void Play(std::int64_t delaySamples = 0);
    void PlayOneShot(const Asset<AudioClip>& clip, float volume = 1);

    /// Stops the one-shots too.
    void Stop();
    void Pause();
    void Unpause();
    bool IsPlaying() const;
};

} // namespace Engine
