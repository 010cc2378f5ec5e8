#pragma once

#include "core/audio/AudioSoundList.h"
#include "core/audio/MixerChannel.h"
#include "engine/scene/Component.h"

class AudioChannel;

namespace Engine {
class AudioMixer;
class AudioSource;
} // namespace Engine

/// The scene component that names the mixer, its four snapshots and the sound list.
class AudioInterface final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AudioInterface>& fields);

    const Engine::Asset<Engine::AudioMixer>& GetAudioMixer() const { return m_audioMixer; }
    const std::string& GetAllSnapshot() const { return m_allSnapshot; }
    const std::string& GetNoneSnapshot() const { return m_noneSnapshot; }
    const std::string& GetMusicSnapshot() const { return m_musicSnapshot; }
    const std::string& GetSFXSnapshot() const { return m_sfxSnapshot; }
    const Engine::Asset<AudioSoundList>& GetAudioSoundList() const { return m_audioSoundList; }

private:
    Engine::Asset<Engine::AudioMixer> m_audioMixer;
    std::string m_allSnapshot;
    std::string m_noneSnapshot;
    std::string m_musicSnapshot;
    std::string m_sfxSnapshot;
    Engine::Asset<AudioSoundList> m_audioSoundList;
};

/// Plays sounds on one channel for each group of the mixer, and keeps the player's two switches. A sound on a channel
/// that does not exist plays once outside the mixer, whatever the switches say; other operations ignore such a channel.
class AudioManager : public Engine::Tracked {
public:
    static constexpr int CHANNEL_ONESHOT = -1;
    static constexpr int CHANNEL_MASTER = MixerChannel::MASTER;
    static constexpr int CHANNEL_MUSIC = MixerChannel::MUSIC;
    static constexpr int CHANNEL_SFX = MixerChannel::EFFECTS;

    void Initialise(const Engine::Ref<AudioInterface>& del);

    /// Without a list, every entry is silent.
    const ::AudioSoundList& AudioSoundList() const;

    /// See AudioChannel::Play.
    void Play(const AudioClipReference& clipRef, int channel, std::int64_t delay, bool force, bool looping,
              Engine::Action callback, float pitch);
    void PlayOneShot(const AudioClipReference& clip, int channel, float volume, float pitch);
    void Stop(int channel);
    void SetLooping(int channel, bool looping);
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void PauseChannel(int channel, float time);
    void UnpauseChannel(int channel, float time);

    Engine::Ref<AudioChannel> GetChannel(int channel) const;
    Engine::Ref<Engine::AudioSource> GetAudioSourceForChannel(int channel) const;

    bool MusicEnabled() const { return m_musicEnabled; }
    void SetMusicEnabled(bool enabled);
    bool SFXEnabled() const { return m_sfxEnabled; }
    void SetSFXEnabled(bool enabled);

    /// Silences the mixer until ApplySnapshot.
    void MuteForAds();

    /// Lets through what the two switches allow.
    void ApplySnapshot();

private:
    void BuildChannels(const Engine::Asset<Engine::AudioMixer>& mixer);
    void SelectSnapshot(bool music, bool effects);
    void ApplyAndSaveSwitches();

    Engine::Ref<AudioInterface> m_delegate;
    std::vector<Engine::Ref<AudioChannel>> m_channels;
    bool m_sfxEnabled = true;
    bool m_musicEnabled = true;
};
