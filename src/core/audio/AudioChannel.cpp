/*
 * Drives one audio source for a mixer group: whole clips, one-shots, pauses and fades. Init has to
 * come first, as it creates the source that the other methods use. Delayed callbacks and pause
 * fades run as routines, each kept in a handle so that a later call can stop the earlier one.
 */
#include "core/audio/AudioChannel.h"

#include "engine/runtime/Time.h"

void AudioChannel::Init(Engine::AudioGroup group) {
    m_audioSource = Object().AddComponent<Engine::AudioSource>();
    m_audioSource->SetGroup(std::move(group));
}

void AudioChannel::Play(const AudioClipReference& clipRef, std::int64_t delay, bool force, bool looping,
                        Engine::Action callback, float pitch) {
    // A call turned away here drops its callback too.
    if (!clipRef.audioClip || (m_audioSource->IsPlaying() && !force)) {
        return;
    }
    m_audioSource->SetClip(clipRef.audioClip);
    m_audioSource->SetPitch(pitch);
    m_audioSource->SetVolume(clipRef.volume * m_baseVolume);
    m_audioSource->SetLooping(looping);
    // Stopped even if the new clip has no callback, or the old clip's would run during the new
    // one.
    m_endOfClip.Stop();
    if (callback) {
        m_endOfClip = StartRoutine(CallBackAfter(clipRef.audioClip->Length(), std::move(callback)));
    }
    m_audioSource->Play(delay);
}

Engine::Routine AudioChannel::CallBackAfter(float seconds, Engine::Action callback) {
    co_await Engine::Seconds(seconds);
    callback();
}

void AudioChannel::PlayOneShot(const AudioClipReference& clip, float volume, float pitch) {
    if (clip.audioClip) {
        m_audioSource->PlayOneShot(clip.audioClip, clip.volume * volume);
        m_audioSource->SetPitch(pitch);
    }
}

void AudioChannel::Pause(float time) {
    m_channelPaused = true;
    m_pauseFn.Stop();
    if (Engine::Approximately(time, 0)) {
        m_audioSource->Pause();
    } else {
        m_pauseFn = StartRoutine(FadeOutAndPause(time));
    }
}

void AudioChannel::Unpause(float time) {
    m_channelPaused = false;
    // Ends a fade-out still under way, which would otherwise pause the source again.
    m_pauseFn.Stop();
    m_audioSource->Unpause();
    if (!Engine::Approximately(time, 0)) {
        m_pauseFn = StartRoutine(RampVolume(m_baseVolume, time));
    }
}

Engine::Routine AudioChannel::RampVolume(float target, float time) {
    const float start = m_audioSource->Volume();
    // Starting one frame in makes the first step audible at once. From 0 to 1 over 1 second with
    // frames of 0.25, it sets 0.25, 0.5 and 0.75, then the exact target. A time of 0 skips the
    // loop, and so the division.
    float elapsed = Engine::Time::DeltaTime();
    while (elapsed < time) {
        m_audioSource->SetVolume(Engine::Lerp(start, target, elapsed / time));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    m_audioSource->SetVolume(target);
}

Engine::Routine AudioChannel::FadeOutAndPause(float time) {
    Engine::Routine fade = RampVolume(0, time);
    co_await fade;
    m_audioSource->Pause();
}
