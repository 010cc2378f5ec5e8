/*
 * Decodes a video file with FFmpeg into bitmaps and 16-bit stereo sound. FfmpegVideo has one Track
 * for pictures and one for sound, each reading the file for itself and holding one decoded frame
 * ahead, so that it can tell whether that frame is due. ReadPicture and ReadSound take the frames
 * due by a given time and convert them; Rewind sends both tracks back to the start. Open must
 * succeed before anything else is called.
 */
#include "platform/modules/Modules.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Platform {

namespace {

constexpr Engine::SampleFormat SOUND_FORMAT{.rate = 44100, .channels = 2};
constexpr std::int64_t MAX_PIXELS = std::int64_t{4096} * 4096;
constexpr double MAX_SECONDS = 24 * 3600;
constexpr double MAX_FRAME_RATE = 1000;

// FFmpeg's free functions take the address of a pointer, and a unique_ptr hands over the pointer
// itself, so a local copy stands in between.
template <class T, void (*Free)(T**)>
struct Deleter {
    void operator()(T* owned) const { Free(&owned); }
};

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

using Frame = Owned<AVFrame, av_frame_free>;

/// One stream of a file. It has a reader of its own, so that pictures and sound need not keep pace with each other.
class Track {
public:
    // Succeeds only once a first frame is decoded, which gives the start time. After a failure
    // m_hasNext is false, and Next gives nothing.
    bool Open(const std::filesystem::path& file, AVMediaType type) {
        if (!OpenContainer(file)) {
            return false;
        }
        const AVCodec* decoder = nullptr;
        const int index = av_find_best_stream(m_container.get(), type, -1, -1, &decoder, 0);
        if (index < 0) {
            return false;
        }
        m_stream = m_container->streams[index];
        m_codec.reset(avcodec_alloc_context3(decoder));
        if (!m_codec || avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar) < 0) {
            return false;
        }
        // Must be set before the codec is opened, which checks it. It is a copy because the codec
        // context frees it.
        m_codec->codec_whitelist = av_strdup("h264,hevc,mpeg4,vp8,vp9,aac,mp3float,opus,vorbis");
        m_codec->max_pixels = MAX_PIXELS;
        m_codec->pkt_timebase = m_stream->time_base;
        m_hasNext = avcodec_open2(m_codec.get(), decoder, nullptr) >= 0 && Decode();
        m_start = m_hasNext ? NextTime() : 0;
        return m_hasNext;
    }

    // Without a duration of its own, the stream takes the container's, which counts in units of
    // AV_TIME_BASE. A stream of 90000 units of 1/30000 s lasts 3 s.
    double Seconds() const {
        return m_stream->duration > 0 ? static_cast<double>(m_stream->duration) * av_q2d(m_stream->time_base)
                                      : static_cast<double>(m_container->duration) / AV_TIME_BASE;
    }

    double FrameRate() const { return av_q2d(av_guess_frame_rate(m_container.get(), m_stream, nullptr)); }
    glm::ivec2 Size() const { return {m_codec->width, m_codec->height}; }

    /// The next frame, if it is due at `seconds`. It stays valid until another one is given.
    const AVFrame* Next(double seconds) {
        // Times count from the first frame. With a start of 0.5, a frame stamped 2.0 is due at
        // 1.5, so asking at 1.4 gives null.
        if (!m_hasNext || NextTime() - m_start > seconds) {
            return nullptr;
        }
        // The frame handed out moves to m_current, where decoding the following one into m_next
        // does not touch it.
        std::swap(m_current, m_next);
        m_hasNext = Decode();
        return m_current.get();
    }

    // The flush drops frames that the codec still holds, and lets it take packets again after the
    // end of the file. The start time stays as it was. If the seek fails, the track gives no more
    // frames.
    void Rewind() {
        avcodec_flush_buffers(m_codec.get());
        m_hasNext = avformat_seek_file(m_container.get(), m_stream->index, INT64_MIN, 0, INT64_MAX, 0) >= 0 && Decode();
    }

private:
    /// The file comes from a server: it must not be taken for a playlist, or lead to other files or to the network.
    bool OpenContainer(const std::filesystem::path& file) {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        // A demuxer passes when any of its names is listed.
        av_dict_set(&options, "format_whitelist", "mp4,webm", 0);
        AVFormatContext* container = nullptr;
        // The prefix keeps a colon in a path from being read as the end of a protocol's name. On
        // failure FFmpeg frees the container and leaves null, which is the result tested below.
        avformat_open_input(&container, ("file:" + file.string()).c_str(), nullptr, &options);
        av_dict_free(&options);
        m_container.reset(container);
        return container != nullptr;
    }

    double NextTime() const { return static_cast<double>(m_next->best_effort_timestamp) * av_q2d(m_stream->time_base); }

    // Feeds packets to the codec until it gives a frame, skipping those of other streams. At the
    // end of the file a null packet makes it give up the frames it held back, and the loop ends
    // when it reports that none are left. A packet it refuses is passed over while there are more
    // to read.
    bool Decode() {
        int result = 0;
        while ((result = avcodec_receive_frame(m_codec.get(), m_next.get())) == AVERROR(EAGAIN)) {
            const bool isOver = av_read_frame(m_container.get(), m_packet.get()) < 0;
            if (isOver || m_packet->stream_index == m_stream->index) {
                result = avcodec_send_packet(m_codec.get(), isOver ? nullptr : m_packet.get());
            }
            av_packet_unref(m_packet.get());
            // The end has already been announced and the codec takes nothing more, so another
            // round would bring no frame.
            if (isOver && result < 0) {
                break;
            }
        }
        return result >= 0;
    }

