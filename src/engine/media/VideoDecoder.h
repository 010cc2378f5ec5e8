#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/render/Bitmap.h"

#include <filesystem>
#include <optional>

namespace Engine {

struct VideoInfo {
    glm::ivec2 size{0};
    double seconds = 0;                ///< Above zero.
    double frameRate = 0;              ///< Above zero.
    std::optional<SampleFormat> sound; ///< None for a silent video.
};

/// An open video, whose pictures and sound are each read forwards. Damage part way through ends them early.
class VideoFile {
public:
    virtual ~VideoFile() = default;

    virtual const VideoInfo& Info() const = 0;

    /// Stretches the picture that is due at `seconds` over all of `picture`. False when no new one is due.
    virtual bool ReadPicture(double seconds, Bitmap& picture) = 0;

    /// The samples that follow the last ones read, up to about `seconds`.
    virtual std::vector<std::int16_t> ReadSound(double seconds) = 0;

    virtual void Rewind() = 0;
};

/// Opens video files. A run without one plays no video.
class VideoDecoder : public Service {
public:
    /// Reads MP4 or WebM, which may come from anywhere. Null when the file is neither, or its pictures are huge.
    virtual std::unique_ptr<VideoFile> Open(const std::filesystem::path& file) = 0;
};

} // namespace Engine
