#pragma once

#include "core/audio/AudioSoundList.h"
#include "core/behaviours/BaseBehaviour.h"
#include "engine/audio/AudioSource.h"

/// Plays through one group of the mixer.
class AudioChannel final : public BaseBehaviour {
public:
    void Init(Engine::AudioGroup group);

    /// Unless forced, it leaves a clip that is still playing alone. `delay` is in samples. `callback` runs after the
    /// clip's length in scaled time, even if the channel was stopped, but not if another clip was played meanwhile.
    void Play(const AudioClipReference& clipRef, std::int64_t delay, bool force, bool looping, Engine::Action callback,
              float pitch);
    void PlayOneShot(const AudioClipReference& clip, float volume, float pitch);
    void Stop() { m_audioSource->Stop(); }
    void SetLooping(bool looping) { m_audioSource->SetLooping(looping); }

    // Both fade over `time` seconds.
    void Pause(float time);
    void Unpause(float time);
    bool GetChannelPaused() const { return m_channelPaused; }

    /// Scales the clips that are played from now on.
    void SetVolume(float volume) { m_baseVolume = volume; }
    float GetVolume() const { return m_baseVolume; }

    const Engine::Ref<Engine::AudioSource>& GetAudioSource() const { return m_audioSource; }
    const Engine::AudioGroup& GetAudioMixerGroup() const { return m_audioSource->Group(); }

    /// Takes the volume of what is playing to `target` in a straight line.
    Engine::Routine RampVolume(float target, float time);

private:
    Engine::Routine FadeOutAndPause(float time);
    Engine::Routine CallBackAfter(float seconds, Engine::Action callback);

    Engine::Ref<Engine::AudioSource> m_audioSource;
    float m_baseVolume = 1;
    bool m_channelPaused = false;
    Engine::RoutineHandle m_endOfClip;
    Engine::RoutineHandle m_pauseFn;
};