    // Declared before the codec so that it is destroyed after it. It also owns what m_stream
    // points to.
    Owned<AVFormatContext, avformat_close_input> m_container;
    Owned<AVCodecContext, avcodec_free_context> m_codec;
    Owned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    Frame m_current{av_frame_alloc()};
    Frame m_next{av_frame_alloc()};
    AVStream* m_stream = nullptr;
    bool m_hasNext = false;
    double m_start = 0;
};

class FfmpegVideo final : public Engine::VideoFile {
public:
    bool Open(const std::filesystem::path& file) {
        if (!m_pictures.Open(file, AVMEDIA_TYPE_VIDEO)) {
            return false;
        }
        m_info = {m_pictures.Size(), m_pictures.Seconds(), m_pictures.FrameRate()};
        // Sound is optional: a file without a usable sound track still opens, and m_info.sound
        // stays unset.
        if (m_sound.Open(file, AVMEDIA_TYPE_AUDIO)) {
            m_info.sound = SOUND_FORMAT;
        }
        // An unknown duration or frame rate comes out as zero or less, and is refused here with
        // the overlong ones.
        return m_info.seconds > 0 && m_info.seconds < MAX_SECONDS && m_info.frameRate > 0 &&
               m_info.frameRate < MAX_FRAME_RATE;
    }

    const Engine::VideoInfo& Info() const override { return m_info; }

    // Passes over all frames that are due and converts only the last. At 25 frames a second, the
    // first call at 0.1 takes those at 0, 0.04 and 0.08 and shows the third. False means that the
    // picture was not renewed.
    bool ReadPicture(double seconds, Engine::Bitmap& picture) override {
        const AVFrame* latest = nullptr;
        while (const AVFrame* frame = m_pictures.Next(seconds)) {
            latest = frame;
        }
        return latest && Convert(*latest, picture);
    }

    // Unlike pictures, each due frame counts, so their samples are joined in order. Without a
    // sound track the result is empty.
    std::vector<std::int16_t> ReadSound(double seconds) override {
        std::vector<std::int16_t> samples;
        while (const AVFrame* frame = m_sound.Next(seconds)) {
            Convert(*frame, samples);
        }
        return samples;
    }

    void Rewind() override {
        m_pictures.Rewind();
        // A track that did not open may have no codec to flush.
        if (m_info.sound) {
            m_sound.Rewind();
        }
    }

private:
    bool Convert(const AVFrame& frame, Engine::Bitmap& picture) {
        // FFmpeg either gives the old context back or frees it and makes another, so ownership is
        // released to it first and the result is taken over.
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame.width, frame.height,
                                            static_cast<AVPixelFormat>(frame.format), picture.width, picture.height,
                                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler writes past the end of a row, so it gets a padded frame of its own kind to write to.
        av_frame_unref(m_scaled.get());
        if (!m_scaler || sws_scale_frame(m_scaler.get(), m_scaled.get(), &frame) < 0) {
            return false;
        }
        // FFmpeg's top row goes to the bitmap's last. A source row may be longer than the picture
        // is wide, so steps follow linesize.
        for (std::ptrdiff_t row = 0; row < picture.height; ++row) {
            std::copy_n(m_scaled->data[0] + row * m_scaled->linesize[0], picture.width * 4,
                        &picture.pixels[picture.Offset(0, picture.height - 1 - static_cast<int>(row))]);
        }
        return true;
    }

    void Convert(const AVFrame& frame, std::vector<std::int16_t>& samples) {
        const Frame converted(av_frame_alloc());
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = SOUND_FORMAT.rate;
        av_channel_layout_default(&converted->ch_layout, SOUND_FORMAT.channels);
        if (swr_convert_frame(m_resampler.get(), converted.get(), &frame) < 0) {
            // The format has changed; closed, the resampler takes on that of the next frame.
            swr_close(m_resampler.get());
            return;
        }
        // In this format the channels alternate within one plane, and nb_samples counts each
        // channel once: 1024 stereo samples are 2048 numbers.
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        std::copy_n(first, converted->nb_samples * SOUND_FORMAT.channels, std::back_inserter(samples));
    }

    Track m_pictures;
    Track m_sound;
    Engine::VideoInfo m_info;
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> m_scaler{nullptr, &sws_freeContext};
    Frame m_scaled{av_frame_alloc()};
    // Made without settings, which it takes from the first pair of frames that it converts.
    Owned<SwrContext, swr_free> m_resampler{swr_alloc()};
};

// The module's entry point. Gives null when the file cannot be used; the log level it sets holds
// for FFmpeg in the whole process.
std::unique_ptr<Engine::VideoFile> Open(const std::filesystem::path& file) {
    av_log_set_level(AV_LOG_QUIET);
    auto video = std::make_unique<FfmpegVideo>();
    return video->Open(file) ? std::move(video) : nullptr;
}

} // namespace

} // namespace Platform

const Platform::VideoModule PICTODUEL_VIDEO_MODULE{&Platform::Open};
