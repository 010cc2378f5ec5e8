/*
 * Plays clips and streams into a loopback device and measures the mix that comes out. The harness
 * moves time on frame by frame; the tests then count audible samples or read the peak level. The
 * clip has one constant level for half a second, so durations and volumes can be worked out by
 * hand. A mixer with three snapshots is shared by the source and the stream through the same
 * group.
 */
#include "engine/audio/AudioSource.h"
#include "engine/io/Files.h"
#include "engine/runtime/Time.h"
#include "platform/audio/OpenAlDevice.h"
#include "support/Harness.h"

namespace {

using Engine::AudioSource;

constexpr int RATE = AudioSource::SAMPLE_RATE;
constexpr float AUDIBLE = 0.01f;
// Starts and stops can fall on frame boundaries, so measured times may be off by a few frames.
constexpr float FRAME_SLACK = 2.5f * Testing::Harness::FRAME;

/// Half a second at a steady level, so that the mix shows exactly when and how loudly it plays.
const std::vector<std::int16_t> LEVEL(RATE / 2, 0x2020);

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        // The size of the array includes the terminating NUL, which is left out when the header is
        // joined to the samples. Repeating the byte 0x20 gives 16-bit samples of 0x2020, the same
        // as in LEVEL.
        constexpr char HEADER[] = "RIFF\x68\xAC\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0"
                                  "data\x44\xAC\0\0";
        m_clip = ClipOf("Level", std::string(HEADER, sizeof HEADER - 1) + std::string(2 * LEVEL.size(), '\x20'));
        m_source->SetClip(m_clip);
        // The music group has index 1, the second name in the list. "Quiet" halves both Master and
        // Music, which leaves a quarter for music, and "None" silences everything below Master.
        Engine::ReadValue(Engine::Node::Parse("{groups: [Master, Music, Effects], snapshots: {All: {}, "
                                              "None: {Master: 0}, Quiet: {Master: 0.5, Music: 0.5}}}",
                                              "mixer"),
                          {}, m_music.mixer);
    }

    Engine::Asset<Engine::AudioClip> ClipOf(const std::string& name, std::string_view bytes) {
        EXPECT_TRUE(Engine::Files().Write(m_game.DataFolder() / name, bytes));
        return Engine::AudioClip::Load({name, m_game.DataFolder() / name});
    }

    /// For how long something is heard during the next `seconds`.
    float AudibleSeconds(float seconds) {
        // Counts the samples above the threshold and divides by the sample rate, so gaps are left
        // out of the result wherever they fall.
        m_game.Run(seconds);
        return static_cast<float>(std::ranges::count_if(m_output->TakeMix(), [](float x) { return x > AUDIBLE; })) /
               RATE;
    }

    /// The level once a change has faded in.
    float Level() {
        // The first two steps let the change take effect. Their mix is taken and dropped, so that
        // the peak comes from the last step alone.
        m_game.Step(2);
        m_output->TakeMix();
        m_game.Step();
        return m_output->TakePeak();
    }

    Testing::Harness m_game;
    Engine::Ref<Platform::LoopbackDevice> m_output = Platform::LoopbackDevice::Provide();
    Engine::Ref<AudioSource> m_source = Engine::SceneObject::Create("Source")->AddComponent<AudioSource>();
    Engine::Asset<Engine::AudioClip> m_clip;
    Engine::AudioGroup m_music{.index = 1};
};

