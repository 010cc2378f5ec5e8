/*
 * Routes sounds to one channel per mixer group and picks one of four mixer snapshots from the
 * music and effects switches. Initialise takes the scene's component, builds the channels, loads
 * the switches and applies them; ads then mute and restore through the same snapshot selection.
 * Calls with a channel number go through GetChannel, whose null result makes a play fall back to
 * unmixed sound and the other operations do nothing.
 */
#include "core/audio/AudioManager.h"

#include "ads/AdEvents.h"
#include "analytics/schema/AppSchemas.h"
#include "core/audio/AudioChannel.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"

#include <fmt/format.h>

namespace {

const Engine::Registration<AudioInterface> AUDIO_INTERFACE("LmAudio.Interface.AudioInterface");

// The clip's own volume is scaled by the caller's: 0.8 at a volume of 0.5 plays at 0.4.
// CHANNEL_ONESHOT ends up here, as -1 matches no channel.
void PlayUnmixed(const AudioClipReference& clip, float volume) {
    if (clip.audioClip) {
        Engine::AudioSource::PlayUnmixed(clip.audioClip, clip.volume * volume);
    }
}

} // namespace

void AudioInterface::Describe(Engine::Fields<AudioInterface>& fields) {
    fields.Add("audioMixer", &AudioInterface::m_audioMixer)
        .Add("allSnapshot", &AudioInterface::m_allSnapshot)
        .Add("noneSnapshot", &AudioInterface::m_noneSnapshot)
        .Add("musicSnapshot", &AudioInterface::m_musicSnapshot)
        .Add("sfxSnapshot", &AudioInterface::m_sfxSnapshot)
        .Add("audioSoundList", &AudioInterface::m_audioSoundList);
}

// Without a component, no channels are built, nothing is loaded and no ad event is heard; both
// switches stay on and sounds play unmixed. With a component but no mixer, the switches are still
// loaded.
void AudioManager::Initialise(const Engine::Ref<AudioInterface>& del) {
    m_delegate = del;
    if (!m_delegate) {
        return;
    }
    if (const auto& mixer = m_delegate->GetAudioMixer()) {
        BuildChannels(mixer);
    }
    // Both switches must be loaded before ApplySnapshot reads them. A player with no saved choice
    // starts with them on.
    m_musicEnabled = Vovaduva::Core()->GetBool(BucketAudio::MUSIC_ENABLED, true);
    m_sfxEnabled = Vovaduva::Core()->GetBool(BucketAudio::SFX_ENABLED, true);
    ApplySnapshot();
    LmAds::AdEvents::AdStartedShow.Subscribe(this, &AudioManager::MuteForAds);
    // Wrapped in a lambda because this event passes a location, which ApplySnapshot does not take.
    // An ad that was shown and one that failed both have to end the muting.
    LmAds::AdEvents::AdShown.Subscribe(this, [this](const std::string& /*location*/) { ApplySnapshot(); });
    LmAds::AdEvents::AdFailedShow.Subscribe(this, &AudioManager::ApplySnapshot);
}

void AudioManager::BuildChannels(const Engine::Asset<Engine::AudioMixer>& mixer) {
    for (const std::string& group : mixer->Groups()) {
        // The size before the push is the group's position in the mixer, so the third group
        // becomes channel 2. The channel constants rely on that order; moving a group in the mixer
        // changes what the numbers reach.
        const auto index = static_cast<int>(m_channels.size());
        const auto object = Engine::SceneObject::Create(fmt::format("{0} Channel ({1})", group, index));
        // The channels serve all scenes, so their objects must outlast the one they were created
        // in.
        object->KeepAcrossLoads();
        m_channels.push_back(object->AddComponent<AudioChannel>());
        m_channels.back()->Init({mixer, index});
    }
}

const AudioSoundList& AudioManager::AudioSoundList() const {
    // Static, so that the returned reference stays valid. The leading :: is needed because the
    // method hides the type of the same name.
    static const ::AudioSoundList s_silence;
    return m_delegate && m_delegate->GetAudioSoundList() ? *m_delegate->GetAudioSoundList() : s_silence;
}

