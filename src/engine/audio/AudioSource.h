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

    const Asset<AudioClip>& Clip() const { return m_clip; }
    void SetClip(Asset<AudioClip> clip);
    const AudioGroup& Group() const { return m_group; }
    void SetGroup(AudioGroup group);
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return m_looping; }
    void SetLooping(bool looping);

    /// Starts the clip from its beginning after `delaySamples` at SAMPLE_RATE. It counts as playing meanwhile.
    void Play(std::int64_t delaySamples = 0);
    void PlayOneShot(const Asset<AudioClip>& clip, float volume = 1);

    /// Stops the one-shots too.
    void Stop();
    void Pause();
    void Unpause();

    /// True while the clip or a one-shot is under way and not paused.
    bool IsPlaying() const;

private:
    struct Playback {
        Asset<AudioClip> clip;
        float volume = 1;
        bool isOneShot = false;
        bool paused = false;
        double position = 0; ///< In seconds of the clip; negative during the delay.
        std::unique_ptr<Voice> voice;
    };

    void OnAttach() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;

    void Begin(Playback playback);
    void StopClip();
    void SetPlaybacksPaused(bool paused);
    bool Loops(const Playback& playback) const { return m_looping && !playback.isOneShot; }
    bool IsOver(const Playback& playback) const;

    /// Brings the positions up to the clock, and the voices in line with the settings.
    void Refresh();
    void Advance(Playback& playback, double seconds) const;
    void Sound(Playback& playback) const;

    Asset<AudioClip> m_clip;
    AudioGroup m_group;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_looping = false;
    bool m_inBackground = false;
    bool m_isThrowaway = false;
    double m_refreshedAt = 0;
    std::vector<Playback> m_playbacks;
};

} // namespace Engine
