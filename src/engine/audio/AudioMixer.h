#pragma once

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
    static void Describe(Fields<AudioMixer>& fields);

    const std::vector<std::string>& Groups() const;

    /// Takes effect at once. An unknown name is logged and changes nothing.
    void SelectSnapshot(std::string_view name) const;

    /// Empty until one has been selected.
    const std::string& CurrentSnapshot() const;
};

/// One group of a mixer. Without a mixer it stands for the unmixed output.
struct AudioGroup {
    Asset<AudioMixer> mixer;
    int index = 0;
};

} // namespace Engine
