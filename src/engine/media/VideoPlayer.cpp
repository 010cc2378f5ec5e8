/*
 * Plays a video by advancing a position with the unscaled clock and asking the open file for
 * whatever is due there. Prepare opens the file and sets up texture, sound stream and picture;
 * Play needs that to succeed before it sets the player going. Each update then moves the position,
 * handles the end or the loop, uploads a due picture and tops up the sound. Stop drops the file
 * and the stream but not the texture, so a later Prepare reuses it.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {

const Registration<VideoPlayer> VIDEO_PLAYER("VideoPlayer");

/// How far the sound is decoded ahead of the picture, so that a slow frame is not heard.
constexpr double SOUND_LEAD_SECONDS = 0.25;

} // namespace

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("clip", &VideoPlayer::m_clip);
    fields.Add("image", &VideoPlayer::m_image);
    fields.Add("looping", &VideoPlayer::m_looping);
    fields.Add("muted", &VideoPlayer::m_muted);
}

void VideoPlayer::SetFile(std::filesystem::path file) {
    // Closing the old file makes the next Prepare open the new one. The clip is cleared because
    // Prepare prefers it to m_file.
    Stop();
    m_clip = nullptr;
    m_file = std::move(file);
}

void VideoPlayer::SetMuted(bool muted) {
    m_muted = muted;
    if (m_sound) {
        // Muting changes the volume alone; samples go on being queued, so the sound is in step
        // when it returns.
        m_sound->SetVolume(muted ? 0 : 1);
    }
}

void VideoPlayer::Prepare() {
    if (m_video) {
        return;
    }
    const std::filesystem::path& file = m_clip ? m_clip->file : m_file;
    const Ref<VideoDecoder> decoder = Services::Find<VideoDecoder>();
    m_video = decoder ? decoder->Open(file) : nullptr;
    if (!m_video) {
        Log::Warning("The video {} cannot be played", file.string());
        return;
    }
    const VideoInfo& info = m_video->Info();
    if (!m_texture) {
        m_texture = std::make_shared<Texture>(info.size.x, info.size.y);
    }
    if (m_image) {
        m_image->SetTexture(m_texture);
    }
    if (info.sound) {
        m_sound = std::make_unique<AudioStream>(*info.sound);
        // Gives the new stream the mute setting, which may have been chosen before there was a
        // stream.
        SetMuted(m_muted);
    }
    // Takes its size from the texture, not the video, because ReadPicture stretches over the whole
    // bitmap and a target may have another size.
    m_picture = Bitmap::Filled(m_texture->Width(), m_texture->Height(), Colour::Black());
    ShowPicture();
}

void VideoPlayer::Play() {
    Prepare();
    if (!m_video) {
        return;
    }
    // OnUpdate leaves the position at the length when a video ends, so this tells an ended video
    // from a paused one.
    if (m_position >= m_video->Info().seconds) {
        Rewind(0);
    }
    SetPlaying(true);
}

void VideoPlayer::Stop() {
    m_playing = false;
    m_position = 0;
    m_soundQueuedUntil = 0;
    m_sound.reset();
    m_video.reset();
}

std::int64_t VideoPlayer::Frame() const {
    // Truncates, while FrameCount rounds: 2.5 seconds at 25 frames a second ends on frame 62 of
    // 63.
    return m_video ? std::min(static_cast<std::int64_t>(m_position * m_video->Info().frameRate), FrameCount()) : 0;
}

std::int64_t VideoPlayer::FrameCount() const {
    return m_video ? std::llround(m_video->Info().seconds * m_video->Info().frameRate) : 0;
}

void VideoPlayer::OnEnable() {
    if (m_clip) {
        Prepare();
    }
}

void VideoPlayer::OnUpdate() {
    // Past this check m_video is set: Play starts only with an open file, and Stop clears both.
    if (!m_playing) {
        return;
    }
    const double length = m_video->Info().seconds;
    m_position += Time::UnscaledDeltaTime();
    if (m_position >= length && m_looping) {
        // Carries the overshoot into the next round: 10.2 seconds into a 10 second video continues
        // at 0.2.
        Rewind(std::fmod(m_position, length));
    } else if (m_position >= length) {
        m_position = length;
        SetPlaying(false);
    }
    ShowPicture();
    QueueSound();
}

void VideoPlayer::OnPause(bool paused) {
    if (m_sound) {
        // A player that was already paused stays so when the application resumes.
        m_sound->SetPaused(paused || !m_playing);
    }
}

void VideoPlayer::SetPlaying(bool playing) {
    m_playing = playing;
    if (m_sound) {
        m_sound->SetPaused(!playing);
    }
}

void VideoPlayer::Rewind(double position) {
    m_video->Rewind();
    m_position = position;
    // The file reads from its start again, so the mark must too. If `position` is above 0,
    // QueueSound then skips the sound before it.
    m_soundQueuedUntil = 0;
}

void VideoPlayer::ShowPicture() {
    if (m_video->ReadPicture(m_position, m_picture)) {
        m_texture->Upload(m_picture);
    }
}

void VideoPlayer::QueueSound() {
    if (!m_sound || !m_playing) {
        return;
    }
    // After a stall, what should have been heard by now is dropped, or the sound would trail the picture for good.
    if (m_soundQueuedUntil < m_position) {
        // Read only to move the file's sound forward to the position; the samples are discarded.
        m_video->ReadSound(m_position);
        m_sound->Clear();
    }
    // At 3.0 seconds this queues up to 3.25. A frame later, at 3.02, only about 0.02 seconds more
    // are read, since reading continues after the last samples.
    m_soundQueuedUntil = m_position + SOUND_LEAD_SECONDS;
    if (const auto samples = m_video->ReadSound(m_soundQueuedUntil); !samples.empty()) {
        m_sound->Queue(samples);
    }
}

} // namespace Engine