void AudioManager::Play(const AudioClipReference& clipRef, int channel, std::int64_t delay, bool force, bool looping,
                        Engine::Action callback, float pitch) {
    if (const auto target = GetChannel(channel)) {
        target->Play(clipRef, delay, force, looping, std::move(callback), pitch);
    } else {
        // The fallback passes on just the clip at its own volume. Delay, looping, pitch and
        // callback are dropped, so a caller that waits for the callback needs a channel that
        // exists.
        PlayUnmixed(clipRef, 1);
    }
}

void AudioManager::PlayOneShot(const AudioClipReference& clip, int channel, float volume, float pitch) {
    if (const auto target = GetChannel(channel)) {
        target->PlayOneShot(clip, volume, pitch);
    } else {
        PlayUnmixed(clip, volume);
    }
}

void AudioManager::Stop(int channel) {
    if (const auto target = GetChannel(channel)) {
        target->Stop();
    }
}

void AudioManager::SetLooping(int channel, bool looping) {
    if (const auto target = GetChannel(channel)) {
        target->SetLooping(looping);
    }
}

void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time) {
    if (const auto target = GetChannel(channel)) {
        // This moves the source's volume and leaves the channel's base volume alone, so the next
        // clip played there starts from its usual level again.
        target->StartRoutine(target->RampVolume(volume, time));
    }
}

void AudioManager::PauseChannel(int channel, float time) {
    if (const auto target = GetChannel(channel)) {
        target->Pause(time);
    }
}

void AudioManager::UnpauseChannel(int channel, float time) {
    if (const auto target = GetChannel(channel)) {
        target->Unpause(time);
    }
}

Engine::Ref<AudioChannel> AudioManager::GetChannel(int channel) const {
    // Compared as signed numbers, so that -1 is refused instead of turning into a huge index. With
    // four channels, 0 to 3 are valid and 4 gives null.
    return channel >= 0 && channel < std::ssize(m_channels) ? m_channels[static_cast<std::size_t>(channel)] : nullptr;
}

Engine::Ref<Engine::AudioSource> AudioManager::GetAudioSourceForChannel(int channel) const {
    const auto target = GetChannel(channel);
    return target ? target->GetAudioSource() : nullptr;
}

void AudioManager::SetMusicEnabled(bool enabled) {
    // Set before the call below, which applies and saves what the members hold.
    m_musicEnabled = enabled;
    ApplyAndSaveSwitches();
    Vovaduva::Analytics()->AddEvent(LmAnalytics::PlayerInteractionSchema::Toggled("Audio Music", enabled));
}

void AudioManager::SetSFXEnabled(bool enabled) {
    m_sfxEnabled = enabled;
    ApplyAndSaveSwitches();
    Vovaduva::Analytics()->AddEvent(LmAnalytics::PlayerInteractionSchema::Toggled("Audio SFX", enabled));
}

void AudioManager::ApplyAndSaveSwitches() {
    ApplySnapshot();
    Vovaduva::Core()->SetBool(BucketAudio::MUSIC_ENABLED, m_musicEnabled);
    Vovaduva::Core()->SetBool(BucketAudio::SFX_ENABLED, m_sfxEnabled);
}

// Leaves the two switches as they are, which is what lets ApplySnapshot bring back the player's
// choice after the ad.
void AudioManager::MuteForAds() {
    SelectSnapshot(false, false);
}

void AudioManager::ApplySnapshot() {
    SelectSnapshot(m_musicEnabled, m_sfxEnabled);
}

void AudioManager::SelectSnapshot(bool music, bool effects) {
    if (!m_delegate || !m_delegate->GetAudioMixer()) {
        return;
    }
    // The effects switch picks one snapshot from each pair and the music switch picks the pair.
    // Music off with effects on gives the SFX snapshot; music on with effects off gives the music
    // one.
    const std::string& withMusic = effects ? m_delegate->GetAllSnapshot() : m_delegate->GetMusicSnapshot();
    const std::string& withoutMusic = effects ? m_delegate->GetSFXSnapshot() : m_delegate->GetNoneSnapshot();
    m_delegate->GetAudioMixer()->SelectSnapshot(music ? withMusic : withoutMusic);
}
