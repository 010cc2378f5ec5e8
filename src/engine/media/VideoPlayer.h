#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/media/VideoDecoder.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace Engine {

class RawImage;

/// A video among the assets.
struct VideoClip {
    static constexpr std::string_view EXTENSIONS = ".mp4 .webm";
    static Asset<VideoClip> Load(const ResourceFile& file) { return std::make_shared<VideoClip>(file.location); }

    explicit VideoClip(std::filesystem::path location) : file(std::move(location)) {}

    std::filesystem::path file;
};

/// Plays a local video file into a texture, with its sound. It follows the engine's unscaled clock, so a given frame
/// shows the same picture on every machine. Switching it off stops it.
class VideoPlayer final : public Component {
public:
    /// A clip is prepared whenever the player is switched on, so that its first picture shows, and then waits for Play.
    static void Describe(Fields<VideoPlayer>& fields);

    /// Stops what was playing.
    void SetFile(std::filesystem::path file);

    /// The pictures are stretched over `target`. Without one they go to a texture of their own size.
    void SetTargetTexture(std::shared_ptr<Texture> target) { m_texture = std::move(target); }

    /// Null until it has a target or has been prepared.
    std::shared_ptr<const Texture> GetTexture() const { return m_texture; }

    void SetLooping(bool looping) { m_looping = looping; }
    bool IsMuted() const { return m_muted; }
    void SetMuted(bool muted);

    /// Opens the file and shows its first picture. A file that cannot be played is logged and leaves it unprepared.
    void Prepare();
    bool IsPrepared() const { return m_video != nullptr; }

    /// Prepares it if need be, and goes on from where it was paused, or from the beginning once it has ended.
    void Play();
    void Pause() { SetPlaying(false); }

    /// Closes the file. The texture keeps its last picture.
    void Stop();

    /// False while paused, and from the end of a video that does not loop.
    bool IsPlaying() const { return m_playing; }

    /// In seconds.
    double Position() const { return m_position; }

    // Both are 0 while it is not prepared.
    std::int64_t Frame() const;
    std::int64_t FrameCount() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;

    void SetPlaying(bool playing);
    void Rewind(double position);
    void ShowPicture();
    void QueueSound();

    Asset<VideoClip> m_clip;
    Ref<RawImage> m_image; ///< Is given the texture.
    bool m_looping = false;
    bool m_muted = false;

    std::filesystem::path m_file;
    std::unique_ptr<VideoFile> m_video;
    std::unique_ptr<AudioStream> m_sound;
    std::shared_ptr<Texture> m_texture;
    Bitmap m_picture;
    bool m_playing = false;
    double m_position = 0;
    double m_soundQueuedUntil = 0;
};

} // namespace Engine
