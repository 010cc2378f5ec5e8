/*
 * Plays a short known clip and checks the picture by the colour of single pixels and the sound by
 * what reaches a recording device. Time is moved on by the harness, so each expected frame follows
 * from the seconds run so far. The clock used is the unscaled one, which the first test shows by
 * setting the time scale to zero. The last test offers files that must not play at all.
 */
#include "engine/io/Files.h"
#include "engine/media/VideoPlayer.h"
#include "engine/runtime/Time.h"
#include "support/Harness.h"

namespace {

using Engine::VideoPlayer;

/// Notes what the player sends to the speaker.
struct RecordingDevice : Engine::SoundDevice {
    // Passes everything on to the device that opened it, so samples and settings can still be read
    // there without the voice. It holds only a reference, so the device has to outlive it.
    struct RecordingVoice : Engine::Voice {
        explicit RecordingVoice(RecordingDevice& owner) : device(owner) {}

        void Queue(std::span<const std::int16_t> more) override {
            device.samples.insert(device.samples.end(), more.begin(), more.end());
        }
        void Seek(float) override {}
        void Apply(const Engine::VoiceSettings& applied) override { device.settings = applied; }
        bool IsFinished() const override { return false; }

        RecordingDevice& device;
    };

    std::unique_ptr<Engine::Voice> OpenVoice(Engine::SampleFormat) override {
        return std::make_unique<RecordingVoice>(*this);
    }

    std::vector<std::int16_t> samples;
    Engine::VoiceSettings settings;
};

/// The clip has ten pictures a second and a tone: one second of red, then one of blue, under a white band.
class VideoTest : public testing::Test {
protected:
    std::string ColourAt(int y) const {
        // White is also high in red and blue, so green has to be tested first; otherwise the white
        // band would be reported as red.
        const Engine::Colour colour = m_player->GetTexture()->Read().At(25, y);
        return colour.g > 0.9f ? "white" : colour.r > 0.9f ? "red" : colour.b > 0.9f ? "blue" : "other";
    }

    Testing::Harness m_app;
    Engine::Ref<VideoPlayer> m_player =
        m_app.Build("VideoPlayer: {clip: Videos/RedThenBlue}")->GetComponent<VideoPlayer>();
};

TEST_F(VideoTest, PicturesFollowTheUnscaledClockToTheEndOrRoundAgain) {
    Engine::Time::SetScale(0);
    // Play has not been called yet. A clip that started by itself would be in its blue half after
    // 1.5 s, while a prepared one shows its first picture. The 20 frames are two seconds at ten a
    // second.
    m_app.Run(1.5f);
    ASSERT_EQ(m_player->FrameCount(), 20);
    EXPECT_EQ(ColourAt(5), "red");
    EXPECT_EQ(ColourAt(38), "white");

    m_player->Play();
    // At 0.95 s frame 9 is showing, the last red one. The paused second must not count: the next
    // 0.1 s lead to 1.05 s and frame 10, the first blue one.
    m_app.Run(0.95f);
    m_player->Pause();
    m_app.Run(1);
    EXPECT_EQ(m_player->Frame(), 9);
    EXPECT_EQ(ColourAt(5), "red");

    m_player->Play();
    m_app.Run(0.1f);
    EXPECT_EQ(ColourAt(5), "blue");
    m_app.Run(1);
    EXPECT_FALSE(m_player->IsPlaying());

    m_player->SetLooping(true);
    m_player->Play();
    // Looks in the middle of each second, at 0.5, 1.5, 2.5 and 3.5 s, well away from the changes
    // of colour. The third look is already in the second round.
    for (const char* expected : {"red", "blue", "red", "blue"}) {
        m_app.Run(0.5f);
        EXPECT_EQ(ColourAt(5), expected);
        m_app.Run(0.5f);
    }
}

TEST_F(VideoTest, SoundKeepsPaceAndCanBeMutedOrPaused) {
    const auto device = std::make_shared<RecordingDevice>();
    Engine::Services::Provide<Engine::SoundDevice>(device);
    m_player->Play();
    m_app.Run(1);
    // Two values for each of 44100 samples make one second. After one second of play 1.25 s have
    // been queued, so the player keeps about a quarter of a second ahead of the picture.
    EXPECT_NEAR(static_cast<double>(device->samples.size()) / (2 * 44100), 1.25, 0.1);
    EXPECT_GT(std::ranges::max(device->samples), 1000);
    EXPECT_EQ(device->settings.gain, 1);

    m_player->SetMuted(true);
    // No step lies between the call and the check, so muting has to reach the open voice at once.
    EXPECT_EQ(device->settings.gain, 0);
    m_app.Pause();
    EXPECT_TRUE(device->settings.paused);
}

TEST_F(VideoTest, AFileThatIsDamagedOrPointsAtAnotherIsNotPlayed) {
    const auto clip = Engine::Resources::Load<Engine::VideoClip>("Videos/RedThenBlue");
    const std::string bytes = Engine::Files().Read(clip->file).value();
    // A complete copy of the clip, so that the playlist below points at something playable and its
    // refusal cannot be put down to a missing target.
    ASSERT_TRUE(Engine::Files().Write(m_app.DataFolder() / "other.mp4", bytes));

    const std::filesystem::path file = m_app.DataFolder() / "download.mp4";
    for (const std::string& content :
         {std::string(), bytes.substr(0, 600), std::string("ffconcat version 1.0\nfile other.mp4\nduration 2\n")}) {
        ASSERT_TRUE(Engine::Files().Write(file, content));
        m_player->SetFile(file);
        m_player->Play();
        m_app.Step();
        EXPECT_FALSE(m_player->IsPrepared() || m_player->IsPlaying());
    }
}

} // namespace
