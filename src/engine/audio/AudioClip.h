#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/resources/Resources.h"

#include <optional>

namespace Engine {

/// A sound from the assets, in a 16-bit PCM file that is decoded when it is first needed.
class AudioClip {
public:
    static constexpr std::string_view EXTENSIONS = ".wav";
    static Asset<AudioClip> Load(const ResourceFile& file);

    explicit AudioClip(ResourceFile file) : m_file(std::move(file)) {}

    std::string Name() const { return m_file.Name(); }

    /// In seconds, at pitch 1.
    float Length() const;

    SampleFormat Format() const { return Decoded().format; }

    /// Empty when the file cannot be decoded, which is logged.
    std::span<const std::int16_t> Samples() const { return Decoded().samples; }

private:
    struct Sound {
        SampleFormat format;
        std::vector<std::int16_t> samples;
    };

    static std::optional<Sound> Decode(std::string_view bytes);
    const Sound& Decoded() const;

    ResourceFile m_file;
    mutable std::optional<Sound> m_sound;
};

} // namespace Engine
