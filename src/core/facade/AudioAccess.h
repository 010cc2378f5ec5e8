/*
 * Offers the audio manager's work with defaults that suit sound effects or music, so that callers
 * need not choose a channel. The calls go straight to the manager without testing the reference,
 * so it has to exist for as long as this object is used. The on and off switches live in the
 * manager, not here.
 */
#pragma once

#include "core/audio/AudioManager.h"
#include "core/facade/Vovaduva.h"

/// Sounds, music and their switches. A `delay` is in samples; AudioChannel::Play tells the rest.
class Vovaduva::AudioAccess : public Engine::Tracked {
public:
    explicit AudioAccess(Engine::Ref<AudioManager> audioManager) : m_audioManager(std::move(audioManager)) {}

    // The leading :: names the global type, because inside this class the plain name means this
    // method.
    const ::AudioSoundList& AudioSoundList() const { return m_audioManager->AudioSoundList(); }

    // AudioManager::Play takes the channel second, so the arguments change places on the way.
    // PlayMusic differs only in its defaults: it loops and uses the music channel.
    void PlaySFX(const AudioClipReference& clipRef, std::int64_t delay = 0, bool force = true, bool looping = false,
                 Engine::Action callback = nullptr, int channel = AudioManager::CHANNEL_SFX, float pitch = 1) {
        m_audioManager->Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
    }
    void PlayMusic(const AudioClipReference& clipRef, std::int64_t delay = 0, bool force = true, bool looping = true,
                   Engine::Action callback = nullptr, int channel = AudioManager::CHANNEL_MUSIC, float pitch = 1) {
        m_audioManager->Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
    }
    // Takes no delay, looping or callback, so a caller who must know when the sound ends needs
    // PlaySFX.
    void PlayOneShotSFX(const AudioClipReference& clip, float volume = 1, int channel = AudioManager::CHANNEL_SFX,
                        float pitch = 1) {
        m_audioManager->PlayOneShot(clip, channel, volume, pitch);
    }
    void Stop(int channel) { m_audioManager->Stop(channel); }

    // Uses the timed form with a time of 0, so both ways of setting a volume share one path.
    void SetChannelVolume(int channel, float volume) { SetChannelVolumeInTime(channel, volume, 0); }
    void SetChannelVolumeInTime(int channel, float volume, float time) {
        m_audioManager->SetChannelVolumeInTime(channel, volume, time);
    }

    bool SFXEnabled() const { return m_audioManager->SFXEnabled(); }
    void SetSFXEnabled(bool enabled) { m_audioManager->SetSFXEnabled(enabled); }
    bool MusicEnabled() const { return m_audioManager->MusicEnabled(); }
    void SetMusicEnabled(bool enabled) { m_audioManager->SetMusicEnabled(enabled); }

private:
    Engine::Ref<AudioManager> m_audioManager;
};
