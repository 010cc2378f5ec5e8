/*
 * Keeps a list of playbacks whose positions follow the engine's clock, and makes device voices
 * follow them. Starting a sound, changing its settings, a snapshot change and each late update
 * lead to Refresh, which advances the positions, opens or adjusts the voices, and then drops what
 * has finished. A missing voice changes what is heard, not when a playback counts as over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/runtime/Time.h"

namespace Engine {
namespace {

const Registration<AudioSource> AUDIO_SOURCE("AudioSource");

constexpr float LOWEST_PITCH = 0.01f;
constexpr float HIGHEST_PITCH = 3;

} // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    // Volume and pitch go through their setters, so that values given here are clamped too.
    fields.Add("clip", &AudioSource::m_clip)
        .Add("volume", &AudioSource::SetVolume)
        .Add("pitch", &AudioSource::SetPitch)
        .Add("looping", &AudioSource::m_looping);
}

void AudioSource::PlayUnmixed(const Asset<AudioClip>& clip, float volume) {
    const Ref<SceneObject> host = SceneObject::Create("One-shot sound");
    host->KeepAcrossLoads();
    const Ref<AudioSource> source = host->AddComponent<AudioSource>();
    source->m_isThrowaway = true;
    source->PlayOneShot(clip, volume);
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    if (clip != m_clip) {
        StopClip();
        m_clip = std::move(clip);
    }
}

void AudioSource::SetGroup(AudioGroup group) {
    m_group = std::move(group);
    Refresh();
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    Refresh();
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = Clamp(pitch, LOWEST_PITCH, HIGHEST_PITCH);
    Refresh();
}

void AudioSource::SetLooping(bool looping) {
    m_looping = looping;
    Refresh();
}

void AudioSource::Play(std::int64_t delaySamples) {
    StopClip();
    Begin({.clip = m_clip, .position = -std::max(static_cast<double>(delaySamples), 0.0) / SAMPLE_RATE});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volume) {
    Begin({.clip = clip, .volume = volume, .isOneShot = true});
}

void AudioSource::Stop() {
    m_playbacks.clear();
}

void AudioSource::Pause() {
    SetPlaybacksPaused(true);
}

void AudioSource::Unpause() {
    SetPlaybacksPaused(false);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(m_playbacks, [this](const Playback& each) { return !each.paused && !IsOver(each); });
}

void AudioSource::OnAttach() {
    AudioMixer::SnapshotSelected.Subscribe(this, &AudioSource::Refresh);
}

void AudioSource::OnLateUpdate() {
    Refresh();
    // This also removes the host when Begin refused the clip and nothing was ever played.
    if (m_isThrowaway && m_playbacks.empty()) {
        Object().Destroy();
    }
}

void AudioSource::OnPause(bool paused) {
    // Kept apart from the playbacks' own flags, so that returning does not resume a sound that
    // Pause had stopped.
    m_inBackground = paused;
    Refresh();
}

void AudioSource::Begin(Playback playback) {
    if (playback.clip && !playback.clip->Samples().empty() && IsActiveAndEnabled()) {
        // Moves the clock mark to now before the new playback joins, or the next Refresh would add
        // time from before it began.
        Refresh();
        Sound(m_playbacks.emplace_back(std::move(playback)));
    }
}

void AudioSource::StopClip() {
    std::erase_if(m_playbacks, [](const Playback& playback) { return !playback.isOneShot; });
}

void AudioSource::SetPlaybacksPaused(bool paused) {
    for (Playback& playback : m_playbacks) {
        playback.paused = paused;
    }
    Refresh();
}

bool AudioSource::IsOver(const Playback& playback) const {
    return playback.position >= playback.clip->Length();
}

void AudioSource::Refresh() {
    const double now = Time::UnscaledNow();
    // The exchange counts each stretch of time once, however many calls come in a frame.
    const double elapsed = now - std::exchange(m_refreshedAt, now);
    for (Playback& playback : m_playbacks) {
        Advance(playback, elapsed);
        Sound(playback);
    }
    // A sound that began late in a long frame is behind the clock, and is left to ring out.
    std::erase_if(m_playbacks, [this](const Playback& playback) {
        return IsOver(playback) && (!playback.voice || playback.voice->IsFinished());
    });
}

void AudioSource::Advance(Playback& playback, double seconds) const {
    if (playback.paused || IsOver(playback)) {
        return;
    }
    // The delay runs in real seconds and only the rest is scaled by pitch: from -0.25, half a
    // second at pitch 2 gives -0.25 + 0.25 + 0.25 * 2 = 0.5.
    const double delay = Clamp(-playback.position, 0, seconds);
    playback.position += delay + (seconds - delay) * m_pitch;
    if (Loops(playback) && IsOver(playback)) {
        // Keeps the overshoot: 4.5 in a clip of 2 seconds becomes 0.5.
        playback.position = std::fmod(playback.position, playback.clip->Length());
    }
}

void AudioSource::Sound(Playback& playback) const {
    if (!playback.voice && playback.position >= 0 && !IsOver(playback)) {
        playback.voice = OpenVoice(playback.clip->Format());
        if (playback.voice) {
            playback.voice->Queue(playback.clip->Samples());
            // A voice that could not be had earlier joins where the clip is by now, not at its
            // start.
            playback.voice->Seek(static_cast<float>(playback.position));
        }
    }
    if (playback.voice) {
        // A playback that is over no longer advances, so its voice must not loop even if looping
        // is switched on then, or it would not run out and be dropped.
        playback.voice->Apply({.gain = Clamp01(m_volume * playback.volume) * m_group.Gain(),
                               .pitch = m_pitch,
                               .looping = Loops(playback) && !IsOver(playback),
                               .paused = playback.paused || m_inBackground});
    }
}

} // namespace Engine