TEST_F(SoundTest, AClipFollowsItsDelayAndPitchWhateverTheTimeScale) {
    Engine::Time::SetScale(0);
    m_source->SetPitch(2);
    // The delay is given in samples and is not shortened by the pitch: silence until 0.5 s, then
    // half a second of sound in 0.25 s. The first check ends at 0.45 s and the second at 0.8 s,
    // after the clip is over.
    m_source->Play(RATE / 2);
    EXPECT_EQ(AudibleSeconds(0.45f), 0);
    EXPECT_TRUE(m_source->IsPlaying());
    EXPECT_NEAR(AudibleSeconds(0.35f), 0.25f, FRAME_SLACK);
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(SoundTest, APausedClipGoesOnWhereItWasAndALoopUntilItIsEnded) {
    m_source->Play();
    // Called only to let time pass; 0.2 s of the clip are used up, which leaves 0.3 s for after
    // the pause.
    AudibleSeconds(0.2f);
    m_source->Pause();
    EXPECT_EQ(AudibleSeconds(1), 0);
    EXPECT_FALSE(m_source->IsPlaying());
    m_source->Unpause();
    EXPECT_NEAR(AudibleSeconds(1), 0.3f, FRAME_SLACK);

    m_source->SetLooping(true);
    m_source->Play();
    // Two and a half rounds of the clip. Ending the loop now lets the current round finish, which
    // gives the 0.25 s below.
    EXPECT_NEAR(AudibleSeconds(1.25f), 1.25f, FRAME_SLACK);
    m_source->SetLooping(false);
    EXPECT_NEAR(AudibleSeconds(1), 0.25f, FRAME_SLACK);
}

TEST_F(SoundTest, SnapshotsScaleWhatPlaysThroughTheMixerAndNothingElse) {
    m_source->SetGroup(m_music);
    m_source->SetLooping(true);
    m_source->Play();
    const float full = Level();
    ASSERT_GT(full, 0.1f);
    // The one-shot at half volume adds to the looping source, so the level becomes 1 + 0.5 times
    // the full one.
    m_source->PlayOneShot(m_clip, 0.5f);
    EXPECT_NEAR(Level(), 1.5f * full, AUDIBLE);
    m_music.mixer->SelectSnapshot("Quiet");
    EXPECT_NEAR(Level(), 1.5f * full / 4, AUDIBLE);
    m_music.mixer->SelectSnapshot("None");
    EXPECT_EQ(Level(), 0);

    // The "None" snapshot is still selected and mutes the other sounds, so what is heard comes
    // from this clip alone.
    AudioSource::PlayUnmixed(m_clip);
    EXPECT_NEAR(Level(), full, AUDIBLE);
    EXPECT_TRUE(m_game.WaitUntilGone("One-shot sound", 1));
}

TEST_F(SoundTest, ADeviceThatComesLateJoinsInMidClip) {
    // Without a device the clip's position still moves on: 0.3 s pass unheard, and the new device
    // plays only the last 0.2 s.
    Engine::Services::Provide<Engine::SoundDevice>(nullptr);
    m_source->Play();
    m_game.Run(0.3f);
    EXPECT_TRUE(m_source->IsPlaying());
    m_output = Platform::LoopbackDevice::Provide();
    EXPECT_NEAR(AudibleSeconds(1), 0.2f, FRAME_SLACK);
}

TEST_F(SoundTest, AStreamPlaysWhatItIsFedAlsoAfterRunningDry) {
    Engine::AudioStream stream({}, m_music);
    // Two buffers give one second of sound within 1.5 s, so the stream is empty for half a second
    // before the second round feeds it again.
    for (int round = 0; round < 2; ++round) {
        stream.Queue(LEVEL);
        stream.Queue(LEVEL);
        EXPECT_NEAR(AudibleSeconds(1.5f), 1, FRAME_SLACK);
    }
    stream.Queue(LEVEL);
    m_music.mixer->SelectSnapshot("None");
    EXPECT_EQ(Level(), 0);
}

TEST_F(SoundTest, ADamagedClipIsReportedAndSilent) {
    Testing::ExpectError("Damaged is not");
    // Looping is switched on so that a source going by that flag alone would wrongly claim to be
    // playing.
    m_source->SetLooping(true);
    m_source->SetClip(ClipOf("Damaged", "RIFF....WAVEfmt \xFF\xFF\xFF\xFF\1"));
    m_source->Play();
    EXPECT_FALSE(m_source->IsPlaying());
}

} // namespace
