/*
 * Turns the selected snapshot into a gain for each group, and feeds streamed samples to a device
 * voice at that gain. Selecting a snapshot raises an event shared by every mixer, and a stream
 * answers it by applying its settings to its voice again.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/base/Log.h"

namespace Engine {

void AudioMixer::Describe(Fields<AudioMixer>& fields) {
    fields.Add("groups", &AudioMixer::m_groups).Add("snapshots", &AudioMixer::m_snapshots);
}

void AudioMixer::SelectSnapshot(std::string_view name) const {
    if (!m_snapshots.Contains(name)) {
        Log::Error("The mixer has no snapshot \"{}\"", name);
        return;
    }
    m_currentSnapshot = name;
    SnapshotSelected.Raise();
}

float AudioMixer::GainOf(int group) const {
    const auto* snapshot = m_snapshots.Find(m_currentSnapshot);
    const auto volumeOf = [&](std::size_t index) {
        const float* volume = snapshot && index < m_groups.size() ? snapshot->Find(m_groups[index]) : nullptr;
        return volume ? *volume : 1;
    };
    // The master's volume is applied once: with Master and Music both at 0.5, group 1 gets 0.25
    // and group 0 stays at 0.5.
    return volumeOf(0) * (group == 0 ? 1 : volumeOf(group));
}

AudioStream::AudioStream(SampleFormat format, AudioGroup group) : m_format(format), m_group(std::move(group)) {
    AudioMixer::SnapshotSelected.Subscribe(this, &AudioStream::Refresh);
}

void AudioStream::Queue(std::span<const std::int16_t> samples) {
    if (!m_voice) {
        m_voice = OpenVoice(m_format);
    }
    if (m_voice) {
        m_voice->Queue(samples);
        // A voice that is new or has run dry stays silent until settings are applied.
        Refresh();
    }
}

void AudioStream::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    Refresh();
}

void AudioStream::SetPaused(bool paused) {
    m_paused = paused;
    Refresh();
}

void AudioStream::Refresh() {
    if (m_voice) {
        m_voice->Apply({.gain = m_volume * m_group.Gain(), .paused = m_paused});
    }
}

} // namespace Engine
