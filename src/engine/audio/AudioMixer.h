#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/base/Event.h"
#include "engine/resources/Fields.h"

namespace Engine {

/// Groups that sources play through, and named snapshots of the groups' volumes. A data asset:
///
///     groups: [Master, Music, Effects]
///     snapshots: {All: {}, None: {Master: 0}, MusicOnly: {Effects: 0}}
///
/// The first group is the master, whose volume also applies to the others. A group that a snapshot leaves out is at 1.
class AudioMixer {
public:
    /// Raised when any mixer has changed its snapshot.
    static inline Event<> SnapshotSelected;

    static void Describe(Fields<AudioMixer>& fields);

    const std::vector<std::string>& Groups() const { return m_groups; }

    /// Takes effect at once. An unknown name is logged and changes nothing.
    void SelectSnapshot(std::string_view name) const;

    /// Empty until one has been selected.
    const std::string& CurrentSnapshot() const { return m_currentSnapshot; }

    /// How loud a group is under the current snapshot, the master's volume included.
    float GainOf(int group) const;

private:
    std::vector<std::string> m_groups;
    OrderedMap<std::string, OrderedMap<std::string, float>> m_snapshots;
    mutable std::string m_currentSnapshot;
};

/// One group of a mixer. Without a mixer it stands for the unmixed output.
struct AudioGroup {
    Asset<AudioMixer> mixer;
    int index = 0;

    float Gain() const { return mixer ? mixer->GainOf(index) : 1; }
};

/// Plays samples through a group as they are produced, such as a video's. It is silent whenever it runs out of them.
class AudioStream final : public Tracked {
public:
    explicit AudioStream(SampleFormat format, AudioGroup group = {});

    /// Without a sound device the samples are dropped.
    void Queue(std::span<const std::int16_t> samples);

    /// Drops what has been queued and not yet heard.
    void Clear() { m_voice.reset(); }

    void SetVolume(float volume);
    void SetPaused(bool paused);

private:
    void Refresh();

    SampleFormat m_format;
    AudioGroup m_group;
    float m_volume = 1;
    bool m_paused = false;
    std::unique_ptr<Voice> m_voice;
};

} // namespace Engine
