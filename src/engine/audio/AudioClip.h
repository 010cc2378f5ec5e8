#pragma once

#include "engine/resources/Resources.h"

namespace Engine {

/// A sound from the assets, decoded when it is first needed.
class AudioClip {
public:
    static constexpr std::string_view EXTENSIONS = ".wav";
    static Asset<AudioClip> Load(const ResourceFile& file);

    std::string Name() const;

    /// In seconds, at pitch 1.
    float Length() const;
};

} // namespace Engine
