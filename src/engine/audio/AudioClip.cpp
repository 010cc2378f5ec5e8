/*
 * Turns WAV files into 16-bit samples when they are first asked for. Decoded reads the file and
 * keeps the result, Decode checks the format and copies the samples, and FindChunk walks the file
 * for the two chunks this takes. A file that does not fit ends up as a default Sound and an error
 * in the log.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Log.h"

#include <bit>
#include <cstring>

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read without swapping bytes");

constexpr std::uint16_t PLAIN_PCM = 1;

// Filled by a raw copy, so order and sizes must stay as in the file: 16 bytes without padding.
struct FormatChunk {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

/// The contents of the WAV file's chunk of that name; empty when there is none.
std::string_view FindChunk(std::string_view file, std::string_view name) {
    constexpr std::size_t FILE_HEADER_SIZE = 12;
    constexpr std::size_t CHUNK_HEADER_SIZE = 8;
    for (std::size_t at = FILE_HEADER_SIZE; at + CHUNK_HEADER_SIZE <= file.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, &file[at + name.size()], sizeof size);
        if (file.substr(at).starts_with(name)) {
            return file.substr(at + CHUNK_HEADER_SIZE, size);
        }
        // Chunks are padded to an even size: one of 5 bytes takes up 8 + 5 + 1 = 14.
        at += CHUNK_HEADER_SIZE + size + size % 2;
    }
    return {};
}

} // namespace

Asset<AudioClip> AudioClip::Load(const ResourceFile& file) {
    return std::make_shared<AudioClip>(file);
}

float AudioClip::Length() const {
    return static_cast<float>(Samples().size()) / static_cast<float>(Format().channels) / Format().rate;
}

std::optional<AudioClip::Sound> AudioClip::Decode(std::string_view bytes) {
    FormatChunk format{};
    // A missing chunk leaves zeros, which the checks below refuse.
    FindChunk(bytes, "fmt ").copy(reinterpret_cast<char*>(&format), sizeof format);
    if (format.encoding != PLAIN_PCM || format.bitsPerSample != 16 || format.rate <= 0 ||
        (format.channels != 1 && format.channels != 2)) {
        return std::nullopt;
    }
    const std::string_view data = FindChunk(bytes, "data");
    // Keeps whole frames only: 11 bytes of stereo hold 5 samples, cut to 4.
    std::vector<std::int16_t> samples(data.size() / sizeof(std::int16_t) / format.channels * format.channels);
    data.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(std::int16_t));
    return Sound{{format.rate, format.channels}, std::move(samples)};
}

const AudioClip::Sound& AudioClip::Decoded() const {
    if (!m_sound) {
        m_sound = Decode(m_file.ReadAll());
    }
    if (!m_sound) {
        Log::Error("{} is not a mono or stereo WAV file of 16-bit samples", m_file.path);
        // Stored on failure too, so that the file is not read and the error not logged again.
        m_sound = Sound();
    }
    return *m_sound;
}

} // namespace Engine
